/*
 * Drives the event component through its public calls and compares what handlers wrote with an
 * expected order. The fixture registers one component with the framework inside a test world, so
 * `world.Step()` delivers queued records while `FireNow` delivers within the call. Screens and
 * lambdas append to one shared journal, which makes both the set of handlers called and their
 * order visible. Args come from the reference pool, and several tests read the pool's unused count
 * to show that a record was released however its dispatch ended.
 */
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace engine::appfw;

class TestArgs : public GameEventArgs {
public:
    int Id() const override { return m_Id; }
    void Clear() override {
        m_Id = 0;
        Text.clear();
    }
    // Refills a pooled instance, so the result may be an object that carried an earlier record.
    // Each field has to be set here.
    static std::shared_ptr<TestArgs> Create(int id, std::string text) {
        auto e = ReferencePool::Acquire<TestArgs>();
        e->m_Id = id;
        e->Text = std::move(text);
        return e;
    }
    int m_Id = 0;
    std::string Text;
};

// A subscriber with member handlers, identified as delegates by (object, method).
class Screen {
public:
    explicit Screen(std::string name, std::vector<std::string>& journal) : Name(std::move(name)), m_Journal(journal) {}
    void OnEvent(std::any, GameEventArgs& e) { m_Journal.push_back(Name + ":" + static_cast<TestArgs&>(e).Text); }
    // Builds a new delegate on each call. Subscribe, Check and Unsubscribe can each be given their
    // own copy, because the copies compare equal.
    EventHandler Handler() { return EventHandler(this, &Screen::OnEvent); }
    std::string Name;

private:
    // Held by reference, so the vector must outlive the screen.
    std::vector<std::string>& m_Journal;
};

class EventComponentTest : public ::testing::Test {
protected:
    EventComponentTest()
        : events(std::make_shared<EventComponent>()), a("a", journal), b("b", journal), c("c", journal) {
        Framework::Register(events);
    }

    // Declared first so that it outlives everything else of the fixture.
    engine::testing::World world;
    // The test keeps its own reference, so the component can still be queried after a shutdown has
    // emptied the framework's registry.
    std::shared_ptr<EventComponent> events;
    // Stands before the screens that refer to it, so it is built before them and destroyed after
    // them.
    std::vector<std::string> journal;
    Screen a, b, c;
};

