/*
 * Runs the level screen: it finds the tiles, banners, chips and buttons in the scene once, then
 * sets up each opening and hands out ghost tiles to the game logic. OnInit binds the views and
 * builds the pools, OnOpen registers the screen with GamePlayManager and starts the level, and
 * OnClose cancels that start and removes the listeners. Game code reaches the board through the
 * IGamePlayForm methods, which address tiles and banners by their index in the lists filled by
 * Bind. Two tokens, m_Alive and m_Opening, tell late callbacks whether the screen or the opening
 * they belong to still exists.
 */
#include "game/puzzle/GamePlayForm.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/scene/ScreenConversions.h"
#include "framework/core/UObjPool.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/puzzle/FakeWordItemView.h"
#include "game/puzzle/FinWordTipView.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/puzzle/WordGroupItemView.h"
#include "game/puzzle/WordItemView.h"
#include "game/shop/AdManager.h"
#include "game/shop/DecorateManager.h"
#include "game/shop/MultiGoldManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SignManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/RacingDuelManager.h"

#include <algorithm>

namespace {

using engine::Ref;

// Event ids: OnOpen subscribes to the first two and pushes the gold edge to the third.
constexpr int WordNotification = 11000;
constexpr int HomeNotification = 7000;
constexpr int GoldNotification = 10000;
constexpr float GoldEdge = -40.0f;
constexpr const char* BannerPlaceId = "bn01";
// Key of the stored flag that limits the super hint guide to one showing.
constexpr const char* SuperHintGuideSetting = "SuperHintGuide";

} // namespace

GamePlayForm::GamePlayForm(const GamePlayForm& other) : UGuiForm(other), IGamePlayForm(other) {
    // A copy is a new screen: it binds its own views in OnInit and shares no running state.
    m_WordItems.clear();
    m_WordGroupItems.clear();
    finWordTips.clear();
    fakeStars.clear();
    // Pools and ghosts in use belong to the screen that created them. A shared pool would let one
    // screen take or release objects of the other, so OnInit builds new ones for the copy.
    fakeWordPool.reset();
    m_FakesInUse.clear();
    m_MiddleTipsFake.reset();
    tipsAni.reset();
    tipsSwitchAni.reset();
    superHintProgressAni.reset();
    progressAni.reset();
    superHintShowAni.reset();
    firstSeedTipsAni.reset();
    superHintBounceAni.reset();
    fingerAni.reset();
    beePool.reset();
    flowerPool.reset();
    butterflyPool.reset();
    wordPoolForPropBee.clear();
    rowPoolForPropFlower.clear();
    wordPoolForPropButterfly.clear();
    m_FlightLocks = 0;
    m_Dealing = false;
    // Each screen needs its own tokens. With a shared one, the handlers of a destroyed screen
    // would still find it alive through the copy and call into freed memory.
    m_Alive = std::make_shared<bool>(true);
    m_Opening = std::make_shared<bool>(true);
}

void GamePlayForm::RegisterComponentType() {
    RegisterFormType<GamePlayForm>("GamePlayForm");
}

// A missing path gives an empty reference instead of a failure, which is why the nodes found this
// way are tested before use.
Ref<engine::GameObject> GamePlayForm::Node(const char* path) const {
    const Ref<engine::Transform> child = Find<engine::Transform>(path);
    return child ? child->gameObject() : Ref<engine::GameObject>();
}

void GamePlayForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    // Binding comes before the pools, because each pool is built from a model object that has to
    // be found first. A model that is not found leaves its pool empty; TakeFake then returns null
    // and no ghost appears.
    Bind();
    BindControls();
    BindBoosters();
    BindButtons();
    if (fakeWordItem)
        UObjPoolHelper::CreatePool(fakeWordPool, fakeWordItem);
    if (beeItem)
        UObjPoolHelper::CreatePool(beePool, beeItem);
    if (flowerItem)
        UObjPoolHelper::CreatePool(flowerPool, flowerItem);
    if (butterflyItem)
        UObjPoolHelper::CreatePool(butterflyPool, butterflyItem);
}

