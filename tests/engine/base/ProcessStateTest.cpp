/*
 * Checks the registry of reset callbacks that returns process-wide state to its starting point.
 * Callbacks are registered directly, once per flag, or through ResetOnFirstUse; ResetProcessState
 * then runs and forgets them, and RegisteredResetCount shows how many are waiting.
 */
#include "engine/base/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Counters {
    std::vector<std::string> Names;
    int Hits = 0;
};

// Resetting on both sides gives each test an empty registry, so the exact counts hold whatever ran
// before.
class ProcessState : public ::testing::Test {
protected:
    ProcessState() { engine::ResetProcessState(); }
    ~ProcessState() override { engine::ResetProcessState(); }
};

TEST_F(ProcessState, ResetsRunNewestFirstOnceAndAreForgotten) {
    std::vector<std::string> order;
    engine::RegisterReset([&] { order.push_back("first made"); });
    engine::RegisterReset([&] { order.push_back("made inside it"); });
    EXPECT_EQ(engine::RegisteredResetCount(), 2);
    engine::ResetProcessState();
    EXPECT_EQ(order, (std::vector<std::string>{"made inside it", "first made"}));
    EXPECT_EQ(engine::RegisteredResetCount(), 0);
    engine::ResetProcessState();
    EXPECT_EQ(order.size(), 2u);
}

// A callback registered while a reset is running waits for the next one, so the running pass does
// not grow.
TEST_F(ProcessState, StateMadeDuringAResetRegistersForTheNextOne) {
    static int later = 0;
    later = 0;
    engine::RegisterReset([] { engine::RegisterReset([] { ++later; }); });
    engine::ResetProcessState();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(engine::RegisteredResetCount(), 1);
    engine::ResetProcessState();
    EXPECT_EQ(later, 1);
}

TEST_F(ProcessState, RegisterOnceAddsOneResetUntilItHasRun) {
    // Static because the last registration is still pending when the test body ends and runs in
    // the fixture's destructor, after locals are gone.
    static bool registered = false;
    static int resets = 0;
    resets = 0;
    for (int i = 0; i < 3; ++i)
        engine::RegisterResetOnce(registered, [] { ++resets; });
    EXPECT_EQ(engine::RegisteredResetCount(), 1);
    engine::ResetProcessState();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(registered);
    engine::RegisterResetOnce(registered, [] { ++resets; });
    EXPECT_EQ(engine::RegisteredResetCount(), 1);
}

// The second run proves that the reset restored the contents and that first use registers again.
TEST_F(ProcessState, StateMadeOnFirstUseComesBackFreshAfterEachReset) {
    for (int run = 0; run < 2; ++run) {
        Counters& state = engine::ResetOnFirstUse<Counters>();
        EXPECT_EQ(state.Hits, 0) << "run " << run;
        EXPECT_TRUE(state.Names.empty()) << "run " << run;
        state.Hits = 3;
        state.Names.push_back("kept until the reset");
        EXPECT_EQ(&engine::ResetOnFirstUse<Counters>(), &state) << "one object for the process";
        EXPECT_EQ(engine::RegisteredResetCount(), 1);
        engine::ResetProcessState();
    }
}

} // namespace
