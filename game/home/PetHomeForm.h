#pragma once

#include "game/home/HomeScreenBase.h"
#include "game/home/PetSkeletonView.h"
#include "game/pets/PetHomeData.h"

#include <any>
#include <optional>
#include <string>

// The lobby once pets are unlocked (form 136): the shared lobby with the equipped pet, its background and eggs, the
// star points and avatar, the pet offers, the pet tutorial's steps, and the replay of the won level's gains on the
// feature buttons, from the values in the opener's PetHomeData.
class PetHomeForm : public HomeScreenBase {
public:
    static constexpr const char* ScoreNodePath = "Top/ScoreNode";
    static constexpr const char* ScoreNumPath = "Top/ScoreNode/ScoreBg/ScoreNum";
    static constexpr const char* ScoreIconPath = "Top/ScoreNode/Icon";
    static constexpr const char* EggBtnPath = "Right/EggBtn";
    static constexpr const char* EggIconPath = "Right/EggBtn/Img";
    static constexpr const char* EggTimePath = "Right/EggBtn/ProgressBase/Progress";
    static constexpr const char* LimitedEggBtnPath = "Right/LimitedTimeEggBtn";
    static constexpr const char* LimitedEggIconPath = "Right/LimitedTimeEggBtn/Img";
    static constexpr const char* LimitedEggTimePath = "Right/LimitedTimeEggBtn/ProgressBase/Progress";
    static constexpr const char* FirstPetGiftBtnPath = "Right/FirstPetGiftBtn";
    static constexpr const char* FirstPetGiftTimePath = "Right/FirstPetGiftBtn/ProgressBase/Progress";
    static constexpr const char* BonusPoolPetGiftBtnPath = "Right/BonusPoolPetGiftBtn";
    static constexpr const char* BonusPoolPetGiftTimePath = "Right/BonusPoolPetGiftBtn/ProgressBase/Progress";
    static constexpr const char* IllustrationsBtnPath = "IllustrationsBtn";
    static constexpr const char* PetRedPointPath = "IllustrationsBtn/ImgRedPoint";
    static constexpr const char* PetSkeletonPath = "PetSkeleton";
    static constexpr const char* TapMaskPath = "TapMask";
    static constexpr int PauseNotification = 7001;
    static constexpr int PetNotification = 7005;
    static constexpr int TopBarNotification = 10000;
    static constexpr int PetCoinNotification = 10001;
    static constexpr int FlyNotification = 10002;
    static constexpr float PlayGuideWaitSeconds = 1.0f;
    // Real seconds the collected products fly while the tap mask holds the screen.
    static constexpr float ProductCollectSeconds = 1.5f;
    // The top bar's right edge while this screen is open, and after it closes.
    static constexpr float GoldEdgeOpen = -148.0f;
    static constexpr float GoldEdgeClosed = -40.0f;

    PetHomeForm() = default;
    PetHomeForm(const PetHomeForm& other) = default;

    // Makes the form available to templates as "PetHomeForm".
    static void RegisterComponentType();

    void OnInit(std::any userData) override;
    // User data: a PetHomeData (or a shared one); its ShowMaskAni fades the start-up mask.
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void HandleOpen() override;
    void ResetForcePopupTag() { haveForcePopup = false; }
    // Shows the tap mask while false.
    void SetTapActive(bool isActive);

    void OnEggBtnClick();
    void OnLimitedEggBtnClick();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    bool paused = false;
    bool mPiggyBankFormPaused = false;
    std::optional<PetHomeData> petHomeData;
    int limitedId = 0;
    bool haveLimitedPool = false;
    bool isShowFirstPetGiftTime = false;
    bool isShowBonusPoolPetGiftTime = false;
    // Animation routines of the opening still waiting for their landing or their popup.
    int RunningAnimations() const { return m_RunningAnimations; }

    engine::Ref<engine::Button> wisdomBtn;
    engine::Ref<engine::Text> wisdomNum;
    engine::Ref<engine::Image> wisdomImg;
    engine::Ref<engine::Button> mEggBtn;
    engine::Ref<engine::Image> eggIcon;
    engine::Ref<engine::Text> eggTimeTxt;
    engine::Ref<engine::Button> mEggLimitedBtn;
    engine::Ref<engine::Image> limitedEggIcon;
    engine::Ref<engine::Text> limitedEggTimeTxt;
    engine::Ref<engine::Button> mFirstPetGiftBtn;
    engine::Ref<engine::Text> mFirstPetGiftTimer;
    engine::Ref<engine::Button> mBonusPoolPetGiftBtn;
    engine::Ref<engine::Text> mBonusPoolPetGiftTimer;
    engine::Ref<engine::Button> mIllustrationsBtn;
    engine::Ref<engine::GameObject> petRedPoint;
    engine::Ref<PetSkeletonView> petSkeletonView;
    engine::Ref<engine::GameObject> tapMask;

protected:
    const char* FormName() const override { return "PetHomeForm"; }
    void OnHomeEvent(const std::string& key, std::any userData) override;
    void OnOtherEvent(int id, const std::string& key, std::any userData) override;

private:
    engine::Task<void> RunOpening();
    // The forced popups up to the play guide; false when the first pet unlock skipped the play guide.
    void FirstForcedPopups(bool& firstUnlock);
    void LaterForcedPopups();
    engine::Task<void> CheckShowPetPlayGuide();
    // The bubble's products were collected: the screen waits behind the tap mask; at the tutorial's level step it
    // then plays a level.
    engine::Task<void> PlayPetProductCollectAni();

    void SyncPlayerIcon();
    void RefreshWisdomNum();
    void RefreshWisdomNumAni();
    void ChangeBackground();
    void RefreshPetSkeletonView();
    void SetEggIcon();
    void SetPetRedPoint();
    void UpdateEggTime();
    void HandleLimitedPet();
    void UpdateLimitedEggTime();
    void HandleFirstPetGift();
    void UpdateFirstPetGiftTime();
    void HandleBonusPoolPetGift();
    void UpdateBonusPoolPetGiftTime();
    void WirePetDebugButtons();

    // The replay of the won level's gains (PetHomeAnimations.cpp).
    void HandlePeriperipheryAniSync(const PetHomeData& data);
    engine::Task<void> HandleDailyTask(int progress);
    engine::Task<void> HandlePiggyBank(int count);
    engine::Task<void> HandleGarden(int seeds);
    engine::Task<void> HandlePass(std::pair<int, int> count);
    engine::Task<void> HandleForcePopupEndlessTreasure();
    engine::Task<void> HandleForcePopupGardenGift();
    // Launches one flight of item icons onto the button; landed is set once they have arrived.
    void Fly(int item, int count, float interval, const engine::Ref<engine::Transform>& button,
             std::function<void()> landed);
    static void Punch(const engine::Ref<engine::Transform>& button, float halfSeconds, float scale = 1.2f);
    // Waits until the predicate holds or the opening is replaced or closed; false then.
    engine::Task<bool> WaitFor(int opening, std::function<bool()> predicate);
    bool IsCurrent(int opening) const;

    int m_Opening = 0;
    int m_RunningAnimations = 0;
    engine::tween::TweenPtr m_WisdomTween;
};