TEST_F(EventComponentTest, FireWaitsForTheNextUpdateAndKeepsFiringOrder) {
    events->Subscribe(7000, a.Handler());
    events->Fire(std::any(), TestArgs::Create(7000, "first"));
    events->Fire(std::any(), TestArgs::Create(7000, "second"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(events->EventCount(), 2u);
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:first", "a:second"}));
    EXPECT_EQ(events->EventCount(), 0u);
}

TEST_F(EventComponentTest, FireNowDispatchesInsideTheCall) {
    events->Subscribe(7000, a.Handler());
    events->FireNow(std::any(), TestArgs::Create(7000, "now"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:now"}));
}

TEST_F(EventComponentTest, EveryHandlerOfTheIdRunsInSubscriptionOrderWithTheSender) {
    events->Subscribe(7000, b.Handler());
    events->Subscribe(7000, a.Handler());
    // Subscribed to another id, so any "c:" entry in the journal would mean that ids are mixed up.
    events->Subscribe(7001, c.Handler());
    std::any seen;
    events->Subscribe(7000, EventHandler([&](std::any sender, GameEventArgs&) { seen = sender; }));
    // Passed as a std::string, not a literal: std::any would store a literal as `const char*`, and
    // the any_cast below would throw.
    events->FireNow(std::string("sender"), TestArgs::Create(7000, "x"));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:x", "a:x"}));
    EXPECT_EQ(std::any_cast<std::string>(seen), "sender");
}

TEST_F(EventComponentTest, DispatchedArgsGoBackToThePoolCleared) {
    TestArgs* held = nullptr;
    events->Subscribe(7000, EventHandler([&](std::any, GameEventArgs& e) { held = &static_cast<TestArgs&>(e); }));
    // Keeps a reference past the dispatch, so the object can be inspected after its release. The
    // release does not wait for this reference to go away.
    auto args = TestArgs::Create(7000, "payload");
    events->Fire(std::any(), args);
    world.Step();
    ASSERT_EQ(held, args.get());
    EXPECT_EQ(args->Id(), 0);
    EXPECT_TRUE(args->Text.empty());
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().UnusedReferenceCount, 1u);
    // The next acquire hands out the very same object, which proves that it was pooled and not
    // merely cleared.
    EXPECT_EQ(TestArgs::Create(7000, "again").get(), args.get());
}

TEST_F(EventComponentTest, ArgsOfAnIdWithoutHandlersAreDroppedAndReleased) {
    events->FireNow(std::any(), TestArgs::Create(12345, "nobody"));
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().UnusedReferenceCount, 1u);
}

TEST_F(EventComponentTest, TheDefaultHandlerGetsRecordsNobodyHandles) {
    // The default handler only sees ids without a subscriber: 7000 goes to screen a alone, 42 has
    // none and lands here.
    events->SetDefaultHandler(
        EventHandler([&](std::any, GameEventArgs& e) { journal.push_back("default:" + std::to_string(e.Id())); }));
    events->Subscribe(7000, a.Handler());
    events->FireNow(std::any(), TestArgs::Create(7000, "handled"));
    events->FireNow(std::any(), TestArgs::Create(42, "unhandled"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:handled", "default:42"}));
}

// The queue holds first and second. Handling first appends chained behind second, and the same
// Step goes on until the queue is empty, so one Step yields all three entries.
TEST_F(EventComponentTest, RecordsFiredDuringDispatchAreHandledInTheSamePassAfterTheCurrentOne) {
    events->Subscribe(7000, EventHandler([&](std::any, GameEventArgs& e) {
                          const std::string text = static_cast<TestArgs&>(e).Text;
                          journal.push_back("h:" + text);
                          // Only the first record fires another one. Without this test each
                          // chained record would queue a further one and the pass would not end.
                          if (text == "first")
                              events->Fire(std::any(), TestArgs::Create(7000, "chained"));
                      }));
    events->Fire(std::any(), TestArgs::Create(7000, "first"));
    events->Fire(std::any(), TestArgs::Create(7000, "second"));
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"h:first", "h:second", "h:chained"}));
}

TEST_F(EventComponentTest, DuplicateSubscribeAndMissingUnsubscribeAreRefused) {
    events->Subscribe(7000, a.Handler());
    EXPECT_TRUE(events->Check(7000, a.Handler()));
    EXPECT_FALSE(events->Check(7001, a.Handler()));
    // A second subscription is refused by an exception and leaves the count at 1, so one
    // Unsubscribe is enough to remove the handler.
    EXPECT_THROW(events->Subscribe(7000, a.Handler()), engine::InvalidOperationException);
    EXPECT_EQ(events->Count(7000), 1u);
    events->Unsubscribe(7000, a.Handler());
    EXPECT_THROW(events->Unsubscribe(7000, a.Handler()), engine::InvalidOperationException);
    EXPECT_EQ(events->Count(7000), 0u);
    EXPECT_THROW(events->Subscribe(7000, EventHandler()), engine::ArgumentNullException);
}

// Unsubscribing during a dispatch: who of a, b, c (subscribed in that order) is called for one record, and for
// the record after it, when the handler of `actor` removes the handler of `target` while it runs.
struct RemovalCase {
    const char* name;
    char actor;
    char target;
    // Journal after both records, so it shows who was skipped in the running dispatch and who is
    // missing from the next one.
    std::vector<std::string> expected;
};

class EventRemovalDuringDispatch : public EventComponentTest, public ::testing::WithParamInterface<RemovalCase> {
protected:
    // Keyed by the screen, so that a fresh delegate with the same key removes it.
    EventHandler KeyedHandler(Screen* screen) {
        // Copied and then captured by value, because the handler runs after this function has
        // returned.
        const RemovalCase row = GetParam();
        return EventHandler(
            [this, screen, row](std::any sender, GameEventArgs& e) {
                // Written before the removal, so a handler that removes itself still appears for
                // the record it is handling.
                screen->OnEvent(sender, e);
                // On the second record the actor may run again with its target already gone.
                // Unsubscribe throws for a missing handler, so Check has to come first.
                if (screen->Name[0] == row.actor && events->Check(7000, KeyOnly(ScreenOf(row.target)))) {
                    events->Unsubscribe(7000, KeyOnly(ScreenOf(row.target)));
                }
            },
            static_cast<const void*>(screen));
    }
    // The body is never meant to run. Only the key counts, since a delegate with the same key
    // equals the subscribed one.
    static EventHandler KeyOnly(Screen* screen) {
        return EventHandler([](std::any, GameEventArgs&) {}, static_cast<const void*>(screen));
    }
    Screen* ScreenOf(char name) { return name == 'a' ? &a : name == 'b' ? &b : &c; }
};

// Whatever the pair of actor and target, exactly one of the three handlers is gone after two
// records, hence the count of 2.
TEST_P(EventRemovalDuringDispatch, TheWalkGoesOnWithTheHandlerThatFollows) {
    for (Screen* screen : {&a, &b, &c})
        events->Subscribe(7000, KeyedHandler(screen));
    events->FireNow(std::any(), TestArgs::Create(7000, "1"));
    events->FireNow(std::any(), TestArgs::Create(7000, "2"));
    EXPECT_EQ(journal, GetParam().expected);
    EXPECT_EQ(events->Count(7000), 2u);
}

// In FirstRemovesTheNext, a runs for record 1 and removes b, so the walk goes on with c: a:1, c:1,
// then a:2, c:2. In MiddleRemovesTheFirst, a has already run when b removes it, so a:1 stays and
// only a:2 is missing; the walk must not skip c either.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventRemovalDuringDispatch,
    ::testing::Values(RemovalCase{"FirstRemovesItself", 'a', 'a', {"a:1", "b:1", "c:1", "b:2", "c:2"}},
                      RemovalCase{"FirstRemovesTheNext", 'a', 'b', {"a:1", "c:1", "a:2", "c:2"}},
                      RemovalCase{"FirstRemovesTheLast", 'a', 'c', {"a:1", "b:1", "a:2", "b:2"}},
                      RemovalCase{"MiddleRemovesTheFirst", 'b', 'a', {"a:1", "b:1", "c:1", "b:2", "c:2"}},
                      RemovalCase{"LastRemovesItself", 'c', 'c', {"a:1", "b:1", "c:1", "a:2", "b:2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventComponentTest, HandlersSubscribedDuringDispatchStartWithTheNextRecord) {
    bool added = false;
    events->Subscribe(7000, EventHandler([&](std::any, GameEventArgs&) {
                          journal.push_back("adder");
                          // The adder runs for both records, and subscribing the same handler
                          // twice throws, so it subscribes only once.
                          if (!added) {
                              added = true;
                              events->Subscribe(7000, a.Handler());
                          }
                      }));
    events->FireNow(std::any(), TestArgs::Create(7000, "1"));
    events->FireNow(std::any(), TestArgs::Create(7000, "2"));
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "adder", "a:2"}));
}

