/*
 * Runs named procedures as the states of a state machine that the framework updates once per world
 * step. Recording procedures write their hooks into a shared journal, and the tests compare that
 * journal to pin the order of init, enter, update, leave and destroy. Procedures and the entrance
 * are set up first; the machine starts on the first step, after which no more can be added. The
 * later tests use the state machine and its owning component directly.
 */
#include "engine/appfw/ProcedureComponent.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FsmComponent.h"
#include "engine/base/Exception.h"
#include "engine/base/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::appfw::Fsm;
using engine::appfw::ProcedureBase;
using engine::appfw::ProcedureComponent;

// Writes every hook it runs as "name.hook" into a shared journal; changes to `next` on the update numbered
// `changeOnUpdate` (1 = its first update after entering).
class Recorder : public ProcedureBase {
public:
    Recorder(std::string name, std::vector<std::string>& journal) : m_Name(std::move(name)), m_Journal(journal) {}

    void OnInit(Fsm&) override { m_Journal.push_back(m_Name + ".init"); }
    void OnEnter(Fsm&) override {
        // Counting restarts at each entry, so changeOnUpdate is relative to the latest one.
        m_Updates = 0;
        m_Journal.push_back(m_Name + ".enter");
    }
    void OnUpdate(Fsm& fsm, float, float) override {
        m_Journal.push_back(m_Name + ".update");
        // The count advances just while next is set, because && skips the increment when next is
        // empty. With changeOnUpdate 2, the first update counts 1 and stays, and the second counts
        // 2 and changes state.
        if (!next.empty() && ++m_Updates == changeOnUpdate)
            ChangeState(fsm, next);
    }
    void OnLeave(Fsm&, bool isShutdown) override {
        m_Journal.push_back(m_Name + (isShutdown ? ".leave(shutdown)" : ".leave"));
    }
    void OnDestroy(Fsm&) override { m_Journal.push_back(m_Name + ".destroy"); }

    std::string next;
    int changeOnUpdate = 1;

private:
    std::string m_Name;
    // A reference, so the journal must outlive the recorder, including the hooks run at shutdown.
    std::vector<std::string>& m_Journal;
    int m_Updates = 0;
};

// First and Second add no behaviour. They exist as separate types because a machine refuses two
// states of one type and GetProcedure looks a procedure up by type.
class First : public Recorder {
    using Recorder::Recorder;
};
class Second : public Recorder {
    using Recorder::Recorder;
};

class ProcedureComponentTest : public ::testing::Test {
protected:
    ProcedureComponentTest() {
        procedures = std::make_shared<ProcedureComponent>();
        first = std::make_shared<First>("first", journal);
        second = std::make_shared<Second>("second", journal);
        procedures->AddProcedure("First", first);
        procedures->AddProcedure("Second", second);
        procedures->SetEntranceProcedure("First");
        // The members are built before this body runs, so the world already exists when the
        // component is registered.
        engine::appfw::Framework::Register(procedures);
    }

    // Before the world: shutting the world down still writes to it.
    std::vector<std::string> journal;
    engine::testing::World world;
    std::shared_ptr<ProcedureComponent> procedures;
    std::shared_ptr<First> first;
    std::shared_ptr<Second> second;
};

TEST_F(ProcedureComponentTest, TheEntranceIsEnteredOnTheFirstUpdateAndUpdatedFromTheNext) {
    EXPECT_FALSE(procedures->IsRunning());
    world.Step();
    // Both procedures are initialised in the order they were added, though just the entrance is
    // entered, and no update follows in that step.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.init", "second.init", "first.enter"}));
    EXPECT_EQ(procedures->CurrentProcedureName(), "First");
    EXPECT_EQ(procedures->CurrentProcedure(), first);

    world.Step();
    EXPECT_EQ(journal.back(), "first.update");
}

TEST_F(ProcedureComponentTest, AChangeLeavesThenEntersInTheSameUpdate) {
    first->next = "Second";
    // Step one enters, step two is update 1 and step three is update 2, which makes the change.
    first->changeOnUpdate = 2;
    world.Step();
    world.Step();
    EXPECT_EQ(procedures->CurrentProcedureName(), "First");
    world.Step();
    EXPECT_EQ(procedures->CurrentProcedureName(), "Second");
    // The last three entries end with second.enter, so the new procedure gets no update in the
    // step that entered it.
    const std::vector<std::string> tail(journal.end() - 3, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"first.update", "first.leave", "second.enter"}));
    EXPECT_EQ(procedures->GetProcedure<Second>(), second);
}

