#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UGuiForm.h"
#include "game/home/ResultScreen.h"

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class PeripheralBtn;

// The popups the result screen may force while it opens, in their order of precedence.
enum class ResultOpeningPopup : int { None = -1, RemoveAdsPack = 0, Rating = 1, SevenDays = 2, RacingDuel = 3 };

// The level-complete screen (form 105) while pets are locked: the star flies to the points, the level's gains feed
// the feature buttons one step after the other (daily track, piggy bank, garden, the bar's animation, endless
// treasure, garden gift, pass, digging), the chapter bar fills and, on a chapter's last level, the chest opens.
// One popup is forced per opening at most. Skip runs every step not started yet at once. Every gain of the level is
// committed once per opening, whether the chain runs, is skipped at any point or the screen closes early.
class ResultForm : public ResultScreenForm {
public:
    static constexpr const char* NextBtnRootPath = "NextLevelBtn";
    static constexpr const char* NextLevelBtnPath = "NextLevelBtn/Btn";
    static constexpr const char* NextTextPath = "NextLevelBtn/Btn/Text";
    static constexpr const char* HardStartPath = "NextLevelBtn/Btn/HardStart";
    static constexpr const char* HomeBtnPath = "HomeBtn";
    static constexpr const char* DailyTaskBtnPath = "Left/DailyTaskBtn";
    static constexpr const char* GardenBtnPath = "GardenBtn";
    static constexpr const char* FakeGardenBtnPath = "Left/FakeGardenBtn";
    static constexpr const char* GardenMaskPath = "GardenMask";
    static constexpr const char* DiggingBtnPath = "Left/DiggingBtn";
    static constexpr const char* PassBtnPath = "Left/PassBtn";
    static constexpr const char* PassRedDotPath = "Left/PassBtn/RedDot";
    static constexpr const char* PassRedDotNumPath = "Left/PassBtn/RedDot/Num";
    static constexpr const char* RacingDuelBtnPath = "Left/RacingDuelBtn";
    static constexpr const char* SevenDaysTaskBtnPath = "Right/SevenDaysTaskBtn";
    static constexpr const char* PiggyBankPath = "Right/PiggyBankBtn";
    static constexpr const char* EndlessTreasureBtnPath = "Right/EndlessTreasureBtn";
    static constexpr const char* GardenGiftBtnPath = "Right/GardenGiftBtn";

    static constexpr const char* ResultStateName = result_screen::ResultStateName;
    static constexpr const char* SliderShowEvent = result_screen::SliderShowEvent;
    static constexpr const char* CloseEvent = result_screen::CloseEvent;
    static constexpr const char* IdleAnimation = result_screen::IdleAnimation;
    static constexpr const char* ShowAnimation = result_screen::ShowAnimation;
    static constexpr const char* StarAnimation = result_screen::StarAnimation;

    // Seconds of the star flight, of the bar fill and of a button bar.
    static constexpr float StarFlightSeconds = 2.2f;
    static constexpr float SliderSeconds = result_screen::SliderSeconds;
    static constexpr float ButtonBarSeconds = 0.5f;
    // Seconds the bar node takes to grow in the result animation before it raises the fill event.
    static constexpr float SliderRevealSeconds = result_screen::SliderRevealSeconds;
    // How long a step waits for a flight's landing or an animation's event before it goes on with a logged error.
    static constexpr float FlightWaitSeconds = 3.0f;
    static constexpr float EventWaitSeconds = result_screen::EventWaitSeconds;
    // The shovels the screen counts for a won level.
    static constexpr int LevelShovels = 3;

    // The chain's steps, in order.
    enum Step : int {
        DailyTask = 0,
        PiggyBank,
        Garden,
        ResultAni,
        EndlessTreasure,
        GardenGift,
        Pass,
        Digging,
        StepCount
    };

    ResultForm() = default;
    ResultForm(const ResultForm& other) = default;

    // Makes the form available to templates as "ResultForm".
    static void RegisterComponentType();

    // Chapter position and size of a finished level: 5 levels while the next level is below 12, else 10.
    static std::pair<int, int> GetProgress(int level);
    static int CalculateTotalLevel();
    // The chapter chest's gold: 50 while the next level is below 12, else 100.
    static int CalculateRwdShow();
    // The one popup of an opening, given which candidates are due: the first due one in the order of precedence.
    static ResultOpeningPopup PickOpeningPopup(const std::array<bool, 4>& due);

    void OnInit(std::any userData) override;
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The events of the form's own animation; only "SliderShow" acts.
    void OnAnimationEvent(const std::string& eventName);
    // The events of the main skeleton; "Close" starts the chain.
    void HandleSkeletonEvent(const std::string& eventName);

    void OnClickNextLevelBtn();
    void OnClickHomeBtn();
    void OnTapToSkipBtnClick();
    void OnRacingDuelBtnClick();

