#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/IUObjPool.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/ui/GuideMask.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UGuiForm.h"
#include "game/puzzle/IGamePlayForm.h"
#include "game/state/LevelData.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

class FakeWordItemComponent;
class FakeWordItemView;
class FinWordTipView;

// The level screen (form 101): the 24 tiles, the six banners, the hint chips, the header with the level number and
// the merge progress, and the buttons. Opening it starts a new level or resumes the saved one; while the level runs
// the rules (GamePlayManager, TouchManager, LevelManager) decide and call the operations of IGamePlayForm.
class GamePlayForm : public UGuiForm, public IGamePlayForm {
public:
    static constexpr int wordCount = 24;
    static constexpr int wordGroupCount = 6;
    // Fake tiles the pool holds before a level is dealt, and how many are made before the fill yields a frame.
    static constexpr int PreloadFakeCount = 18;
    static constexpr int PreloadPerFrame = 1;
    // The tile reveal: one tile every RevealStep seconds, then RevealSettle seconds before input opens.
    static constexpr float RevealStep = 0.03f;
    static constexpr float RevealSettle = 0.72f;

    GamePlayForm() = default;
    GamePlayForm(const GamePlayForm& other);

    // Makes the form available to templates as "GamePlayForm".
    static void RegisterComponentType();

    void OnInit(std::any userData) override;
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // The level is dealt (its tiles revealed) and the board takes input, or the screen says the level could not be
    // set up.
    bool IsOpeningSettled() const override;

    // ---- IGamePlayForm ----
    const std::vector<WordItemPtr>& WordItems() const override { return m_WordItems; }
    const std::vector<WordGroupItemPtr>& WordGroupItems() const override { return m_WordGroupItems; }
    void SetWordData(int wordID, const WordDataPtr& data) override;
    void SetWordDataWithLevelData(int wordID, const SaveWordData& data) override;
    void UpdateProgress() override;
    std::vector<WordGroupData> GetGroupWordDatas() const override;
    void SetButtonActive(bool isActive) override;
    FakeWordItemPtr CreateFakeWordItem(const WordItemPtr& word, bool isDrag) override;
    FakeWordItemPtr CreateFakeWordItemOutsideTheScreen(const WordItemPtr& word, engine::Vector2 pos) override;
    void ReleaseFakeWordItem(const FakeWordItemPtr& item) override;
    float TopCreatePosY() const override;
    engine::Task<void> PlaySettlementEffect() override;
    void ResetLevel() override;
    void HideFingerGuide() override;
    engine::Vector2 ScreenToUIPos(engine::Vector2 screenPoint) const override;
    void SetTipsVisual(bool showMiddleTips) override;
    void SetMiddleTipsTxt(const std::string& txt) override;
    void SetMiddleTipsWordItem(const WordItemPtr& item) override;
    engine::Task<void> UpdateWordTips() override;
    void ShowAutoHintTipsVisual() override;
    void BounceSuperHintBtn() override;
    engine::Task<bool> HandleSuperWordProp() override;
    engine::Task<bool> HandleBeeWordProp() override;
    engine::Task<bool> HandleFlowerWordProp() override;
    engine::Task<bool> HandleButterflyProp() override;
    engine::Task<bool> HandleMagicWandProp() override;

    // ---- The level ----

    // Starts the saved level when it belongs to the player's level, else deals the player's level.
    engine::Task<void> StartGame();
    // The resume rule: true when the saved level was resumed.
    engine::Task<bool> HandleLevelData();
    // A resumed level: banner k shows entry k of the saved banners.
    void SetGroupWithWordDatas(const LevelData& data);
    void ReleaseAllFakeItem();
    // Fills the fake-tile pool to count objects, yielding one frame after handlePerFrame of them.
    engine::Task<void> PreloadFakeItemAsync(int count, int handlePerFrame);
    // False while the fake-tile pool is being filled.
    bool PreloadAsyncFinTag() const { return m_PreloadAsyncFinTag; }

