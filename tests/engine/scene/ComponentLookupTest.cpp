/*
 * Builds a small tree of four objects and checks how component lookups move through it: down to
 * children, up to parents, and on the object itself. The fixture attaches labelled markers, so a
 * label tells a test which object a lookup stopped at. The downward search runs as a table over
 * active and inactive objects, while single tests cover disabled behaviours, derived types,
 * get-or-add and the swap of a plain transform for a rect transform. A test that needs a marker on
 * Root or A adds it itself.
 */
#include "SceneTestSupport.h"

using namespace engine;
using scene_test::Recorder;

namespace {

class Marker : public Behaviour {
public:
    Marker() = default;
    explicit Marker(std::string label) : Label(std::move(label)) {}
    std::string Label;
};

// Gives lookups for the base type a derived match to return; the inherited constructors let it
// take a label too.
class SpecialMarker : public Marker {
public:
    using Marker::Marker;
};

// Root -> A -> A1, Root -> B; a marker labelled by the object's name on A1 and B, none on Root or A.
class ComponentLookupTest : public scene_test::SceneTest {
protected:
    // The order of creation matters: A is made before B and so is the first sibling, which is why
    // A1 comes ahead of B in the expected lists.
    ComponentLookupTest() {
        root = Make("Root");
        a = Make("A", root);
        a1 = Make("A1", a);
        b = Make("B", root);
        a1->AddComponent<Marker>("A1");
        b->AddComponent<Marker>("B");
    }

    // A name that is none of the first three resolves to B, so names in the case table must be
    // spelled exactly as here.
    Ref<GameObject> ByName(const std::string& name) const {
        return name == "Root" ? root : name == "A" ? a : name == "A1" ? a1 : b;
    }

    Ref<GameObject> root, a, a1, b;
};

// First and All describe the single and the list lookup for the same state of the tree, so one
// case checks that both agree.
struct ChildrenCase {
    const char* Name;
    std::vector<std::string> Inactive;
    bool IncludeInactive;
    // Empty: nothing found.
    std::string First;
    std::vector<std::string> All;
};

class InChildrenTable : public ComponentLookupTest, public ::testing::WithParamInterface<ChildrenCase> {};

TEST_P(InChildrenTable, SearchesDepthFirstAndSkipsInactiveObjectsUnlessAsked) {
    // Objects are switched off before either lookup runs. Switching off A also hides A1, whose own
    // flag stays on, so with {"A"} both lookups give just B.
    for (const std::string& name : GetParam().Inactive)
        ByName(name)->SetActive(false);

    Ref<Marker> first = root->GetComponentInChildren<Marker>(GetParam().IncludeInactive);
    std::vector<std::string> all;
    for (const Ref<Marker>& marker : root->GetComponentsInChildren<Marker>(GetParam().IncludeInactive))
        all.push_back(marker->Label);

    // A null result is turned into an empty string, so the nothing-found case compares equal to an
    // empty First without dereferencing null.
    EXPECT_EQ(first ? first->Label : std::string(), GetParam().First);
    EXPECT_EQ(all, GetParam().All);
}

// Two states are run with the flag off and on. With Root inactive the plain search gives nothing,
// although A and B were not switched off themselves; with the flag the full order A1, B comes
// back.
INSTANTIATE_TEST_SUITE_P(Cases, InChildrenTable,
                         ::testing::Values(ChildrenCase{"AllActive", {}, false, "A1", {"A1", "B"}},
                                           ChildrenCase{"InactiveParentHidesItsSubtree", {"A"}, false, "B", {"B"}},
                                           ChildrenCase{"InactiveIncluded", {"A"}, true, "A1", {"A1", "B"}},
                                           ChildrenCase{"InactiveLeaf", {"B"}, false, "A1", {"A1"}},
                                           ChildrenCase{"InactiveRootFindsNothing", {"Root"}, false, "", {}},
                                           ChildrenCase{"InactiveRootIncluded", {"Root"}, true, "A1", {"A1", "B"}}),
                         [](const ::testing::TestParamInfo<ChildrenCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(ComponentLookupTest, ADisabledBehaviourIsStillFound) {
    // Disabling touches the behaviour and leaves its object active. The search filters by the
    // object's activity, so the marker still matches.
    a1->GetComponent<Marker>()->SetEnabled(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->Label, "A1");
}

TEST_F(ComponentLookupTest, TheObjectItselfComesFirst) {
    // This marker is added after those on A1 and B, so the result shows that position in the tree
    // decides, not the order of adding.
    root->AddComponent<Marker>("Root");
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->Label, "Root");
}

TEST_F(ComponentLookupTest, InParentSearchesUpwardOverActiveObjectsUnlessAsked) {
    root->AddComponent<Marker>("Root");
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->Label, "A1");
    // A has no marker of its own, so the search moves on to Root; A1 below it is not considered.
    EXPECT_EQ(a->GetComponentInParent<Marker>()->Label, "Root");
    // An inactive starting object is passed over, but the search goes on: A1 is skipped, A has no
    // marker, and Root answers.
    a1->SetActive(false);
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->Label, "Root");
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->Label, "A1");
    // Switching off Root makes A inactive in the hierarchy as well, so nothing on the way up
    // qualifies without the flag.
    root->SetActive(false);
    EXPECT_FALSE(a->GetComponentInParent<Marker>());
    EXPECT_EQ(a->GetComponentInParent<Marker>(true)->Label, "Root");
}

