#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PeripheralBtn.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIFormId.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the two lobbies share (form 100 before pets, form 136 after): the start button on the player's level,
// settings, a button per timed feature with its countdown and red dot, the feature forcings, and the debug panel.
// Each opening may force one popup, tried in a fixed order; a popup forced (or a slot claimed by another screen)
// blocks the rest until the next opening.
class HomeScreenBase : public UGuiForm {
public:
    static constexpr const char* StartBtnPath = "StartBtn";
    static constexpr const char* LevelTxtPath = "StartBtn/Txt";
    static constexpr const char* HardStartPath = "StartBtn/HardStart";
    static constexpr const char* SettingBtnPath = "Top/SettingBtn";
    static constexpr const char* BgImagePath = "BgImage";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* DailyTaskBtnPath = "Left/DailyTaskBtn";
    static constexpr const char* GardenBtnPath = "Left/GardenBtn";
    static constexpr const char* SignBtnPath = "Left/SignBtn";
    static constexpr const char* SignRedPointPath = "Left/SignBtn/ImgRedPoint";
    static constexpr const char* EndlessTreasureBtnPath = "Right/EndlessTreasureBtn";
    static constexpr const char* EndlessTreasureRedPointPath = "Right/EndlessTreasureBtn/ImgRedPoint";
    static constexpr const char* EndlessTreasureTimePath = "Right/EndlessTreasureBtn/ProgressBase/Progress";
    static constexpr const char* SevenDaysTaskBtnPath = "Right/SevenDaysTaskBtn";
    static constexpr const char* SevenDaysTaskTimePath = "Right/SevenDaysTaskBtn/ProgressBase/Progress";
    static constexpr const char* SevenDaysTaskRedPointPath = "Right/SevenDaysTaskBtn/ImgRedPoint";
    static constexpr const char* SevenDaysTaskNumPath = "Right/SevenDaysTaskBtn/ImgRedPoint/Num";
    static constexpr const char* DiggingBtnPath = "Left/DiggingBtn";
    static constexpr const char* DiggingTimePath = "Left/DiggingBtn/ProgressBase/Progress";
    static constexpr const char* DiggingRedPointPath = "Left/DiggingBtn/ImgRedPoint";
    static constexpr const char* DiggingNumPath = "Left/DiggingBtn/ImgRedPoint/Num";
    static constexpr const char* GardenGiftBtnPath = "Left/GardenGiftBtn";
    static constexpr const char* GardenGiftRedPointPath = "Left/GardenGiftBtn/ImgRedPoint";
    static constexpr const char* GardenGiftTimePath = "Left/GardenGiftBtn/ProgressBase/Progress";
    static constexpr const char* RacingDuelBtnPath = "Left/RacingDuelBtn";
    static constexpr const char* RacingDuelProgressBasePath = "Left/RacingDuelBtn/ProgressBase";
    static constexpr const char* RacingDuelTimePath = "Left/RacingDuelBtn/ProgressBase/Progress";
    static constexpr const char* PiggyBankBtnPath = "Right/PiggyBankBtn";
    static constexpr const char* PassBtnPath = "Left/PassBtn";
    static constexpr const char* PassRedDotPath = "Left/PassBtn/RedDot";
    static constexpr const char* PassRedDotNumPath = "Left/PassBtn/RedDot/Num";
    static constexpr const char* RemoteConfigEditorBtnPath = "RemoteConfigEditorBtn";
    static constexpr const char* GMPath = "GM";
    static constexpr const char* GMUserTagPath = "GM/GMUserTag";
    static constexpr const char* GMContentPath = "GM/Scroll View/Viewport/Content/";
    static constexpr int GMTaskBtnCount = 11;
    // Notification ids the screens listen to and push.
    static constexpr int HomeNotification = 7000;
    static constexpr int RacingNotification = 7001;
    static constexpr int GoldNotification = 10000;
    static constexpr int PropNotification = 11000;
    static constexpr int FeatureNotification = 12000;
    static constexpr float MaskFadeSeconds = 1.0f;

    HomeScreenBase() = default;
    HomeScreenBase(const HomeScreenBase& other) = default;