    // ---- Header, chips and tips ----

    void SetTitleVisual();
    // The player's level in the header of the current level set (hard or not), with or without the merge count.
    void ShowLevelHeader(bool withProgress);
    void InitVisual();
    void SetVisualWithLevelData();
    void UpdateWordPropBtnVisual();
    void UpdateGroupPropBtnVisual();
    void ShowTips(const std::string& key, int colorTag) override;
    engine::Task<void> HideTips(std::string key, bool playAni) override;
    void UpdateGroupTips();
    void HideAllFinWordTips();
    void HideAllMergeTips() { HideAllFinWordTips(); }
    void InitWordTips();
    void UpdateSuperHintProgress(bool playAni, bool initProgress) override;
    // Fades the super-hint tip in, holds it 3 s and fades it out.
    void ShowSuperHintTips();
    void RefreshWordAllCap();
    // Points the first-seed tip at the seed tiles once per install, while the garden is on.
    void TryShowSeedFirstTips();
    // The super-hint tip, while it shows, gives way to the seed tip and shows again once the seed tip has gone.
    void ShowSeedTips(const WordItemPtr& tile);
    void HideSeedTips();
    void ShowPutOffSuperHintTips();
    void PlaceSeedTips(const engine::Ref<engine::RectTransform>& tile);
    // The finger guide of level 1, until its first merge.
    void TryShowFingerGuide();
    // The guide animation's trigger for a level-table variant: "B" for "B" and "C", "A" for any other.
    static std::string FingerGuideTrigger(const std::string& levelType);

    // ---- Buttons ----

    void OnSettingClick();
    void OnLevelResetBtnClick();
    // Spends a group hint (buying one for gold when none is left); nothing is spent when no group can be revealed.
    void OnGroupPropClick();
    void HandleMergeHint();
    // Spends a word hint the same way; the tiles are coloured before the level is saved.
    void OnWordPropClick();
    engine::Task<void> HandleWordProp();
    // Saves the level and leaves for the home screen.
    void OnHomeClick();
    // The level could not be dealt: the player goes on with the next level.
    void OnNextLevelClick();

    // ---- Boosters and the end-of-level stars ----

    // Refills the booster slot pools of a new level.
    void ResetPropState();
    const std::vector<int>& BeeSlots() const { return wordPoolForPropBee; }
    const std::vector<int>& FlowerRows() const { return rowPoolForPropFlower; }
    const std::vector<int>& ButterflySlots() const { return wordPoolForPropButterfly; }
    engine::Task<void> BeeAddGoldToWordItem(std::vector<WordItemPtr> words);
    engine::Task<void> ButterflyAddSeedToWordItem(std::vector<WordItemPtr> words);
    engine::Task<void> UpdateWordItemColor(std::vector<WordItemPtr> words);
    engine::Task<void> UpdateSuperHintTargetWordTips(std::vector<WordItemPtr> words);
    engine::Ref<engine::RectTransform> CreateBeeItem();
    engine::Ref<engine::RectTransform> CreateFlowerItem();
    engine::Ref<engine::RectTransform> CreateButterflyItem();
    void ReleaseBeeItem(const engine::Ref<engine::RectTransform>& item);
    void ReleaseFlowerItem(const engine::Ref<engine::RectTransform>& item);
    void ReleaseButterflyItem(const engine::Ref<engine::RectTransform>& item);
    // Flights and colourings running; the reset and word-hint buttons wait for the last of them.
    int RunningFlights() const { return m_FlightLocks; }
    void ResetSettlementEffect();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

private:
    void Bind();
    void BindButtons();
    void OnNotification(std::any sender, engine::appfw::GameEventArgs& e);
    engine::appfw::EventHandler NotificationHandler();
    engine::Task<void> InitWordItem();
    engine::Task<void> InitWordItemWithLevelData();
    // Scales every tile to 0, then brings them in one by one; then input opens.
    engine::Task<void> RevealTiles(bool withLevelData);
    void OpenInput();
    void ShowStartFailed(bool show);
    bool CanTapButtons() const;
    void BindControls();
    void BindBoosters();
    // The reset and word-hint buttons stop taking taps while any flight or colouring runs.
    void LockFlightButtons();
    void UnlockFlightButtons();
    // Two tiles drawn from a slot pool after dropping the slots skip rejects; fewer when the pool runs short.
    std::vector<WordItemPtr> DrawTiles(std::vector<int>& pool, bool (*skip)(const WordItemPtr&));
    // A bee or butterfly use: two tiles of its pool get gold or a seed.
    engine::Task<bool> UseFlyer(bool butterfly);
    engine::Task<void> FlyOverTiles(std::vector<WordItemPtr> words, bool butterfly);
    static void PlayUISound(SoundType sound);
    void PushPropNum(int itemId);
    // Ends when the tween has ended or was killed; at once for none.
    static engine::Task<void> WaitForTween(engine::tween::TweenPtr tween);
    std::shared_ptr<FinWordTipView> GetEmptyTip() const;
    std::shared_ptr<FinWordTipView> GetTargetTips(const std::string& key) const;
    void SetCaption(bool titleShown, float duration);
    // A fake tile from the pool under parent, counted as in use.
    std::shared_ptr<FakeWordItemView> TakeFake(const engine::Ref<engine::RectTransform>& parent);
    engine::Ref<engine::GameObject> Node(const char* path) const;
    template <class T> engine::Ref<T> Find(const char* path) const {
        return VexaUIComponent::FindComponent<T>(transform(), path);
    }