void GamePlayForm::Bind() {
    fakeWordItem = Find<FakeWordItemComponent>("HideContent/FakeWordItem");
    dynamicContent = Find<engine::RectTransform>("Dynamic");
    dynamicDragContent = Find<engine::RectTransform>("DynamicDrag");
    wordContent = Find<engine::Transform>("Grid");
    topCreatePos = Find<engine::Transform>("TopCreatePos");

    m_WordItems.clear();
    // Stops at the smaller of wordCount and the number of children, and a missing grid gives no
    // tiles at all. Lists are cleared first, so a second bind does not append to the first.
    for (int i = 0; wordContent && i < wordCount && i < wordContent->childCount(); ++i) {
        std::shared_ptr<WordItemView> tile = WordItemView::Of(wordContent->GetChild(i)->gameObject());
        if (!tile) {
            VexaDebug::Error("GamePlayForm: tile " + std::to_string(i) + " of 'Grid' has no word view.");
            continue;
        }
        tile->ID = i;
        m_WordItems.push_back(tile);
    }
    m_WordGroupItems.clear();
    if (const Ref<engine::Transform> groups = Find<engine::Transform>("Group")) {
        for (int k = 0; k < wordGroupCount && k < groups->childCount(); ++k) {
            // The banners are read from the last child to the first: with four children, k = 0
            // takes child 3 and k = 1 takes child 2. Group data is read and written by the index
            // in this list, so changing the direction would put saved groups on other banners.
            if (auto banner = WordGroupItemView::Of(groups->GetChild(groups->childCount() - 1 - k)->gameObject()))
                m_WordGroupItems.push_back(banner);
        }
    }
    finWordTips.clear();
    if (const Ref<engine::Transform> chips = Find<engine::Transform>("Tips/Viewport/Content")) {
        for (int i = 0; i < chips->childCount(); ++i) {
            // Children without a chip component are skipped silently, so an index in finWordTips
            // need not equal the child index.
            if (auto chip = FinWordTipView::Of(chips->GetChild(i)->gameObject()))
                finWordTips.push_back(chip);
        }
    }
    fakeStars.clear();
    vfxMask = Find<engine::Image>("Effect/Mask");
    if (vfxMask) {
        // The stars are whatever children the mask has, so their number is set by the scene and
        // not by the code.
        for (int k = 0; k < vfxMask->transform()->childCount(); ++k)
            fakeStars.push_back(vfxMask->transform()->GetChild(k).As<engine::RectTransform>());
    }

    defaultLevelTitleGo = Node("Top/Level");
    defaultLevelTitle = Find<engine::Text>("Top/Level/Num");
    defaultProgressTxt = Find<engine::Text>("Top/Level/Progress/Num");
    defaultProgress = Find<engine::Slider>("Top/Level/Progress/BarBase");
    hardTitleGo = Node("Top/HardLevel");
    hardLevelTitle = Find<engine::Text>("Top/HardLevel/Num");
    hardProgressTxt = Find<engine::Text>("Top/HardLevel/Progress/Num");
    hardProgress = Find<engine::Slider>("Top/HardLevel/Progress/BarBase");
    tipsDescription = Find<engine::Text>("Tips/Description");
    tipsTitle = Find<engine::Text>("Tips/Title");
    guideLine = Node("Line");
    guideFinger = Node("Finger");
    settingBtn = Find<engine::Button>("Top/SettingBtn");
    restartBtn = Find<engine::Button>("Top/LevelResetBtn");
    groupPropBtn = Find<engine::Button>("Bottom/Props/GroupPropBtn");
    groupPropCostTxt = Find<engine::Text>("Bottom/Props/GroupPropBtn/Cost/Num");
    wordPropBtn = Find<engine::Button>("Bottom/Props/WordPropBtn");
    wordPropCostTxt = Find<engine::Text>("Bottom/Props/WordPropBtn/Cost/Num");
    groupNumPoint = Node("Bottom/Props/GroupPropBtn/Point/NumPoint");
    groupNumPointTxt = Find<engine::Text>("Bottom/Props/GroupPropBtn/Point/NumPoint/Num");
    groupAdd = Node("Bottom/Props/GroupPropBtn/Point/Add");
    wordNumPoint = Node("Bottom/Props/WordPropBtn/Point/NumPoint");
    wordNumPointTxt = Find<engine::Text>("Bottom/Props/WordPropBtn/Point/NumPoint/Num");
    wordAdd = Node("Bottom/Props/WordPropBtn/Point/Add");
    superHintTag = Node("Top/SuperHint");
    superHintCircle = Find<engine::Image>("Top/SuperHint/CircleBase/Circle");
    superHintTxt = Find<engine::Text>("Top/SuperHint/ProgressBase/Progress");
    superHintTips = Find<engine::CanvasGroup>("SuperHintTips");
    middleTipsMask = Find<engine::Image>("TipsMask");
    tipsCG = Find<engine::CanvasGroup>("Tips");
    middleTipsCG = Find<engine::CanvasGroup>("MiddleTips");
    middleTipsTxt = Find<engine::Text>("MiddleTips/Tips/Text");
    middleTipsItem = Node("MiddleTipsWordItem");
    // This ghost is a fixed child of the screen and not an object from fakeWordPool, so it has no
    // entry in m_FakesInUse and must not be given back to the pool.
    m_MiddleTipsFake = middleTipsItem ? FakeWordItemView::Of(middleTipsItem) : nullptr;
    multiRewardBtn = Node("Bottom/MutilRewardBtn");
    bg = Find<engine::Image>("BgImage");
    startFailed = Node("StartFailed");
}