    void OnInit(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;

    // The opening sequence; also after each debug level button.
    virtual void HandleOpen() = 0;

    void OnStartBtnClick();
    void OnClickSettingBtn();
    void OnPassBtnClick();
    void OnRacingDuelBtnClick();

    // "hours:minutes:seconds", hours past two digits when needed; "00:00:00" for 0 or less.
    static std::string FormatHours(std::int64_t seconds);
    // "minutes:seconds", minutes past two digits when needed.
    static std::string FormatMinutes(std::int64_t seconds);

    // Countdown loops running now (each ends at its first pass after its token is cancelled or the form closed).
    int RunningLoops() const { return m_RunningLoops; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    bool haveForcePopup = false;
    float timeUpdateTimer = 0.0f;
    std::shared_ptr<engine::CancellationTokenSource> _updateEndlessTreasureTimeToken;
    std::shared_ptr<engine::CancellationTokenSource> _updateGardenGiftTimeToken;
    std::shared_ptr<engine::CancellationTokenSource> _updateRacingDuelTimeToken;
    std::array<engine::Ref<engine::Button>, GMTaskBtnCount> gmTaskBtns;

    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::GameObject> hardStart;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> mask;
    engine::Ref<PeripheralBtn> dailyTaskBtn;
    engine::Ref<PeripheralBtn> gardenBtn;
    engine::Ref<engine::Button> signBtn;
    engine::Ref<engine::GameObject> signRedPoint;
    engine::Ref<engine::Button> endlessTreasureBtn;
    engine::Ref<engine::GameObject> endlessTreasureRedPoint;
    engine::Ref<engine::Text> endlessTreasureTime;
    engine::Ref<engine::Button> sevenDaysTaskBtn;
    engine::Ref<engine::Text> sevenDaysTaskTime;
    engine::Ref<engine::GameObject> sevenDaysTaskRedPoint;
    engine::Ref<engine::Text> sevenDaysTaskNum;
    engine::Ref<engine::Button> diggingBtn;
    engine::Ref<engine::Text> diggingTime;
    engine::Ref<engine::GameObject> diggingRedPoint;
    engine::Ref<engine::Text> diggingNum;
    engine::Ref<engine::Button> gardenGiftBtn;
    engine::Ref<engine::GameObject> gardenGiftRedPoint;
    engine::Ref<engine::Text> gardenGiftTime;
    engine::Ref<engine::Button> racingDuelBtn;
    engine::Ref<engine::GameObject> racingDuelProgressBase;
    engine::Ref<engine::Text> racingDuelTime;
    engine::Ref<engine::Button> piggyBankBtn;
    engine::Ref<PeripheralBtn> passBtn;
    engine::Ref<engine::GameObject> passRedDot;
    engine::Ref<engine::Text> passRedDotNum;
    engine::Ref<engine::Button> remoteConfigEditorBtn;
    engine::Ref<engine::GameObject> gm;
    engine::Ref<engine::Text> gmUserTag;

protected:
    // The form's name in its logs.
    virtual const char* FormName() const = 0;
    // Notifications of other ids than 7000 and 12000, and 7000 keys the shared part does not know.
    virtual void OnOtherEvent(int id, const std::string& key, std::any userData);
    virtual void OnHomeEvent(const std::string& key, std::any userData);

    // Subscribes the handler to the ids (a subscription already present is not doubled).
    void Subscribe(std::initializer_list<int> ids);
    void Unsubscribe(std::initializer_list<int> ids);

    // Shows the mask and fades it out over a second, closing the loading form at once; or hides it.
    void StartMask(bool fade);

    void SetHardVisual();
    void SetLevelText();
    void InitPeriphery();
    void InitDailyTask();
    void InitGarden();
    void InitPiggyBank();
    void InitPass();
    void HandleEndlessTreasure();
    void HandleSevenDaysTask();
    void HandleDigging();
    void HandleGardenGift();
    void HandleRacingDuel();
    void SetDiggingRedPoint();
    void SetSignRedPoint();
    void SetEndlessTreasureRedPoint();
    void SetGardenGiftRedPoint();
    void UpdatePassTime();
    void UpdateSevenDaysTaskTime();
    void UpdateDiggingTime();
    void UpdateEndlessTreasureTime();
    // False once the countdown has ended the gift's display: its loop stops then.
    bool UpdateGardenGiftTime();
    // False once the duel is not begun: its loop stops then.
    bool UpdateRacingDuelTime();
    void ShowDebugPanel(bool setEditorButton);
    // The daily track's state at its progress against its next milestone.
    static PeripheralState DailyTaskState(int progress, int max);
    // True once per whole second of real time accumulated in timeUpdateTimer (the rest is kept).
    bool TickSecond(float realElapseSeconds);

    // Cancels the held source, then holds a new one and returns its token.
    static engine::CancellationToken Replace(std::shared_ptr<engine::CancellationTokenSource>& held);
    static void Cancel(std::shared_ptr<engine::CancellationTokenSource>& held);
    void CancelLoops();
    // Runs pass once a second until the token is cancelled, the form is closed or pass answers false.
    engine::Task<void> CountdownLoop(engine::CancellationToken token, bool (HomeScreenBase::*pass)());
    bool EndlessTreasurePass() {
        UpdateEndlessTreasureTime();
        return true;
    }

    // Binds a debug button under GMContentPath when the layout has it; the action runs while the form lives.
    engine::Ref<engine::Button> BindDebugButton(const std::string& name, std::function<void(HomeScreenBase&)> action);
    void AddLevels(int delta);
    void SetLevelType(const char* letter);

    // Opens a form by id; a form without a row logs and opens nothing.
    static void Open(UIFormId id, std::any userData = {});
    // A popup is forced only when its screen exists.
    static bool CanForce(UIFormId id);
    static void PushLater(int id, const char* key, std::any userData = {});
    static std::string Localized(const std::string& key);
    static std::string Localized(const std::string& key, int arg);
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
    template <class T> static void SetShown(const engine::Ref<T>& component, bool shown) {
        if (component)
            SetShown(component->gameObject(), shown);
    }
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    engine::Ref<engine::GameObject> FindObject(const char* path) const;

    engine::tween::TweenPtr m_MaskFade;

private:
    engine::appfw::EventHandler NotificationHandler();
    void OnEvent(std::any sender, engine::appfw::GameEventArgs& e);
    void OnFeatureEvent(const std::string& key);
    void WireDebugButtons();

    int m_RunningLoops = 0;
};
