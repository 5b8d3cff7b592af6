/*
 * Covers small helpers around game objects, ordered maps, text lists, callbacks and child lookup.
 * Activation is checked both through the object's own flag and through the enable and disable
 * hooks that a counting component receives. The other helpers are checked by their results,
 * including what they do with missing objects, missing keys, empty entries and null callbacks.
 */
#include "framework/core/VexaEngineExtension.h"

#include "engine/base/Exception.h"
#include "engine/testing/World.h"
#include "framework/core/VexaControlUtils.h"
#include "framework/core/VexaUIComponent.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Ref;

namespace {

// Counts hook calls. Hooks follow the effective state of the object, so a change of its own flag
// under an inactive parent leaves both counters alone.
class HookCounter : public engine::Component {
public:
    int Enables = 0;
    int Disables = 0;

protected:
    void OnEnable() override { ++Enables; }
    void OnDisable() override { ++Disables; }
};

// Starting flags of parent and child, the value to set, and the child's own flag and hook counts
// expected afterwards.
struct ActiveCase {
    const char* Name;
    bool ParentActive;
    bool OwnBefore;
    bool Set;
    bool OwnAfter;
    int Enables;
    int Disables;
};

class VexaEngineExtensionTrySetActive : public ::testing::TestWithParam<ActiveCase> {
protected:
    engine::testing::World world;
};

TEST_P(VexaEngineExtensionTrySetActive, ChangesOnlyADifferentOwnFlag) {
    const ActiveCase& c = GetParam();
    const Ref<GameObject> parent = GameObject::Create("Parent");
    const Ref<GameObject> child = GameObject::Create("Child", parent->transform());
    const Ref<HookCounter> hooks = child->AddComponent<HookCounter>();
    child->SetActive(c.OwnBefore);
    parent->SetActive(c.ParentActive);
    // Adding the component and setting the flags can already run hooks, so the counters start from
    // zero right before the call under test.
    hooks->Enables = hooks->Disables = 0;

    VexaEngineExtension::TrySetActive(child, c.Set);

    EXPECT_EQ(child->activeSelf(), c.OwnAfter);
    EXPECT_EQ(hooks->Enables, c.Enables);
    EXPECT_EQ(hooks->Disables, c.Disables);
}

// In the last row the own flag does change from false to true, yet no hook is counted, because the
// hidden parent keeps the child inactive.
INSTANTIATE_TEST_SUITE_P(Cases, VexaEngineExtensionTrySetActive,
                         ::testing::Values(ActiveCase{"ShowHidden", true, false, true, true, 1, 0},
                                           ActiveCase{"HideShown", true, true, false, false, 0, 1},
                                           ActiveCase{"ShowShown", true, true, true, true, 0, 0},
                                           ActiveCase{"HideHidden", true, false, false, false, 0, 0},
                                           // Under an inactive parent only the own flag counts.
                                           ActiveCase{"ShowUnderHiddenParent", false, true, true, true, 0, 0},
                                           ActiveCase{"HideUnderHiddenParent", false, true, false, false, 0, 0},
                                           ActiveCase{"ShowHiddenUnderHiddenParent", false, false, true, true, 0, 0}),
                         [](const ::testing::TestParamInfo<ActiveCase>& info) { return std::string(info.param.Name); });

TEST(VexaEngineExtension, TrySetActiveLeavesAMissingObjectAlone) {
    engine::testing::World world;
    const Ref<GameObject> gone = GameObject::Create("Gone");
    // The reference itself is still set while its object is destroyed, which is a different case
    // from the plain nullptr passed below. Both must be ignored without an error in the log.
    engine::Object::DestroyImmediate(gone);

    VexaEngineExtension::TrySetActive(gone, false);
    VexaEngineExtension::TrySetActive(nullptr, true);

    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST(VexaEngineExtension, AddExtAccumulatesPerKeyInInsertionOrder) {
    engine::OrderedMap<int, int> ints;
    // A missing key starts with the given amount and a known key is added to: key 7 gets 2 and
    // then 5, which makes 7. The key order is that of the first insertion, 7 before 3, not a
    // sorted one.
    VexaEngineExtension::AddExt(ints, 7, 2);
    VexaEngineExtension::AddExt(ints, 3, 1);
    VexaEngineExtension::AddExt(ints, 7, 5);
    EXPECT_EQ(ints.Keys(), (std::vector<int>{7, 3}));
    EXPECT_EQ(ints[7], 7);
    EXPECT_EQ(ints[3], 1);

    engine::OrderedMap<int, float> floats;
    VexaEngineExtension::AddExt(floats, 1, 0.5f);
    VexaEngineExtension::AddExt(floats, 1, 0.25f);
    EXPECT_FLOAT_EQ(floats[1], 0.75f);

    engine::OrderedMap<int, double> doubles;
    VexaEngineExtension::AddExt(doubles, 1, 1.5);
    EXPECT_DOUBLE_EQ(doubles[1], 1.5);
}

TEST(VexaControlUtils, GetStrListDropsEmptyEntries) {
    // Neighbouring, leading and trailing commas produce no entries, but spaces are kept: " x , y"
    // yields " x " and " y", untrimmed.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"a,,b,", {"a", "b"}}, {"", {}}, {",,", {}}, {"one", {"one"}}, {" x , y", {" x ", " y"}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(VexaControlUtils::GetStrList(text), expected) << text;
}

TEST(VexaControlUtils, BoolCallbackCallsTheChosenCallback) {
    std::vector<std::string> calls;
    const auto yes = [&] { calls.push_back("true"); };
    const auto no = [&] { calls.push_back("false"); };
    VexaControlUtils::BoolCallback(true, yes, no);
    VexaControlUtils::BoolCallback(false, yes, no);
    // The other callback may be missing.
    VexaControlUtils::BoolCallback(true, yes, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"true", "false", "true"}));
    // A missing callback only matters when it is the chosen one; here false selects the null
    // callback and the call throws.
    EXPECT_THROW(VexaControlUtils::BoolCallback(false, yes, nullptr), engine::NullReferenceException);
}

TEST(VexaUIComponent, FindComponentFollowsTheChildPath) {
    engine::testing::World world;
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<GameObject> panel = GameObject::Create("Panel", root->transform());
    const Ref<GameObject> icon = GameObject::Create("Icon", panel->transform());
    const Ref<HookCounter> counter = icon->AddComponent<HookCounter>();

    // The path starts below the given transform, so "Root" itself is not part of it.
    EXPECT_EQ(VexaUIComponent::FindComponent<HookCounter>(root->transform(), "Panel/Icon"), counter);
    // The panel exists but carries no counter. The one on its child "Icon" must not be found, as
    // only the object at the end of the path is looked at.
    EXPECT_FALSE(VexaUIComponent::FindComponent<HookCounter>(root->transform(), "Panel"));
    EXPECT_FALSE(VexaUIComponent::FindComponent<HookCounter>(root->transform(), "Panel/Missing"));
    EXPECT_FALSE(VexaUIComponent::FindComponent<HookCounter>(nullptr, "Panel"));
}

} // namespace