void GamePlayForm::BindButtons() {
    // The handlers hold a raw this, so they also hold a weak copy of the token. Once the screen is
    // destroyed the token has expired, and a late tap returns before touching any member.
    const std::weak_ptr<bool> alive = m_Alive;
    const auto bind = [this, alive](const char* path, void (GamePlayForm::*handler)()) {
        AddButtonListener(path, [this, alive, handler] {
            if (!alive.expired())
                (this->*handler)();
        });
    };
    bind("Top/SettingBtn", &GamePlayForm::OnSettingClick);
    bind("Top/LevelResetBtn", &GamePlayForm::OnLevelResetBtnClick);
    bind("Top/SuperHint", &GamePlayForm::ShowSuperHintTips);
    bind("Bottom/Props/GroupPropBtn", &GamePlayForm::OnGroupPropClick);
    bind("Bottom/Props/WordPropBtn", &GamePlayForm::OnWordPropClick);
    bind("FirstSeedTipsMask", &GamePlayForm::HideSeedTips);
    // For buttons whose action needs no member of the screen. The token is still checked, so these
    // taps also end with the screen.
    const auto act = [this, alive](const char* path, std::function<void()> action) {
        AddButtonListener(path, [alive, action = std::move(action)] {
            if (!alive.expired())
                action();
        });
    };
    act("Bottom/MutilRewardBtn", [] { LevelFlowHooks::OpenForm(static_cast<int>(UIFormId::MultiGoldForm)); });
    // Completes the level directly, without the checks of CanTapButtons. OnOpen shows this button
    // and the four below it only in debug mode.
    act("SkipBtn", [] { LevelManager::LevelCompleted(); });
    act("AutoPlayOnBtn", [] {
        if (!AutoPlay::IsAutoPlay)
            AutoPlay::StartAutoPlay();
    });
    act("AutoPlayOffBtn", [] {
        if (AutoPlay::IsAutoPlay)
            AutoPlay::StopAutoPlay();
    });
    act("ShowMiddleIconBtn", [] { CommonManager::Instance()->DontShowMiddleIcon = false; });
    act("HideMiddleIconBtn", [] { CommonManager::Instance()->DontShowMiddleIcon = true; });
    bind("StartFailed/NextBtn", &GamePlayForm::OnNextLevelClick);
}

engine::appfw::EventHandler GamePlayForm::NotificationHandler() {
    // A new handler is built on each call. OnClose therefore removes its listeners with a handler
    // equal in object and method, not with the same instance, so both calls must go through this
    // function.
    return engine::appfw::EventHandler(this, &GamePlayForm::OnNotification);
}

void GamePlayForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // Registered before StartGame, so the manager already has this screen to work with when the
    // level start asks for tiles and groups.
    if (const auto self = Ref<GamePlayForm>(this).Lock())
        GamePlayManager::Register(std::static_pointer_cast<IGamePlayForm>(self));
    haveForcePopup = false;
    superHintTipsAfterSeed = false;
    // Locks left over from flights of the previous opening would otherwise carry on into this one.
    m_FlightLocks = 0;
    for (const auto& button : {restartBtn, wordPropBtn}) {
        if (button)
            button->SetInteractable(true);
    }
    VexaNotification::AddNotification(WordNotification, NotificationHandler());
    VexaNotification::AddNotification(HomeNotification, NotificationHandler());
    VexaNotification::PushNow(this, GoldNotification, std::string("SetGoldEdge"), GoldEdge);
    SetTitleVisual();
    const auto& shop = ShopManager::Instance();
    if (wordPropCostTxt)
        wordPropCostTxt->SetText(std::to_string(shop->WordPropCost()));
    if (groupPropCostTxt)
        groupPropCostTxt->SetText(std::to_string(shop->GroupPropCost()));
    if (multiRewardBtn)
        multiRewardBtn->SetActive(MultiGoldManager::Instance()->CheckIsUnlock(0));
    DecorateManager::Instance()->SetSpriteOfBackground(bg, false);
    UpdateSuperHintProgress(false, false);
    // The remains of the previous opening, its settlement effect and the failed start panel, are
    // cleared before the new level starts.
    ResetSettlementEffect();
    ShowStartFailed(false);

    // Not awaited: the banner, hint and popup steps below do not wait for the whole level start.
    // They must not assume that the board is already filled.
    StartGame().Forget();

    const auto& save = SaveManager::Instance();
    const auto& platform = std::dynamic_pointer_cast<PlatformComponent>(VexaGameEntryBase::Platform());
    // The banner needs a player without the no-ad right, a platform component and a configured
    // placement. IsPlayingBanner is set together with the call, and OnClose clears it again.
    if (!save->NoAd() && platform && platform->CheckConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId)) {
        platform->ShowADs(AdsType::AT_Banner_Bottom, BannerPlaceId, {}, 0, 0);
        AdManager::Instance()->IsPlayingBanner = true;
    }

    const auto& superHint = RemoteConfigManager::Instance()->GetSuperHint();
    // An activeLevel of -1 turns the feature off. With activeLevel 5, a player on level 4 does not
    // see the tag and a player on level 5 does.
    const bool superHintOn = superHint && superHint->activeLevel != -1 && save->Level() >= superHint->activeLevel;
    if (superHintTag)
        superHintTag->SetActive(superHintOn);
    const auto& setting = VexaGameEntryBase::Setting();
    // Shown once: the flag is stored before the tips open, so later openings skip this block.
    // Without a setting component nothing could be remembered, and the guide is not shown.
    if (superHintOn && setting && !setting->GetBool(SuperHintGuideSetting, false)) {
        setting->SetBool(SuperHintGuideSetting, true);
        ShowSuperHintTips();
        VexaAnalyticsService::Instance()->TrackActivityUnlock(ActivityName::superHint, 0);
    }

    const bool debug = RemoteConfigManager::Instance()->IsDebugMode();
    // A popup the game opens by itself needs its screen: only the player's own taps are told a screen is missing.
    const auto forcePopup = [](UIFormId id) {
        // False leaves haveForcePopup unset, so a popup without a screen does not use up the turn
        // of the next candidate.
        if (!UIExtension::GetUIFormInfo(id))
            return false;
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), id);
        return true;
    };
    const auto& duel = RacingDuelManager::Instance();
    if (!duel->CheckIsInDuel() && duel->GetRacingDuelStep() == RacingDuelStep::PendingSettlement)
        forcePopup(UIFormId::RacingDuelSettlementForm);
    // The pet tutorial's level step is shown as this opening's forced popup.
    const auto& pets = PetManager::Instance();
    if (pets->CurrentGuideIndex() == PetManager::LevelGuideIndex && pets->HandleGuide())
        haveForcePopup = true;
    const auto& sign = SignManager::Instance();
    const bool autoPlay = GamePlayManager::IsAutoPlaying();
    const bool signUnlocked = sign->UnlockLevel != -1 && save->Level() >= sign->UnlockLevel;
    // The pet step, the sign screen and the duel invitation share haveForcePopup, so at most one
    // of them opens, in that order of priority. The sign screen also needs its level reached,
    // where an UnlockLevel of -1 means it is off, and a sign still open for today.
    if (!autoPlay && !debug && signUnlocked && sign->CheckTodayCanSign() && !haveForcePopup)
        haveForcePopup = forcePopup(UIFormId::SignForm);
    if (!(autoPlay && debug) && duel->CheckForcePopup() && duel->GetRacingDuelStep() == RacingDuelStep::NotBegun &&
        !haveForcePopup)
        haveForcePopup = forcePopup(UIFormId::RacingDuelInitForm);
    // Set on each opening in both directions, so the buttons also disappear again when debug mode
    // has been switched off.
    for (const char* path : {"SkipBtn", "AutoPlayOnBtn", "AutoPlayOffBtn", "ShowMiddleIconBtn", "HideMiddleIconBtn"}) {
        if (const Ref<engine::GameObject> button = Node(path))
            button->SetActive(debug);
    }
}

