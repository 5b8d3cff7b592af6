/*
 * Follows how UIModuleCtrl keeps a list of opened forms and sends the matching top-bar row when
 * forms open or close. The fixture listens on the RefreshGold channel and records each
 * notification as a type and a row id, so a test can compare the list and the events with plain
 * values. Notifications are delivered on the next frame and not within the call, which is why the
 * helpers step the world after an open or close. Opens and closes go through UIExtension as in the
 * game; one test calls PushForm directly.
 */
#include "framework/ui/UIModuleCtrl.h"

#include "engine/appfw/EventComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaNotification.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What a top-bar event carried: the row's id, or 0 for no row.
struct TopBarEvent {
    std::string Type;
    int RowId = 0;
    // Lets whole event lists be compared in one expectation.
    bool operator==(const TopBarEvent&) const = default;
};

// googletest prints events through this when a comparison fails, for example "SetTopBarState:111".
std::ostream& operator<<(std::ostream& out, const TopBarEvent& e) {
    return out << e.Type << ":" << e.RowId;
}

// Listens on the top bar's channel as the top bar does.
class UIModuleCtrlTest : public FormWorldTest {
protected:
    // Subscribes before the test body runs, so even the first open is recorded. The handler
    // captures this, so the destructor must take the same handler off again.
    UIModuleCtrlTest() {
        handler = engine::appfw::EventHandler([this](std::any sender, engine::appfw::GameEventArgs& e) {
            auto& args = static_cast<VexaEventArgs&>(e);
            EXPECT_EQ(std::any_cast<std::shared_ptr<UIModuleCtrl>>(sender), UIModuleCtrl::Instance());
            // The pointer form of any_cast gives null for a wrong type, which fails the test. A
            // null row of the right type is valid and means that the form has none; it is recorded
            // as 0.
            const auto* row = std::any_cast<std::shared_ptr<VexaTopBarStateInfo>>(&args.UserData());
            ASSERT_TRUE(row) << "the user data is no top-bar row";
            events.push_back({args.EventType().value_or(""), *row ? (*row)->Id() : 0});
        });
        VexaNotification::AddNotification(Constant::Notification::EventId_RefreshGold, handler);
    }
    ~UIModuleCtrlTest() override {
        VexaNotification::RemoveNotification(Constant::Notification::EventId_RefreshGold, handler);
    }

    // Returns the live list, so a caller sees it as it stands at the moment of the check.
    const std::vector<int>& Stack() const { return UIModuleCtrl::Instance()->mFormsStack; }

    // Opens through the game's operations and delivers what was pushed.
    std::optional<int> OpenAndDeliver(UIFormId id) {
        std::optional<int> serialId = Open(id);
        world.Step();
        return serialId;
    }
    void CloseAndDeliver(UIFormId id) {
        Close(id);
        world.Step();
    }

    engine::appfw::EventHandler handler;
    std::vector<TopBarEvent> events;
};

constexpr const char* kSet = "SetTopBarState";

// ---------------------------------------------------------------------------------------------------------------
// Sequences of opens and closes: the list and the rows sent

enum class ModuleOp { Open, Close };

struct TopBarStep {
    ModuleOp What;
    UIFormId Id;
};

// Stack holds the form ids expected at the end, first listed first, and Events the rows in the
// order sent. HomeForm is 100, ShopForm 111 and SettingForm 104.
struct TopBarCase {
    const char* Name;
    std::vector<TopBarStep> Steps;
    std::vector<int> Stack;
    std::vector<TopBarEvent> Events;
};

