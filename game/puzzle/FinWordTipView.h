#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/BoardViewComponent.h"

#include <memory>
#include <optional>
#include <string>

// The group-hint chip: one final word in its group colour. Lives on the "FinWordTip" component of the chip object.
class FinWordTipView {
public:
    static constexpr engine::Vector2 size{328.0f, 88.0f};
    static constexpr engine::Vector2 hideSize{0.0f, 88.0f};

    static constexpr const char* TxtPath = "Txt";
    static constexpr const char* BgPath = "Bg";

    explicit FinWordTipView(const engine::Ref<engine::GameObject>& chipObject);
    ~FinWordTipView();

    // The chip of the object's "FinWordTip" component, or null.
    static std::shared_ptr<FinWordTipView> Of(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> gameObject() const { return m_Object; }

    // Text and colour of the word; a chip already shown keeps its animation.
    void Show(const std::string& key, int tag);
    void ShowAni();
    void Hide();
    void HideImmediately();
    void SetAllCap(bool allCap);
    // The chip picture of the colour tag (GamePlayManager::finalTipsSprites).
    void ChangeTipsSprite(int tag);

    // The final word shown; none while the chip is free.
    const std::optional<std::string>& Key() const { return m_Key; }
    bool IsShow() const { return isShow; }

    engine::Ref<engine::Text> txt;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::Image> bg;
    engine::tween::TweenPtr ani;
    bool isShow = false;

private:
    void KillAni();
    void SetBestFit(bool on);

    engine::Ref<engine::GameObject> m_Object;
    std::optional<std::string> m_Key;
};

// The scene component "FinWordTip" on each chip object; owns its chip.
class FinWordTipComponent final : public BoardViewComponent<FinWordTipView> {
public:
    static void RegisterComponentType();
};