void GamePlayForm::OnClose(bool isShutdown, std::any userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // The level start and reveal of this opening stop here.
    m_Opening = std::make_shared<bool>(true);
    VexaNotification::RemoveNotification(WordNotification, NotificationHandler());
    VexaNotification::RemoveNotification(HomeNotification, NotificationHandler());
    // A result screen opened over the level has taken the bottom banner over: it stays until that screen leaves.
    const auto& ui = VexaGameEntryBase::UI();
    // Returning here also leaves IsPlayingBanner as it is, which matches a banner that is still on
    // screen.
    if (UIExtension::HasUIForm(ui, UIFormId::ResultForm) || UIExtension::HasUIForm(ui, UIFormId::PetResultForm))
        return;
    const auto& platform = VexaGameEntryBase::Platform();
    if (!SaveManager::Instance()->NoAd() && platform)
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
    AdManager::Instance()->IsPlayingBanner = false;
}

void GamePlayForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Play time counts elapseSeconds and not realElapseSeconds.
    AdManager::Instance()->UpdateLevelPlayTime(elapseSeconds);
}

void GamePlayForm::OnNotification(std::any, engine::appfw::GameEventArgs& e) {
    // Events of another class, or without a type text, are dropped before the id is looked at.
    auto* args = dynamic_cast<VexaEventArgs*>(&e);
    if (!args || !args->EventType())
        return;
    const std::string& type = *args->EventType();
    // One handler serves both ids, so the id is compared first and the type text is only read
    // within its own group. A text unknown to the group does nothing.
    if (args->Id() == WordNotification) {
        if (type == "RefreshWord")
            UpdateWordPropBtnVisual();
        else if (type == "RefreshGroup")
            UpdateGroupPropBtnVisual();
    } else if (args->Id() == HomeNotification) {
        if (type == "BackHome")
            OnHomeClick();
        else if (type == "RefreshBackground")
            DecorateManager::Instance()->SetSpriteOfBackground(bg, false);
        else if (type == "RefreshWordCap")
            RefreshWordAllCap();
    }
}

bool GamePlayForm::CanTapButtons() const {
    // Shared by the settings and reset taps. The last condition keeps both screens from opening
    // once the level is completed, while its ending is still playing.
    return TouchManager::CanBeInteracted() && TouchManager::CanTapBtn() && !LevelManager::HaveCompleted();
}

void GamePlayForm::OnSettingClick() {
    if (CanTapButtons())
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::SettingForm, true);
}

void GamePlayForm::OnLevelResetBtnClick() {
    if (CanTapButtons())
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::LevelResetForm);
}

// ---- IGamePlayForm ----

void GamePlayForm::SetWordData(int wordID, const WordDataPtr& data) {
    // Ids outside the list are ignored: with 16 tiles bound, 0 to 15 are accepted, while -1 and 16
    // change nothing.
    if (wordID >= 0 && wordID < static_cast<int>(m_WordItems.size()))
        m_WordItems[wordID]->SetData(data);
}

void GamePlayForm::SetWordDataWithLevelData(int wordID, const SaveWordData& data) {
    if (wordID >= 0 && wordID < static_cast<int>(m_WordItems.size()))
        m_WordItems[wordID]->SetDataWithLevelData(data);
}