TEST_F(ProcedureComponentTest, TimeInAProcedureIsScaledTime) {
    world.Step(0.5f);
    engine::Time::SetTimeScale(0.5f);
    world.Step(1.0f);
    world.Step(1.0f);
    // The 0.5 seconds of the entering step do not count; the two later steps give 1.0 * 0.5 each,
    // together 1.0.
    EXPECT_FLOAT_EQ(procedures->CurrentProcedureTime(), 1.0f);
}

TEST_F(ProcedureComponentTest, ShutdownLeavesWithTheFlagAndDestroysEveryProcedure) {
    world.Step();
    // Drops the init and enter entries so that the comparison covers the shutdown alone.
    journal.clear();
    engine::appfw::Framework::Shutdown(engine::appfw::ShutdownType::Quit);
    // Second was never entered, so it is destroyed without a leave.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.leave(shutdown)", "first.destroy", "second.destroy"}));
}

TEST_F(ProcedureComponentTest, AnUnknownEntranceIsLoggedAndNothingRuns) {
    // Replacing the entrance after registration still takes effect, because the name is resolved
    // on the first update.
    procedures->SetEntranceProcedure("Missing");
    world.Step();
    world.Step();
    EXPECT_FALSE(procedures->IsRunning());
    EXPECT_TRUE(world.Logs().Contains("Entrance procedure 'Missing' is invalid."));
    // An empty journal shows that not even the init hooks ran.
    EXPECT_EQ(journal, std::vector<std::string>{});
}

TEST_F(ProcedureComponentTest, ProceduresCanNotBeAddedOnceTheMachineRuns) {
    world.Step();
    EXPECT_THROW(procedures->AddProcedure("Late", std::make_shared<First>("late", journal)),
                 engine::InvalidOperationException);
}

// The constructor refuses a repeated name even with different types, a repeated type even with
// different names, and an empty list. The remaining calls check the order of use: Start once with
// a known name, and ChangeState after that.
TEST(Fsm, RefusesRepeatedStatesAndUnknownNames) {
    std::vector<std::string> journal;
    EXPECT_THROW(
        Fsm("twice", {{"A", std::make_shared<First>("a", journal)}, {"A", std::make_shared<Second>("b", journal)}}),
        engine::InvalidOperationException);
    EXPECT_THROW(
        Fsm("sameType", {{"A", std::make_shared<First>("a", journal)}, {"B", std::make_shared<First>("b", journal)}}),
        engine::InvalidOperationException);
    EXPECT_THROW(Fsm("empty", {}), engine::InvalidOperationException);

    Fsm fsm("one", {{"A", std::make_shared<First>("a", journal)}});
    EXPECT_THROW(fsm.ChangeState("A"), engine::InvalidOperationException);
    EXPECT_THROW(fsm.Start("B"), engine::InvalidOperationException);
    // Succeeds although Start("B") has just thrown, so a refused start leaves the machine ready to
    // be started.
    fsm.Start("A");
    EXPECT_THROW(fsm.Start("A"), engine::InvalidOperationException);
    EXPECT_THROW(fsm.ChangeState("B"), engine::InvalidOperationException);
}

TEST(Fsm, StatesShareNamedData) {
    std::vector<std::string> journal;
    Fsm fsm("data", {{"A", std::make_shared<First>("a", journal)}});
    fsm.SetData("NextSceneId", 3);
    // GetData answers a pointer that is null for an absent name, hence the fatal check before it
    // is dereferenced.
    ASSERT_NE(fsm.GetData("NextSceneId"), nullptr);
    EXPECT_EQ(std::any_cast<int>(*fsm.GetData("NextSceneId")), 3);
    EXPECT_TRUE(fsm.RemoveData("NextSceneId"));
    EXPECT_EQ(fsm.GetData("NextSceneId"), nullptr);
}

TEST(FsmComponent, UpdatesItsMachinesAndShutsThemDown) {
    // Declared before the world so that it is destroyed after it, as in the fixture above.
    std::vector<std::string> journal;
    engine::testing::World world;
    auto machines = std::make_shared<engine::appfw::FsmComponent>();
    engine::appfw::Framework::Register(machines);
    const auto fsm = machines->CreateFsm("door", {{"A", std::make_shared<First>("a", journal)}});
    // The name alone decides: a different state type does not help, and the first machine stays
    // usable after the refusal.
    EXPECT_THROW(machines->CreateFsm("door", {{"A", std::make_shared<Second>("b", journal)}}),
                 engine::InvalidOperationException);
    fsm->Start("A");
    world.Step();
    EXPECT_EQ(journal.back(), "a.update");
    EXPECT_TRUE(machines->DestroyFsm("door"));
    EXPECT_EQ(journal.back(), "a.destroy");
    EXPECT_FALSE(machines->DestroyFsm("door"));
}

} // namespace
