/*
 * Exercises notifications that carry a text type and an optional payload over numbered channels. A
 * handler is added for a channel, Push queues a notification until the next world step, and
 * PushNow runs the handlers before it returns. The argument objects come from a pool and are wiped
 * after dispatch, so the listener copies what it needs while it is being called. Most cases need
 * the game entry to be started first; the last fixture leaves that out to see what happens without
 * it.
 */
#include "framework/core/VexaNotification.h"

#include "TestGameEntry.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/base/LogCapture.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaEventArgs.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::appfw::EventHandler;
using engine::appfw::GameEventArgs;

// A screen that records the event types it sees on its channel.
struct Listener {
    void OnNotification(std::any, GameEventArgs& e) {
        // The reference cast throws std::bad_cast if another kind of args arrives, so a wrong type
        // can not go unnoticed.
        auto& args = dynamic_cast<VexaEventArgs&>(e);
        Seen.push_back(args.EventType().value_or("<null>"));
        // Empty payloads are not stored, so Payloads can be shorter than Seen and the two do not
        // share indexes.
        if (args.UserData().has_value())
            Payloads.push_back(args.UserData());
        // Shares ownership of the args beyond the dispatch, which lets a test look at the same
        // object after it has been cleared.
        Kept.push_back(std::static_pointer_cast<VexaEventArgs>(args.shared_from_this()));
        // The hook runs after the recording, so a push made from it can not disturb the entry for
        // the current notification.
        if (OnSeen)
            OnSeen(args);
    }

    std::vector<std::string> Seen;
    std::vector<std::any> Payloads;
    std::vector<std::shared_ptr<VexaEventArgs>> Kept;
    std::function<void(VexaEventArgs&)> OnSeen;
};

class VexaNotificationTest : public FrameworkWorldTest {
protected:
    void SetUp() override { StartEntry(); }

    // Builds a new handler object on each call. Removing with a second one works because handlers
    // are matched by listener and method, not by the identity of the handler object.
    EventHandler HandlerOf(const std::shared_ptr<Listener>& listener) {
        return EventHandler(listener, &Listener::OnNotification);
    }

    std::shared_ptr<Listener> topBar = std::make_shared<Listener>();
};

constexpr int kGold = Constant::Notification::EventId_RefreshGold;

TEST_F(VexaNotificationTest, PushedNotificationsRunAtTheNextUpdateInOrder) {
    VexaNotification::AddNotification(kGold, HandlerOf(topBar));

    VexaNotification::Push(nullptr, kGold, std::string(Constant::Notification::RefreshGold), std::any());
    VexaNotification::Push(nullptr, kGold, std::string(Constant::Notification::SetGoldEdge), std::any(2.5f));
    EXPECT_TRUE(topBar->Seen.empty());

    world.Step();
    EXPECT_EQ(topBar->Seen, (std::vector<std::string>{"RefreshGold", "SetGoldEdge"}));
    ASSERT_EQ(topBar->Payloads.size(), 1u);
    EXPECT_EQ(std::any_cast<float>(topBar->Payloads[0]), 2.5f);
}

TEST_F(VexaNotificationTest, PushFromAHandlerIsHandledInTheSamePassAfterTheCurrentOne) {
    auto other = std::make_shared<Listener>();
    VexaNotification::AddNotification(kGold, HandlerOf(topBar));
    VexaNotification::AddNotification(kGold, HandlerOf(other));
    // Pushes for the first type only. Without this check the handler would answer its own
    // notification with another one, and the pass would not end.
    topBar->OnSeen = [](VexaEventArgs& args) {
        if (args.EventType() == "RefreshGold")
            VexaNotification::Push(nullptr, kGold, std::string("RecoverToLastEdge"), std::any());
    };

    VexaNotification::Push(nullptr, kGold, std::string("RefreshGold"), std::any());
    world.Step();

    EXPECT_EQ(topBar->Seen, (std::vector<std::string>{"RefreshGold", "RecoverToLastEdge"}));
    // The second listener also sees RefreshGold first: the nested push waits until the current
    // notification has reached both handlers.
    EXPECT_EQ(other->Seen, (std::vector<std::string>{"RefreshGold", "RecoverToLastEdge"}));
}

TEST_F(VexaNotificationTest, SubscribingAndUnsubscribingAreIdempotent) {
    const auto& event = VexaGameEntryBase::Event();
    VexaNotification::AddNotification(kGold, HandlerOf(topBar));
    VexaNotification::AddNotification(kGold, HandlerOf(topBar));
    VexaNotification::SubscribeNotification(kGold, HandlerOf(topBar));
    // Three calls under two method names leave one entry, so a notification would reach the
    // listener once and a single removal is enough.
    EXPECT_EQ(event->Count(kGold), 1u);

    VexaNotification::RemoveNotification(kGold, HandlerOf(topBar));
    EXPECT_EQ(event->Count(kGold), 0u);
    EXPECT_NO_THROW(VexaNotification::RemoveNotification(kGold, HandlerOf(topBar)));
    EXPECT_NO_THROW(VexaNotification::UnsubscribeNotification(kGold, HandlerOf(topBar)));

    VexaNotification::Push(nullptr, kGold, std::string("RefreshGold"), std::any());
    world.Step();
    EXPECT_TRUE(topBar->Seen.empty());
}