std::vector<WordGroupData> GamePlayForm::GetGroupWordDatas() const {
    // Returns copies in banner order, the same order SetGroupWithWordDatas reads, so data taken
    // here and put back lands on the same banners.
    std::vector<WordGroupData> result;
    for (const auto& banner : m_WordGroupItems)
        result.push_back(banner->GroupData);
    return result;
}

void GamePlayForm::SetGroupWithWordDatas(const LevelData& data) {
    // The shorter list sets the limit: with four banners and two saved groups, the first two are
    // filled and the others are not touched.
    for (std::size_t k = 0; k < m_WordGroupItems.size() && k < data.GroupItems.size(); ++k)
        m_WordGroupItems[k]->ShowWithWordGroupData(data.GroupItems[k]);
}

void GamePlayForm::SetButtonActive(bool isActive) {
    // Switches the button components on or off as a whole, apart from the interactable flag that
    // OnOpen sets.
    for (const auto& button : {settingBtn, restartBtn, groupPropBtn, wordPropBtn}) {
        if (button)
            button->SetEnabled(isActive);
    }
}

std::shared_ptr<FakeWordItemView> GamePlayForm::TakeFake(const Ref<engine::RectTransform>& parent) {
    if (!fakeWordPool)
        return nullptr;
    const Ref<FakeWordItemComponent> object = fakeWordPool->GetObject(Ref<engine::Transform>(parent));
    std::shared_ptr<FakeWordItemView> fake = object ? object->View() : nullptr;
    if (!fake) {
        VexaDebug::Error("GamePlayForm: the fake tile model has no fake word view.");
        return nullptr;
    }
    // The pool takes back the component, while callers only hold the ghost view. The pair stored
    // here lets ReleaseFakeWordItem find one from the other.
    m_FakesInUse.emplace_back(fake, object);
    return fake;
}

FakeWordItemPtr GamePlayForm::CreateFakeWordItem(const WordItemPtr& word, bool isDrag) {
    // Dragged ghosts go to a layer of their own, the other ones to dynamicContent. The result is
    // null when there is no pool, so callers have to test it.
    const auto fake = TakeFake(isDrag ? dynamicDragContent : dynamicContent);
    if (fake)
        fake->Init(word, true);
    return fake;
}

FakeWordItemPtr GamePlayForm::CreateFakeWordItemOutsideTheScreen(const WordItemPtr& word, engine::Vector2 pos) {
    const auto fake = TakeFake(dynamicContent);
    if (fake) {
        // Init is told not to place the ghost, because the position given by the caller is set
        // right after it.
        fake->Init(word, false);
        fake->SetPos(pos);
    }
    return fake;
}

void GamePlayForm::ReleaseFakeWordItem(const FakeWordItemPtr& item) {
    const auto found = std::find_if(m_FakesInUse.begin(), m_FakesInUse.end(),
                                    [&item](const auto& entry) { return entry.first == item; });
    // A ghost that is unknown or was already given back has no entry, so a second release does
    // nothing and the object does not enter the pool twice.
    if (found == m_FakesInUse.end())
        return;
    // Copied before the erase, which destroys the entry. The entry goes before the pool is called,
    // so a release that leads back here finds nothing left to do.
    const Ref<FakeWordItemComponent> object = found->second;
    m_FakesInUse.erase(found);
    if (fakeWordPool && object)
        fakeWordPool->ReleaseObject(object);
}

void GamePlayForm::ReleaseAllFakeItem() {
    for (const auto& tile : m_WordItems)
        std::static_pointer_cast<WordItemView>(tile)->TryReleaseFakeItem();
}

float GamePlayForm::TopCreatePosY() const {
    // World height, not a local one, and 0 when the marker is not in the scene.
    return topCreatePos ? topCreatePos->position().y : 0.0f;
}

engine::Vector2 GamePlayForm::ScreenToUIPos(engine::Vector2 screenPoint) const {
    engine::Vector2 local;
    const Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>();
    // An overlay canvas is drawn without a camera, so the conversion gets null for it; any other
    // mode uses the canvas's own camera.
    const Ref<engine::Camera> camera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    // The result is local to dynamicContent, the layer of the ghosts that are not dragged. It must
    // not be used as a local position under another parent.
    engine::ScreenPointToLocalPointInRectangle(dynamicContent, screenPoint, camera, local);
    return local;
}

