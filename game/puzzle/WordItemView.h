#pragma once

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/BoardViewComponent.h"
#include "game/puzzle/WordFaceView.h"
#include "game/puzzle/WordItem.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

// Casing of every word text of the board views: a key is shown as stored while GamePlayManager::IsWordAllCap() is
// set, else with its first character upper-cased and the rest lower-cased.
std::string WordCaseText(const std::string& key);
// The casing applied to a text already shown: all upper-case, or first upper and the rest lower.
std::string WordCaseApply(const std::string& text, bool allCap);
// Shows a word on a tile or banner text: a word of several parts wraps at its spaces, a word of one part stays on one
// line and shrinks to fit (a script without spaces would otherwise break inside a compound).
void SetWordText(const engine::Ref<engine::Text>& text, const std::string& shown);
// Colour of the word text and icon over a background: GamePlayManager::InitColor on an opaque white background,
// white on any other.
engine::Color WordTextColor(const engine::Color& background);
// The colour rule on a view: the background gets color, the text and the icon WordTextColor(color).
void ApplyWordColor(const engine::Ref<engine::Image>& bg, const engine::Ref<engine::Text>& text,
                    const engine::Ref<engine::Image>& icon, const engine::Color& color);
// The text shown and the icon hidden.
void ShowWordText(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text);
// An object made active or inactive; nothing for null.
void SetViewObjectActive(const engine::Ref<engine::GameObject>& object, bool active);
// Shows a word's picture in icon when the word has one (Icon first, then IconPath) and DontShowMiddleIcon is off;
// else, or when the load fails (logged with the level), the text. True when the icon shows.
bool ShowWordIcon(const WordData& word, const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text);
// The game font (UGuiForm::MainFont) on a view's text, once one is set.
void ApplyWordFont(const engine::Ref<engine::Text>& text);
// The picture of a colour tag from sprites (style-1 UI paths) into image; a tag outside them is logged.
void ReplaceTagSprite(const engine::Ref<engine::Image>& image, const std::array<const char*, 6>& sprites, int tag);
// DownWord through the sound extension; tests replace it.
void PlayDownWordSound();
inline std::function<void()> DownWordSoundOverride;

// One board tile on the level screen: shows its word with colour and markers, and turns a press into a drag and a
// drop into a swap. Lives on the tile object's "WordItem" component, which routes pointer down and up here; the
// tile follows the pointer by polling the event system's pointer record.
class WordItemView : public WordItem, public WordFaceView, public std::enable_shared_from_this<WordItemView> {
public:
    static constexpr float longPressTime = 0.4f;
    static constexpr float dragThreshold = 20.0f;
    // Seconds of the flight back of a refused drop and of both flights of a swap.
    static constexpr float FlySeconds = 0.4f;
    // Unscaled seconds from a drop to its sound.
    static constexpr float DropSoundDelay = 0.1f;

    // Child paths of the tile object, besides those of every word view (WordFaceView).
    static constexpr const char* WordTextPath = "WordText";
    static constexpr const char* SeedRootPath = "SeedRoot";
    static constexpr const char* SeedPath = "SeedRoot/Seed";
    static constexpr const char* SuperHintRootPath = "SuperHintRoot";
    static constexpr const char* FloverPath = "SuperHintRoot/Flover";
    static constexpr const char* FlowerGoldPath = "FlowerGold";

    // Binds the view fields by child path of the tile object.
    explicit WordItemView(const engine::Ref<engine::GameObject>& tileObject);
    ~WordItemView() override;

