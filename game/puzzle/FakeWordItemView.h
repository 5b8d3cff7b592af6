#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/BoardViewComponent.h"
#include "game/puzzle/WordFaceView.h"
#include "game/puzzle/WordItem.h"

#include <functional>
#include <memory>

// The ghost: a pooled copy of a tile that follows the pointer during a drag and performs every flight of a word.
// Lives on the "FakeWordItem" component of the pooled object; the level screen owns the pool and its two layers.
class FakeWordItemView : public FakeWordItem,
                         public WordFaceView,
                         public std::enable_shared_from_this<FakeWordItemView> {
public:
    // Child paths of the ghost object, besides those of every word view (WordFaceView).
    static constexpr const char* WordPath = "Word";
    static constexpr const char* SuperHintPath = "SuperHint";
    static constexpr const char* SeedPath = "Seed";

    explicit FakeWordItemView(const engine::Ref<engine::GameObject>& fakeObject);
    ~FakeWordItemView() override;

    // The ghost of the object's "FakeWordItem" component, or null.
    static std::shared_ptr<FakeWordItemView> Of(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> gameObject() const { return m_Object; }

    void Init(const WordItemPtr& tile, bool setPos) override;
    void SetPos(engine::Vector2 position) override;
    void SetPos(float x, float y) { SetPos(engine::Vector2{x, y}); }
    // One step of the drag follow: the local position moves by (target - position) x clamp(delta x 13, 0, 1).
    void SyncDragingWordPos(float x, float y);
    void AbsorbToTarget(engine::Vector2 position, float duration, bool activeWordAfterRelease,
                        std::function<void()> completeCallback) override;
    void AbsorbToTargetWithItem(const WordItemPtr& targetItem, engine::Vector2 position, float duration,
                                std::function<void()> completeCallback) override;
    // Stops a running flight after running its callback; the ghost is not released.
    void BreakInAbsorb();
    void ScaleTo(float scale, float duration, std::function<void()> completeCallback) override;
    void ReleaseSelf(bool activeWordAfterRelease) override;

    // The tile it copies, or null.
    WordItemPtr Tile() const { return wordItem.lock(); }
    // A flight is running.
    bool IsFlying() const { return absorbAni && absorbAni->IsActive(); }

    engine::Ref<engine::Text> word;
    engine::Ref<engine::GameObject> superHintTag;
    engine::Ref<engine::GameObject> seedTag;

    std::weak_ptr<WordItem> wordItem;
    engine::tween::TweenPtr absorbAni;
    std::function<void()> _completeCallback;

protected:
    engine::Ref<engine::Text> WordTextOfFace() const override { return word; }

private:
    void Fly(engine::Vector2 position, float duration, std::function<void()> completeCallback,
             std::function<void()> landed);

    engine::Ref<engine::GameObject> m_Object;
    engine::tween::TweenPtr m_ScaleAni;
    // Out of the pool: Init takes it, ReleaseSelf gives it back once.
    bool m_InUse = false;
};

// The scene component "FakeWordItem" on each pooled ghost object; owns its ghost.
class FakeWordItemComponent final : public BoardViewComponent<FakeWordItemView> {
public:
    static void RegisterComponentType();
};