void GamePlayForm::VisitReferences(engine::ReferenceVisitor& visit) {
    // Passes the base class's references first, then each one of this screen under its field name.
    // A reference field added to the class needs a line here to be seen by the visitor. The tile,
    // banner and chip lists are not passed, since Bind fills them from the scene.
    UGuiForm::VisitReferences(visit);
    visit("fakeWordItem", fakeWordItem);
    visit("dynamicContent", dynamicContent);
    visit("dynamicDragContent", dynamicDragContent);
    visit("wordContent", wordContent);
    visit("topCreatePos", topCreatePos);
    visit("defaultLevelTitleGo", defaultLevelTitleGo);
    visit("defaultLevelTitle", defaultLevelTitle);
    visit("defaultProgressTxt", defaultProgressTxt);
    visit("defaultProgress", defaultProgress);
    visit("hardTitleGo", hardTitleGo);
    visit("hardLevelTitle", hardLevelTitle);
    visit("hardProgressTxt", hardProgressTxt);
    visit("hardProgress", hardProgress);
    visit("levelTitle", levelTitle);
    visit("progressTxt", progressTxt);
    visit("progress", progress);
    visit("tipsDescription", tipsDescription);
    visit("tipsTitle", tipsTitle);
    visit("guideLine", guideLine);
    visit("guideFinger", guideFinger);
    visit("settingBtn", settingBtn);
    visit("restartBtn", restartBtn);
    visit("groupPropBtn", groupPropBtn);
    visit("groupPropCostTxt", groupPropCostTxt);
    visit("wordPropBtn", wordPropBtn);
    visit("wordPropCostTxt", wordPropCostTxt);
    visit("groupNumPoint", groupNumPoint);
    visit("groupNumPointTxt", groupNumPointTxt);
    visit("groupAdd", groupAdd);
    visit("wordNumPoint", wordNumPoint);
    visit("wordNumPointTxt", wordNumPointTxt);
    visit("wordAdd", wordAdd);
    visit("superHintTag", superHintTag);
    visit("superHintCircle", superHintCircle);
    visit("superHintTxt", superHintTxt);
    visit("superHintTips", superHintTips);
    visit("middleTipsMask", middleTipsMask);
    visit("tipsCG", tipsCG);
    visit("middleTipsCG", middleTipsCG);
    visit("middleTipsTxt", middleTipsTxt);
    visit("middleTipsItem", middleTipsItem);
    visit("multiRewardBtn", multiRewardBtn);
    visit("bg", bg);
    visit("vfxMask", vfxMask);
    visit("startFailed", startFailed);
    visit("autoHintTips", autoHintTips);
    visit("superHintBtn", superHintBtn);
    visit("firstSeedTipsTrans", firstSeedTipsTrans);
    visit("firstSeedTipsCG", firstSeedTipsCG);
    visit("guideMask", guideMask);
    visit("guideAni", guideAni);
    visit("skipLevelBtn", skipLevelBtn);
    visit("autoPlayOnBtn", autoPlayOnBtn);
    visit("autoPlayOffBtn", autoPlayOffBtn);
    visit("showMiddleIconBtn", showMiddleIconBtn);
    visit("hideMiddleIconBtn", hideMiddleIconBtn);
    visit("starSettlementVfxRect", starSettlementVfxRect);
    visit("starSettlementVfx", starSettlementVfx);
    visit("propBee", propBee);
    visit("propFlower", propFlower);
    visit("propButterfly", propButterfly);
    visit("propMagicWand", propMagicWand);
    visit("propBeePos", propBeePos);
    visit("propFlowerPos", propFlowerPos);
    visit("propButterflyPos", propButterflyPos);
    visit("propMagicWandPos", propMagicWandPos);
    visit("beeItem", beeItem);
    visit("flowerItem", flowerItem);
    visit("butterflyItem", butterflyItem);
    visit("beeEndPoint", beeEndPoint);
    visit("propShowContent", propShowContent);
}