TEST_F(EventComponentTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    events->Subscribe(7000, EventHandler([](std::any, GameEventArgs&) { throw std::runtime_error("handler broke"); }));
    events->Subscribe(7000, a.Handler());
    events->Fire(std::any(), TestArgs::Create(7000, "x"));
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:x"}));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "handler broke"));
    // The args are released even though one of their handlers threw.
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().UnusedReferenceCount, 1u);
}

TEST_F(EventComponentTest, ShutdownReleasesQueuedRecordsWithoutDispatching) {
    events->Subscribe(7000, a.Handler());
    events->Fire(std::any(), TestArgs::Create(7000, "never"));
    Framework::Shutdown(ShutdownType::None);
    // A frame after the shutdown shows that the queued record was dropped and not merely delayed.
    world.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(events->EventHandlerCount(), 0u);
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().UnusedReferenceCount, 1u);
}

// The first handler shuts down while record 1 is being dispatched. Screen a is not called for that
// record any more, and record 2 leaves the queue undelivered. Both args still reach the pool,
// hence the 2.
TEST_F(EventComponentTest, AHandlerThatShutsTheFrameworkDownEndsTheDispatch) {
    events->Subscribe(7000, EventHandler([](std::any, GameEventArgs&) { Framework::Shutdown(ShutdownType::Quit); }));
    events->Subscribe(7000, a.Handler());
    events->Fire(std::any(), TestArgs::Create(7000, "1"));
    events->Fire(std::any(), TestArgs::Create(7000, "2"));
    world.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(events->EventCount(), 0u);
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().UnusedReferenceCount, 2u);
}

TEST_F(EventComponentTest, RecordsFiredOnAnotherThreadAreDispatchedOnTheNextUpdate) {
    events->Subscribe(7000, a.Handler());
    auto args = TestArgs::Create(7000, "threaded");
    std::thread sender([&] { events->Fire(std::any(), args); });
    // After the join, Fire has certainly returned. The journal is still empty, so the sending
    // thread only queued the record and ran no handler itself.
    sender.join();
    EXPECT_TRUE(journal.empty());
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:threaded"}));
}

TEST_F(EventComponentTest, AHandlerBoundToAGoneObjectIsSkipped) {
    auto screen = std::make_shared<Screen>("gone", journal);
    events->Subscribe(7000, EventHandler(screen, &Screen::OnEvent));
    events->Subscribe(7000, a.Handler());
    // Drops the test's only owner. The delegate was built from the shared_ptr but must not keep
    // the screen alive, otherwise "gone:x" would appear in the journal.
    screen.reset();
    events->FireNow(std::any(), TestArgs::Create(7000, "x"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:x"}));
}

} // namespace