TEST_F(ComponentLookupTest, LookupsMatchDerivedTypesInTheOrderAdded) {
    b->AddComponent<SpecialMarker>("Special");
    std::vector<std::string> labels;
    for (const Ref<Marker>& marker : b->GetComponents<Marker>())
        labels.push_back(marker->Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"B", "Special"}));
    EXPECT_EQ(b->GetComponent<SpecialMarker>()->Label, "Special");
    EXPECT_FALSE(a->GetComponent<Marker>());
    EXPECT_TRUE(b->GetComponent<Transform>() == b->transform());
    // The three are the transform the object already had, the Marker from the fixture and the
    // SpecialMarker added here.
    EXPECT_EQ(b->GetAllComponents().size(), 3u);
}

TEST_F(ComponentLookupTest, GetOrAddAddsOnlyWhenMissing) {
    Ref<Marker> existing = b->GetOrAddComponent<Marker>();
    EXPECT_EQ(existing->Label, "B");
    // The marker added here is default constructed. The next call must return this same one, which
    // keeps the count at 1.
    Ref<Marker> added = a->GetOrAddComponent<Marker>();
    EXPECT_TRUE(added);
    EXPECT_TRUE(a->GetOrAddComponent<Marker>() == added);
    EXPECT_EQ(a->GetComponents<Marker>().size(), 1u);
}

TEST_F(ComponentLookupTest, ComponentsReachTheirObjectAndItsLookups) {
    Ref<Marker> marker = a1->GetComponent<Marker>();
    EXPECT_TRUE(marker->gameObject() == a1);
    EXPECT_TRUE(marker->transform() == a1->transform());
    EXPECT_EQ(marker->name(), "A1");
    // The upward search begins at the component's own object, so it gives A1's transform and not
    // A's.
    EXPECT_TRUE(marker->GetComponentInParent<Transform>() == a1->transform());
}

TEST_F(ComponentLookupTest, AddingARectTransformReplacesThePlainOneInPlace) {
    a->transform()->SetLocalPosition({5.0f, 6.0f, 7.0f});
    a->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // Kept across the swap to show that the old transform is destroyed: this reference reads as
    // null afterwards, so code must fetch the transform again.
    Ref<Transform> plain = a->transform();

    Ref<RectTransform> rect = a->AddComponent<RectTransform>();

    EXPECT_FALSE(plain);
    EXPECT_TRUE(a->transform() == rect);
    EXPECT_TRUE(rect->parent() == root->transform());
    // A stays the first child of Root. Appending the new transform instead would place it after B,
    // at index 1.
    EXPECT_EQ(rect->GetSiblingIndex(), 0);
    ASSERT_EQ(rect->childCount(), 1);
    EXPECT_TRUE(rect->GetChild(0) == a1->transform());
    EXPECT_TRUE(a1->transform()->parent() == rect);
    EXPECT_EQ(rect->localPosition(), Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(rect->localScale(), Vector3(2.0f, 2.0f, 1.0f));
    // Once a rect transform is in place, asking for either transform type returns the existing
    // one, so references to it stay valid.
    EXPECT_TRUE(a->AddComponent<RectTransform>() == rect);
    EXPECT_TRUE(a->AddComponent<Transform>() == rect);
}

TEST_F(ComponentLookupTest, AComponentAddedToAnActiveObjectWakesAtOnce) {
    auto events = std::make_shared<scene_test::Events>();
    a->AddComponent<Recorder>("A", events);
    // Both hooks have run by the time AddComponent returns, without a Step.
    EXPECT_EQ(*events, (scene_test::Events{"A.Awake", "A.OnEnable"}));
}

} // namespace
