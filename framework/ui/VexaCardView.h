#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

// A horizontal carousel: the card at the cursor is in front, its neighbours sit offset to the sides, smaller
// and fainter. Dragging moves the cursor, releasing snaps it to a whole card, and the optional auto advance
// moves the front card every five seconds, back and forth.
class VexaCardView : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
public:
    struct Card {
        engine::Ref<engine::GameObject> root;
        // 1-based place in the carousel, given at spawn; the auto advance steps from it.
        int position = 0;
    };

    VexaCardView() = default;
    VexaCardView(const VexaCardView& other)
        : engine::Behaviour(other), templateObject(other.templateObject), offset(other.offset),
          mMoveSpeed(other.mMoveSpeed), IfLoop(other.IfLoop), m_IsScale(other.m_IsScale),
          m_ReduceScale(other.m_ReduceScale), m_ChangeAlpha(other.m_ChangeAlpha),
          m_AutoChangeTop(other.m_AutoChangeTop), onTopChanged(other.onTopChanged) {}

    engine::Ref<engine::GameObject> Spawn(const std::string& name);
    void Remove(const std::string& name);
    void BringUp(const std::string& name);
    engine::Ref<engine::GameObject> GetTop() const;
    // Destroys every card; input is live again.
    void Clear();
    // Hides every card into the cache for reuse.
    void ClearToCache();
    engine::Ref<engine::Transform> SetCardName(int index, const std::string& name);
    engine::Ref<engine::Transform> GetCardByName(const std::string& name) const;
    // Moves the front card out to a world position and scale, hiding the others and freezing input and layout.
    void Move(const engine::Vector2& target, float scale, float duration);
    // Brings the front card back; when it is back, the others show again and input resumes.
    void MoveBack(float duration);
    void Refresh(bool isInvoke = true);
    void ResetAutoChangeTime();
    // Tweens the cursor to a card index over 0.2 s, laying the cards out at each step.
    void TweenTo(float target, bool invokeWhileMoving = true);

    float Current() const { return current; }
    void SetCurrent(float value) { current = value; }
    const std::vector<Card>& Cards() const { return cards; }
    // Signed card distance of card i from the cursor, wrapped with IfLoop.
    float Distance(int index) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Brings a tapped side card to the front; the top change is raised once, when it arrives.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::GameObject> templateObject;
    engine::Vector2 offset{100.0f, 0.0f};
    float mMoveSpeed = 0.01f;
    bool IfLoop = false;
    bool m_IsScale = false;
    float m_ReduceScale = 0.2f;
    bool m_ChangeAlpha = true;
    bool m_AutoChangeTop = false;
    bool mDisableDrag = false;
    std::function<void(const engine::Ref<engine::GameObject>&, int)> onTopChanged;

protected:
    void Awake() override;
    void OnEnable() override { ResetAutoChangeTime(); }
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlpha();
    void AutoAdvance();
    void SetOthersActive(bool active);
    void Cache(const engine::Ref<engine::GameObject>& object);

    bool draging = false;
    float current = 0.0f;
    engine::Ref<engine::RectTransform> top;
    std::vector<Card> cards;
    bool autoChangeDirRight = true;
    float lastAutoChangeTime = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> cache;
    engine::Vector2 mStartVector2{};
    engine::tween::TweenPtr cursorTween;
};