TEST_F(VexaNotificationTest, ArgsAreClearedAfterDispatchButThePayloadSurvives) {
    VexaNotification::AddNotification(kGold, HandlerOf(topBar));
    VexaNotification::Push(nullptr, kGold, std::string("SetGoldEdge"), std::any(std::string("edge")));
    world.Step();

    ASSERT_EQ(topBar->Kept.size(), 1u);
    // This is the object the handler was given, now reset to id 0 with no type and no payload. The
    // listener's own copy of the std::any is not affected by the reset.
    const auto& args = topBar->Kept[0];
    EXPECT_EQ(args->Id(), 0);
    EXPECT_FALSE(args->EventType().has_value());
    EXPECT_FALSE(args->UserData().has_value());
    EXPECT_EQ(std::any_cast<std::string>(topBar->Payloads[0]), "edge");
}

TEST_F(VexaNotificationTest, ArgsComeFromTheReferencePool) {
    auto first = VexaEventArgs::Create(kGold, std::string("RefreshGold"), std::any());
    // The address is taken before the move and is used for comparison only, never followed.
    GameEventArgs* firstAddress = first.get();
    // No handler is needed here: firing alone gives the args back to the pool, and the next Create
    // picks up the same object and fills it with new values.
    VexaGameEntryBase::Event()->FireNow(nullptr, std::move(first));

    auto second = VexaEventArgs::Create(7000, std::string("BackHome"), std::any(3));
    EXPECT_EQ(second.get(), firstAddress);
    EXPECT_EQ(second->Id(), 7000);
    EXPECT_EQ(second->EventType(), "BackHome");
    EXPECT_EQ(std::any_cast<int>(second->UserData()), 3);
}

TEST_F(VexaNotificationTest, RestStatusRefillsAClearedRecord) {
    // Built directly instead of through Create, so clearing and refilling are tested without the
    // pool.
    VexaEventArgs args(kGold, std::string("RefreshGold"), std::any(5));
    args.Clear();
    EXPECT_EQ(args.Id(), 0);
    EXPECT_FALSE(args.EventType().has_value());
    EXPECT_FALSE(args.UserData().has_value());

    args.RestStatus(7000, std::string("BackHome"), std::any(3));
    EXPECT_EQ(args.Id(), 7000);
    EXPECT_EQ(args.EventType(), "BackHome");
    EXPECT_EQ(std::any_cast<int>(args.UserData()), 3);
}

TEST_F(VexaNotificationTest, PushNowRunsTheHandlersInsideTheCall) {
    VexaNotification::AddNotification(VexaConstant::Notification::EID_UI_BASE, HandlerOf(topBar));
    VexaNotification::PushNow(nullptr, VexaConstant::Notification::EID_UI_BASE,
                              std::string(VexaConstant::Notification::LANGUAGE), std::any());
    EXPECT_EQ(topBar->Seen, (std::vector<std::string>{"Language"}));
}

TEST_F(VexaNotificationTest, AHandlerOnlyHearsItsOwnChannel) {
    VexaNotification::AddNotification(kGold, HandlerOf(topBar));
    VexaNotification::Push(nullptr, Constant::Notification::EventId_Setting,
                           std::string(Constant::Notification::RefreshShopPetAdbtn), std::any());
    // A missing type is allowed and still delivered; it shows up as "<null>", while the push on
    // the other channel leaves no trace.
    VexaNotification::Push(nullptr, kGold, std::nullopt, std::any());
    world.Step();
    EXPECT_EQ(topBar->Seen, (std::vector<std::string>{"<null>"}));
}

// Does not start the entry in SetUp, so the event slot stays unbound.
class VexaNotificationUnboundTest : public FrameworkWorldTest {};

TEST_F(VexaNotificationUnboundTest, APushBeforeTheEventSlotIsBoundIsDroppedWithAWarning) {
    engine::LogCapture logs;
    EXPECT_NO_THROW(VexaNotification::Push(nullptr, kGold, std::string("RefreshGold"), std::any()));
    EXPECT_NO_THROW(VexaNotification::PushNow(nullptr, kGold, std::string("RefreshGold"), std::any()));
    EXPECT_NO_THROW(VexaNotification::AddNotification(kGold, EventHandler([](std::any, GameEventArgs&) {})));
    EXPECT_EQ(logs.CountContaining(engine::LogLevel::Warning, "not bound"), 3u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "notification 10000 'RefreshGold' is dropped"));
    // The binding is checked before any args are taken from the pool, so a dropped push acquires
    // nothing that would have to be given back.
    EXPECT_EQ(engine::appfw::ReferencePool::GetInfo<VexaEventArgs>().AcquireReferenceCount, 0u);
}

} // namespace