    // Board views, bound once by OnInit.
    std::vector<WordItemPtr> m_WordItems;
    std::vector<WordGroupItemPtr> m_WordGroupItems;
    std::vector<std::shared_ptr<FinWordTipView>> finWordTips;
    std::vector<engine::Ref<engine::RectTransform>> fakeStars;
    std::shared_ptr<IUObjPool<FakeWordItemComponent>> fakeWordPool;
    // Pooled fake tiles in use, with their components, so that a release finds the object to park.
    std::vector<std::pair<FakeWordItemPtr, engine::Ref<FakeWordItemComponent>>> m_FakesInUse;

    engine::Ref<FakeWordItemComponent> fakeWordItem;
    engine::Ref<engine::RectTransform> dynamicContent;
    engine::Ref<engine::RectTransform> dynamicDragContent;
    engine::Ref<engine::Transform> wordContent;
    engine::Ref<engine::Transform> topCreatePos;
    engine::Ref<engine::GameObject> defaultLevelTitleGo;
    engine::Ref<engine::Text> defaultLevelTitle;
    engine::Ref<engine::Text> defaultProgressTxt;
    engine::Ref<engine::Slider> defaultProgress;
    engine::Ref<engine::GameObject> hardTitleGo;
    engine::Ref<engine::Text> hardLevelTitle;
    engine::Ref<engine::Text> hardProgressTxt;
    engine::Ref<engine::Slider> hardProgress;
    engine::Ref<engine::Text> levelTitle;
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> tipsDescription;
    engine::Ref<engine::Text> tipsTitle;
    engine::Ref<engine::GameObject> guideLine;
    engine::Ref<engine::GameObject> guideFinger;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> groupPropBtn;
    engine::Ref<engine::Text> groupPropCostTxt;
    engine::Ref<engine::Button> wordPropBtn;
    engine::Ref<engine::Text> wordPropCostTxt;
    engine::Ref<engine::GameObject> groupNumPoint;
    engine::Ref<engine::Text> groupNumPointTxt;
    engine::Ref<engine::GameObject> groupAdd;
    engine::Ref<engine::GameObject> wordNumPoint;
    engine::Ref<engine::Text> wordNumPointTxt;
    engine::Ref<engine::GameObject> wordAdd;
    engine::Ref<engine::GameObject> superHintTag;
    engine::Ref<engine::Image> superHintCircle;
    engine::Ref<engine::Text> superHintTxt;
    engine::Ref<engine::CanvasGroup> superHintTips;
    engine::Ref<engine::Image> middleTipsMask;
    engine::Ref<engine::CanvasGroup> tipsCG;
    engine::Ref<engine::CanvasGroup> middleTipsCG;
    engine::Ref<engine::Text> middleTipsTxt;
    engine::Ref<engine::GameObject> middleTipsItem;
    engine::Ref<engine::GameObject> multiRewardBtn;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> vfxMask;
    engine::Ref<engine::GameObject> startFailed;
    engine::Ref<engine::CanvasGroup> autoHintTips;
    engine::Ref<engine::Transform> superHintBtn;
    engine::Ref<engine::RectTransform> firstSeedTipsTrans;
    engine::Ref<engine::CanvasGroup> firstSeedTipsCG;
    engine::Ref<GuideMask> guideMask;
    engine::Ref<engine::Animator> guideAni;
    engine::Ref<engine::GameObject> skipLevelBtn;
    engine::Ref<engine::GameObject> autoPlayOnBtn;
    engine::Ref<engine::GameObject> autoPlayOffBtn;
    engine::Ref<engine::GameObject> showMiddleIconBtn;
    engine::Ref<engine::GameObject> hideMiddleIconBtn;
    engine::Ref<engine::RectTransform> starSettlementVfxRect;
    engine::Ref<engine::SkeletonAnimation> starSettlementVfx;

