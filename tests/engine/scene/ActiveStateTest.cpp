/*
 * Checks which enable and disable hooks run, and in what order, when active flags, parents or
 * component flags change in a chain of three objects. Recorders on the objects write each hook to
 * one shared journal. A test arranges its start state, clears the journal and makes a single
 * change, so the journal then holds the hooks of that change alone. A table covers plain flag
 * changes, and separate tests cover moving, changes made from inside a hook, and disabled
 * components.
 */
#include "SceneTestSupport.h"

#include <array>

using namespace engine;
using scene_test::Events;
using scene_test::Recorder;

namespace {

// A -> B -> C, each with a recorder labelled by its name.
class ActiveStateTest : public scene_test::SceneTest {
protected:
    ActiveStateTest() {
        a = Make("A");
        b = Make("B", a);
        c = Make("C", b);
        for (const Ref<GameObject>& object : {a, b, c})
            object->AddComponent<Recorder>(object->name(), events);
        // Hooks may already have run while the objects were built, so each test starts with an
        // empty journal.
        events->clear();
    }

    // Any letter other than A or B yields C.
    Ref<GameObject> ByName(char name) const { return name == 'A' ? a : name == 'B' ? b : c; }

    Ref<GameObject> a, b, c;
};

struct ActiveCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // GoogleTest accepts there.
    const char* Name;
    // Own flags set before the journal starts, then the change under test: object and new flag.
    std::vector<std::pair<char, bool>> Setup;
    char Target;
    bool Active;
    Events Expected;
    // activeInHierarchy of A, B, C afterwards.
    std::array<bool, 3> InHierarchy;
};

class ActiveStateTable : public ActiveStateTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(ActiveStateTable, HooksFollowTheActiveStateInTheHierarchy) {
    const ActiveCase& param = GetParam();
    // Applied in the listed order; the hooks this causes are discarded by the clear that follows.
    for (const auto& [name, active] : param.Setup)
        ByName(name)->SetActive(active);
    events->clear();

    ByName(param.Target)->SetActive(param.Active);

    // The full list is compared, so a surplus hook or a wrong order fails as surely as a missing
    // one.
    EXPECT_EQ(*events, param.Expected);
    EXPECT_EQ(a->activeInHierarchy(), param.InHierarchy[0]);
    EXPECT_EQ(b->activeInHierarchy(), param.InHierarchy[1]);
    EXPECT_EQ(c->activeInHierarchy(), param.InHierarchy[2]);
}

// Hooks run only where the state in the hierarchy really changes. In the third row B is switched
// off, then A; switching A on again gives just A.OnEnable, since B's own flag is still false and
// keeps C inactive with it. Changes to C under an inactive A alter its own flag and run nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveStateTable,
    ::testing::Values(ActiveCase{"DeactivatingTheTopDisablesTheTreeParentsFirst",
                                 {},
                                 'A',
                                 false,
                                 {"A.OnDisable", "B.OnDisable", "C.OnDisable"},
                                 {false, false, false}},
                      ActiveCase{"ReactivatingTheTopEnablesTheTreeParentsFirst",
                                 {{'A', false}},
                                 'A',
                                 true,
                                 {"A.OnEnable", "B.OnEnable", "C.OnEnable"},
                                 {true, true, true}},
                      ActiveCase{"AChildSwitchedOffStaysOffWhenItsParentComesBack",
                                 {{'B', false}, {'A', false}},
                                 'A',
                                 true,
                                 {"A.OnEnable"},
                                 {true, false, false}},
                      ActiveCase{"DeactivatingBelowAnInactiveParentChangesOnlyTheOwnFlag",
                                 {{'A', false}},
                                 'C',
                                 false,
                                 {},
                                 {false, false, false}},
                      ActiveCase{"ActivatingBelowAnInactiveParentRunsNothing",
                                 {{'C', false}, {'A', false}},
                                 'C',
                                 true,
                                 {},
                                 {false, false, false}},
                      ActiveCase{"SettingTheSameFlagAgainRunsNothing", {}, 'B', true, {}, {true, true, true}}),
    [](const ::testing::TestParamInfo<ActiveCase>& info) { return std::string(info.param.Name); });

TEST_F(ActiveStateTest, OwnFlagAndHierarchyStateDiffer) {
    a->SetActive(false);
    // Switching off a parent leaves the child's own flag alone, which is how the child can come
    // back together with the parent.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(ActiveStateTest, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
    Ref<GameObject> off = Make("Off");
    off->SetActive(false);

    // C keeps its own flag set; the inactive new parent alone disables it. The new parent carries
    // no recorder, so it leaves no trace in the journal.
    c->transform()->SetParent(off->transform());
    EXPECT_EQ(*events, (Events{"C.OnDisable"}));
    EXPECT_FALSE(c->activeInHierarchy());

    events->clear();
    c->transform()->SetParent(a->transform());
    EXPECT_EQ(*events, (Events{"C.OnEnable"}));
}

TEST_F(ActiveStateTest, AHookThatDeactivatesItsOwnObjectStopsTheRestOfTheActivation) {
    // Switched off first, so that switching it on below walks down the whole chain.
    a->SetActive(false);
    b->GetComponent<Recorder>()->Action = [this](Recorder&, const std::string& hook) {
        // The check on the hook matters because SetActive(false) raises OnDisable on the same
        // object while this action is still running.
        if (hook == "OnEnable")
            b->SetActive(false);
    };
    events->clear();

    a->SetActive(true);

    // B is off again before the activation gets to C. C was not enabled, so it gets no OnDisable
    // either.
    EXPECT_EQ(*events, (Events{"A.OnEnable", "B.OnEnable", "B.OnDisable"}));
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(ActiveStateTest, DisablingABehaviourAloneRunsItsDisableHookOnly) {
    // Changes the component's flag, not the object's, so B stays active in the hierarchy.
    b->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(*events, (Events{"B.OnDisable"}));
    EXPECT_TRUE(b->activeInHierarchy());

    events->clear();
    a->SetActive(false);
    a->SetActive(true);
    // The disabled recorder on B stays silent both ways, yet C below it still follows A: a
    // component's flag does not hold back the objects underneath.
    EXPECT_EQ(*events, (Events{"A.OnDisable", "C.OnDisable", "A.OnEnable", "C.OnEnable"}));
}

} // namespace