// An opened form's own row is sent, even if it isn't last in the list. In
// AListedFormOpenedAgainKeepsItsPlaceAndSendsItsRow, closing HomeForm sends 111 and reopening it
// sends 100, while the list ends as 100, 111.
const TopBarCase kTopBarCases[] = {
    {"OpeningAndClosingAScreenGoesBackToTheScreenBelow",
     {{ModuleOp::Open, UIFormId::HomeForm}, {ModuleOp::Open, UIFormId::ShopForm}, {ModuleOp::Close, UIFormId::ShopForm}},
     {100},
     {{kSet, 100}, {kSet, 111}, {kSet, 100}}},
    {"TheOnlyFormStaysListedAndItsRowIsSentAgain",
     {{ModuleOp::Open, UIFormId::HomeForm}, {ModuleOp::Close, UIFormId::HomeForm}},
     {100},
     {{kSet, 100}, {kSet, 100}}},
    {"AListedFormOpenedAgainKeepsItsPlaceAndSendsItsRow",
     {{ModuleOp::Open, UIFormId::HomeForm},
      {ModuleOp::Open, UIFormId::ShopForm},
      {ModuleOp::Close, UIFormId::HomeForm},
      {ModuleOp::Open, UIFormId::HomeForm}},
     {100, 111},
     {{kSet, 100}, {kSet, 111}, {kSet, 111}, {kSet, 100}}},
    {"AFormWithoutARowSendsNone",
     {{ModuleOp::Open, UIFormId::HomeForm}, {ModuleOp::Open, UIFormId::SettingForm}},
     {100, 104},
     {{kSet, 100}, {kSet, 0}}},
    {"TheMessageDialogNeverChangesTheListButItsCloseSendsTheCurrentRow",
     {{ModuleOp::Open, UIFormId::HomeForm}, {ModuleOp::Open, UIFormId::MsgDialog}, {ModuleOp::Close, UIFormId::MsgDialog}},
     {100},
     {{kSet, 100}, {kSet, 100}}},
    {"ClosingWithAnEmptyListSendsNothing", {{ModuleOp::Open, UIFormId::MsgDialog}, {ModuleOp::Close, UIFormId::MsgDialog}}, {}, {}},
    {"ARefusedThirdGroupOpenLeavesTheTopBarAlone",
     {{ModuleOp::Open, UIFormId::HomeForm}, {ModuleOp::Open, UIFormId::MsgDialog}, {ModuleOp::Open, UIFormId::RatingForm}},
     {100},
     {{kSet, 100}}},
    {"ASingleInstanceFormAlreadyOpenIsStillSent",
     {{ModuleOp::Open, UIFormId::HomeForm}, {ModuleOp::Open, UIFormId::ShopForm}, {ModuleOp::Open, UIFormId::HomeForm}},
     {100, 111},
     {{kSet, 100}, {kSet, 111}, {kSet, 100}}},
};

class UIModuleCtrlSequence : public UIModuleCtrlTest, public ::testing::WithParamInterface<TopBarCase> {};

TEST_P(UIModuleCtrlSequence, KeepsTheListAndSendsTheRows) {
    const TopBarCase& c = GetParam();
    for (const TopBarStep& step : c.Steps) {
        if (step.What == ModuleOp::Open)
            OpenAndDeliver(step.Id);
        else
            CloseAndDeliver(step.Id);
    }
    EXPECT_EQ(Stack(), c.Stack);
    EXPECT_EQ(events, c.Events);
}

INSTANTIATE_TEST_SUITE_P(TopBar, UIModuleCtrlSequence, ::testing::ValuesIn(kTopBarCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------------------------

TEST_F(UIModuleCtrlTest, AFormStillLoadingKeepsItsRowWhenAnotherFormCloses) {
    OpenAndDeliver(UIFormId::HomeForm);
    OpenAndDeliver(UIFormId::SettingForm);
    // Opened directly so that it stays in the loading state while the other form closes.
    ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::ShopForm));
    ASSERT_TRUE(UIExtension::IsLoadingUIForm(ui, UIFormId::ShopForm));
    Close(UIFormId::SettingForm);
    // Closing SettingForm removes 104. ShopForm isn't open yet, but 111 must stay, or its row
    // would be lost before the form appears.
    EXPECT_EQ(Stack(), (std::vector<int>{100, 111}));
    Settle();
    world.Step();
    EXPECT_EQ(events.back(), (TopBarEvent{kSet, 111}));
}

TEST_F(UIModuleCtrlTest, SeveralChangesInOneFrameArriveInOrderTheLastWinning) {
    UIExtension::OpenUIForm(ui, UIFormId::HomeForm);
    UIExtension::OpenUIForm(ui, UIFormId::ShopForm);
    // Both opens have been made, yet nothing arrives until the frame is stepped.
    EXPECT_TRUE(events.empty());
    world.Step();
    EXPECT_EQ(events, (std::vector<TopBarEvent>{{kSet, 100}, {kSet, 111}}));
    // The kept row is that of the later open, matching the last event.
    EXPECT_EQ(UIModuleCtrl::Instance()->info->Id(), 111);
}

TEST_F(UIModuleCtrlTest, TheRowLastSentIsKept) {
    OpenAndDeliver(UIFormId::HomeForm);
    // A reference to the member and not a copy, so it would follow a later change.
    const auto& info = UIModuleCtrl::Instance()->info;
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Gold());
    EXPECT_TRUE(info->ShowAdd());
    EXPECT_FALSE(info->GardenCoin());
    OpenAndDeliver(UIFormId::SettingForm);
    // A form without a row replaces the kept one with null, so the previous form's row doesn't
    // linger.
    EXPECT_FALSE(UIModuleCtrl::Instance()->info);
}

TEST_F(UIModuleCtrlTest, TheTopBarTheDialogAndTheLoadingScreenDoNothingAtAll) {
    // Goes straight to PushForm to show that these ids are ignored there: no listing, no event and
    // no change to the kept row.
    for (UIFormId id : {UIFormId::ReceiveAwardForm, UIFormId::MsgDialog, UIFormId::LoadingForm})
        UIModuleCtrl::Instance()->PushForm(static_cast<int>(id));
    world.Step();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(UIModuleCtrl::Instance()->info);
}

} // namespace