    // Boosters: icons and launch points, the flying models with their pools, the exit point and the flight layer.
    engine::Ref<engine::GameObject> propBee;
    engine::Ref<engine::GameObject> propFlower;
    engine::Ref<engine::GameObject> propButterfly;
    engine::Ref<engine::GameObject> propMagicWand;
    engine::Ref<engine::Transform> propBeePos;
    engine::Ref<engine::Transform> propFlowerPos;
    engine::Ref<engine::Transform> propButterflyPos;
    engine::Ref<engine::Transform> propMagicWandPos;
    engine::Ref<engine::RectTransform> beeItem;
    engine::Ref<engine::RectTransform> flowerItem;
    engine::Ref<engine::RectTransform> butterflyItem;
    engine::Ref<engine::Transform> beeEndPoint;
    engine::Ref<engine::RectTransform> propShowContent;
    std::shared_ptr<IUObjPool<engine::RectTransform>> beePool;
    std::shared_ptr<IUObjPool<engine::RectTransform>> flowerPool;
    std::shared_ptr<IUObjPool<engine::RectTransform>> butterflyPool;
    // Slots (bee, butterfly) and rows (flower) not yet chosen by that booster in this level.
    std::vector<int> wordPoolForPropBee;
    std::vector<int> rowPoolForPropFlower;
    std::vector<int> wordPoolForPropButterfly;
    int m_FlightLocks = 0;

    bool haveForcePopup = false;
    bool m_PreloadAsyncFinTag = true;
    // From the start of a level until its input opens.
    bool m_Dealing = false;
    // Replaced tweens are killed first.
    engine::tween::TweenPtr superHintShowAni;
    engine::tween::TweenPtr firstSeedTipsAni;
    // The super-hint tip was put off by the seed tip.
    bool superHintTipsAfterSeed = false;
    engine::tween::TweenPtr superHintBounceAni;
    engine::tween::TweenPtr fingerAni;
    engine::tween::TweenPtr tipsAni;
    engine::tween::TweenPtr tipsSwitchAni;
    engine::tween::TweenPtr superHintProgressAni;
    engine::tween::TweenPtr progressAni;
    // The fake tile of the middle-word tip.
    FakeWordItemPtr m_MiddleTipsFake;
    // Lives as long as this form object; the button listeners check it.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    // Replaced at every close: the tasks of an opening check it before they touch the form.
    std::shared_ptr<bool> m_Opening = std::make_shared<bool>(true);
};
