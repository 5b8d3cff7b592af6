#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/BoardViewComponent.h"
#include "game/puzzle/WordItem.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

// The banner over a solved row: the group's title and its four words in the group colour. Lives on the
// "WordGroupItem" component of the banner object; a hidden banner takes no pointer, so that the tiles under it do.
class WordGroupItemView : public WordGroupItem {
public:
    static constexpr engine::Vector2 size{1058.0f, 194.0f};
    static constexpr engine::Color transparentColor{1.0f, 1.0f, 1.0f, 0.0f};

    static constexpr const char* TitlePath = "Title";
    static constexpr const char* StarPath = "Star";
    static constexpr const char* BgPath = "Bg";
    static constexpr std::array<const char*, 4> WordPaths{"Words/Word0", "Words/Word1", "Words/Word2", "Words/Word3"};

    explicit WordGroupItemView(const engine::Ref<engine::GameObject>& bannerObject);
    ~WordGroupItemView() override;

    // The banner of the object's "WordGroupItem" component, or null.
    static std::shared_ptr<WordGroupItemView> Of(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> gameObject() const { return m_Object; }

    void Show(int colorTag, const std::string& titleKey, const std::array<std::string, 4>& wordKey,
              std::function<void()> completeCallback) override;
    void ShowAni(std::function<void()> completeCallback);
    void ShowWithWordGroupData(const WordGroupData& data) override;
    void Hide() override;
    void HideStar();
    void SetAllCap(bool allCap);
    // The banner picture of the colour tag (GamePlayManager::finalBlockSprites).
    void ChangeBlockSprite(int colorTag);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> titleTxt;
    std::array<engine::Ref<engine::Text>, 4> wordTxts;
    engine::Ref<engine::Image> star;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::Image> bg;
    engine::tween::TweenPtr ani;

private:
    void SetTexts();
    void SetShown(bool shown);

    engine::Ref<engine::GameObject> m_Object;
    engine::tween::TweenPtr m_Fade;
};

// The scene component "WordGroupItem" on each banner object; owns its banner.
class WordGroupItemComponent final : public BoardViewComponent<WordGroupItemView> {
public:
    static void RegisterComponentType();
};