    // The tile of the object's "WordItem" component, or null.
    static std::shared_ptr<WordItemView> Of(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> gameObject() const { return m_Object; }
    engine::Ref<engine::RectTransform> rectTransform() const;

    void OnInit(int id);
    void OnInitWithLevelData(int id);
    // Scale to 1 in 0.25 s, out-back.
    void InitAni();
    void SyncData() override;
    void ForceUpdateColor();
    void SetLocalization(const std::string& key);
    float Alpha() const override;
    void SetActive(bool shown) override;
    engine::Vector2 Position() const override;
    void SetAllCap(bool allCap);

    void OnPointerDown(engine::PointerEventData& eventData);
    void OnPointerUp(engine::PointerEventData& eventData);
    // The press watcher: drag start beyond dragThreshold, the long press of a middle word, a release seen by polling.
    engine::Task<void> DetectTouchBehaviorAsync(int pointerId, engine::CancellationToken token);
    void HandleDrag();
    // The drag follow, once per frame while isDrag.
    engine::Task<void> OnDrag();
    // A ghost of this tile that flies onto the tile in 0.2 s and is released without showing it.
    void MoveFakeToSelf();
    // The receiving side of a swap.
    void BeExchange(const ExchangeData& data, std::function<void()> completeCallback) override;
    void TryReleaseFakeItem();
    void ReleaseFakeItem(const FakeWordItemPtr& fake);

    void HideCollectTag() override;
    void HideSeedTag() override;
    void HideKettleTag() override;
    // The gold mark shrinks away.
    void HideGoldTag() override;
    engine::Vector2 MarkPosition(WordMark mark) const override;
    engine::Vector2 MarkSize(WordMark mark) const override;
    engine::tween::TweenPtr DoGoldActive(bool active);
    engine::tween::TweenPtr DoGoldActiveNoFlower(bool active);
    engine::tween::TweenPtr DoSeedActive();
    engine::tween::TweenPtr DoBounce();

    engine::Vector3 FloverPos() const;
    engine::Vector2 FloverSize() const;
    engine::Vector3 SeedPos() const;
    engine::Vector2 SeedSize() const;
    engine::Vector3 KettlePos() const;
    engine::Vector2 KettleSize() const;

    std::string WordKey() const { return wordData ? wordData->Key : std::string(); }
    std::optional<std::string> ParentKey() const { return wordData ? wordData->ParentKey : std::nullopt; }
    WordType Type() const { return wordData ? wordData->Type : WordType::Base; }
    std::optional<std::string> Icon() const { return wordData ? wordData->Icon : std::nullopt; }
    engine::Color BgColor() const { return wordData ? wordData->BgColor : engine::Color::white(); }
    bool IsCollectItem() const { return wordData && wordData->IsCollectItem; }
    bool IsSeedWord() const { return wordData && wordData->IsSeedWord; }
    bool CanCollectGold() const { return wordData && wordData->CanCollectGold; }
    bool IsKettleWord() const { return wordData && wordData->IsKettleWord; }
    bool IsLongPressing() const { return isLongPressing; }
    bool HaveDown() const { return haveDown; }

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Text> wordText;
    engine::Ref<engine::GameObject> seedRootTag;
    engine::Ref<engine::GameObject> seedTag;
    engine::Ref<engine::CanvasGroup> seedCG;
    engine::Ref<engine::GameObject> superHintRootTag;
    engine::Ref<engine::CanvasGroup> superHintCG;
    engine::Ref<engine::GameObject> floverTag;
    engine::Ref<engine::GameObject> flowerGoldTag;

    bool isDrag = false;
    FakeWordItemPtr fakeWordItem;
    // The tile this one swaps with, until that tile's ghost lands.
    std::weak_ptr<WordItemView> exchangingWordItem;
    bool haveDown = false;
    engine::Vector2 pointerDownPos;
    bool isLongPressing = false;
    std::optional<engine::CancellationTokenSource> touchCts;
    // The pointer of the live press, read each frame from the event system.
    int pointerId = 0;

protected:
    engine::Ref<engine::Text> WordTextOfFace() const override { return wordText; }

private:
    void ClearPress();
    void CancelTouch();
    // The ghost flies back onto the tile and the tile shows when it lands.
    void ReturnFake();
    void Exchange(const std::shared_ptr<WordItemView>& target);
    // A ghost for this tile: the current one re-initialised after its flight is stopped, or a new one.
    FakeWordItemPtr TakeFake(bool isDrag);
    // Fades a marker's canvas out; at the end its root goes inactive and its inner marker active again.
    void FadeOutMarker(engine::tween::TweenPtr& ani, const engine::Ref<engine::CanvasGroup>& canvas,
                       const engine::Ref<engine::GameObject>& root, const engine::Ref<engine::GameObject>& inner);

    engine::Ref<engine::GameObject> m_Object;
    engine::tween::TweenPtr m_ScaleAni;
    engine::tween::TweenPtr m_GoldAni;
    engine::tween::TweenPtr m_SeedAni;
    engine::tween::TweenPtr m_CollectAni;
    // Counts drag starts: a drag follow of an earlier drag stops.
    int m_DragRun = 0;
};

// The scene component "WordItem" on each tile object: owns the tile and routes pointer down and up to it.
class WordItemComponent final : public BoardViewComponent<WordItemView>,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    // Makes it available to templates as "WordItem".
    static void RegisterComponentType();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