    // What one opening did, for tests and the closing check.
    bool StepStarted(Step step) const { return stepStarted[step]; }
    bool StepFinished(Step step) const { return stepFinished[step]; }
    bool HaveForcePopup() const { return haveForcePopup; }
    bool Paused() const { return paused; }
    bool PiggyBankPaused() const { return mPiggyBankFormPaused; }
    bool HaveClickSkip() const { return haveClickSkip; }
    bool PointsGranted() const { return pointsGranted; }
    bool ChainStarted() const { return chainStarted; }
    // The popups forced in this opening, by form id, in order.
    const std::vector<int>& ForcedPopups() const { return forcedPopups; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::GameObject> nextBtnRoot;
    engine::Ref<engine::Button> mNextLevelBtn;
    engine::Ref<engine::RectTransform> nextTextRect;
    engine::Ref<engine::GameObject> hardStartGo;
    engine::Ref<engine::Button> mHomeBtn;
    engine::Ref<PeripheralBtn> dailyTaskBtn;
    engine::Ref<PeripheralBtn> gardenBtn;
    engine::Ref<engine::GameObject> fakeGardenBtn;
    engine::Ref<engine::Button> gardenMask;
    engine::Ref<engine::Button> diggingBtn;
    engine::Ref<engine::GameObject> diggingRedPoint;
    engine::Ref<engine::Text> diggingRedPointNum;
    engine::Ref<engine::Text> diggingDuration;
    engine::Ref<engine::RectTransform> diggingTips;
    engine::Ref<PeripheralBtn> passBtn;
    engine::Ref<engine::GameObject> passRedDot;
    engine::Ref<engine::Text> passRedDotTxt;
    engine::Ref<engine::Button> racingDuelBtn;
    engine::Ref<engine::GameObject> racingDuelDurationObj;
    engine::Ref<engine::Text> racingDuelDuration;
    engine::Ref<engine::Button> sevenDaysTaskBtn;
    engine::Ref<engine::Text> sevenDaysTaskDuration;
    engine::Ref<engine::GameObject> sevenDaysTaskRedPoint;
    engine::Ref<engine::Text> sevenDaysTaskRedPointNum;
    engine::Ref<engine::GameObject> mPiggyBank;
    engine::Ref<engine::Button> endlessTreasureBtn;
    engine::Ref<engine::Button> gardenGiftBtn;

private:
    // One forced popup at most: opens formId only while no popup was forced, and closes the gate. True when it
    // opened (a form without a row opens nothing and leaves no pause behind).
    bool TryForcePopup(int formId, std::any userData = {});
    bool OpenForm(int formId, std::any userData = {});
    void CheckCanShowSkipBtn();
    void OpenOpeningPopups();
    void InitStarSkeleton();
    void RefreshInfo();
    void InitPeriphery();
    void InitDailyTask();
    void InitGarden();
    void InitPass();
    void HandleDigging();
    void HandleSevenDaysTask();
    void HandleRacingDuel(bool click);
    void SetDiggingRedDot(int count);
    void ShowLeaveButtons();
    void RefreshTimes();

    void EffectFlyStep();
    void NumChangeEffect();
    void GrantPoints();
    // The chain, awaited step by step, or every step not yet started at once.
    engine::Task<void> HandlePeripheryAni(int opening);
    void HandlePeriperipheryAniSync();
    engine::Task<void> RunStep(Step step, int opening);
    engine::Task<void> HandleDailyTask(int opening);
    engine::Task<void> HandleGarden(int opening);
    engine::Task<void> HandlePass(std::pair<int, int> pair, int opening);
    engine::Task<void> HandleDiggingAni(int opening);
    void PlayResultAni(int opening);
    void DiggingTipAni();
    // Pushes a straight flight onto the button and waits for its landing, at most FlightWaitSeconds; a flight
    // that never lands is logged and the step goes on.
    engine::Task<void> Fly(int opening, const char* stepName, int item, int count, float interval,
                           const engine::Ref<engine::RectTransform>& button);
    engine::Task<void> BarTo(int opening, const engine::Ref<PeripheralBtn>& button, float start, float max, float end);
    engine::Task<bool> WaitWhile(int opening, const std::function<bool()>& waiting, float seconds);
    engine::Task<void> WatchEvent(int opening, const char* eventName, std::function<bool()> came,
                                  std::function<void()> raise);
    engine::Task<void> FillBar(int opening);
    engine::Task<void> HomeAsync(int opening);
    engine::Task<void> RacingDuelLoop(engine::CancellationToken token);
    void Punch(const engine::Ref<engine::RectTransform>& target, float seconds);
    // Commits whatever gain this opening has not committed yet.
    void CommitMissingGains();
    bool IsCurrent(int opening) const { return opening == m_Opening && m_Open; }
    engine::appfw::EventHandler Handler();
    void OnEvent(std::any sender, engine::appfw::GameEventArgs& e);

    bool paused = false;
    bool mPiggyBankFormPaused = false;
    bool haveClickSkip = false;
    std::array<bool, StepCount> stepStarted{};
    std::array<bool, StepCount> stepFinished{};
    bool haveForcePopup = false;
    bool pointsGranted = false;
    bool passCommitted = false;
    bool dailyCommitted = false;
    bool seedsCommitted = false;
    bool chainStarted = false;
    bool sliderShown = false;
    bool barFilled = false;
    float timeUpdateTimer = 0.0f;
    std::vector<int> forcedPopups;
    std::optional<engine::CancellationTokenSource> _updateRacingDuelTimeToken;
    engine::tween::SequencePtr m_StarSequence;
    engine::tween::SequencePtr m_SliderReveal;
    int m_Opening = 0;
    int m_LevelPoints = 0;
    bool m_Open = false;
};
