/*
 * Checks the links between parent and child transforms: lookup by path, sibling order,
 * reparenting, and the refusal of bad moves and indices. Two tables share one case type to
 * contrast Transform::Find, which starts below a given transform and also reaches inactive
 * objects, with GameObject::Find, which searches the scene and passes over inactive ones. The
 * remaining tests change the order or the parent and then read back the names, since these show
 * both membership and order.
 */
#include "SceneTestSupport.h"

#include "engine/base/Exception.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// Builtin -> UI -> UICamera, Builtin -> UI -> "UI Form Instances", Builtin -> Hidden (inactive) -> Deep
class HierarchyTest : public scene_test::SceneTest {
protected:
    HierarchyTest() {
        builtin = Make("Builtin");
        ui = Make("UI", builtin);
        camera = Make("UICamera", ui);
        forms = Make("UI Form Instances", ui);
        hidden = Make("Hidden", builtin);
        deep = Make("Deep", hidden);
        // Deep keeps its own active flag and is inactive through its parent, which lets the global
        // table test both kinds of inactivity.
        hidden->SetActive(false);
    }

    // Lists the direct children in sibling order; deeper descendants do not appear.
    static std::vector<std::string> Names(const Ref<Transform>& parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->childCount(); ++i)
            names.push_back(parent->GetChild(i)->name());
        return names;
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& root : Scene::GetRootGameObjects())
            names.push_back(root->name());
        return names;
    }

    Ref<GameObject> builtin, ui, camera, forms, hidden, deep;
};

// Expected is the name of the object found, not its path, so "UI/UICamera" pairs with "UICamera".
struct FindCase {
    const char* Path;
    // Empty: not found.
    const char* Expected;
};

class TransformFindTable : public HierarchyTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(TransformFindTable, FindsTheDescendantAtARelativePath) {
    Ref<Transform> found = builtin->transform()->Find(GetParam().Path);
    // The cases mark a failed lookup with an empty string, which is told apart here by its first
    // character.
    if (*GetParam().Expected == '\0') {
        EXPECT_FALSE(found);
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name(), GetParam().Expected);
    }
}

// Paths are relative to Builtin, so "" gives Builtin itself and "Builtin/UI" gives nothing. A bare
// name matches direct children: "UICamera" sits one level deeper and is not found. A path must
// match to its end, so "UI/UICamera/More" fails although its first two parts exist.
INSTANTIATE_TEST_SUITE_P(Paths, TransformFindTable,
                         ::testing::Values(FindCase{"", "Builtin"}, FindCase{"UI", "UI"},
                                           FindCase{"UI/UICamera", "UICamera"},
                                           FindCase{"UI/UI Form Instances", "UI Form Instances"},
                                           FindCase{"Hidden/Deep", "Deep"}, FindCase{"UICamera", ""},
                                           FindCase{"UI/Missing", ""}, FindCase{"Builtin/UI", ""},
                                           FindCase{"UI/UICamera/More", ""}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.Path, info.index); });

class GlobalFindTable : public HierarchyTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(GlobalFindTable, FindsAnActiveObjectByFullPathOrName) {
    Ref<GameObject> found = GameObject::Find(GetParam().Path);
    if (*GetParam().Expected == '\0') {
        EXPECT_FALSE(found);
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name(), GetParam().Expected);
    }
}

// A path with several parts must start at a top-level object, with or without the leading slash,
// so "UI/UICamera" fails. A bare name matches at any depth, so "UICamera" succeeds. Hidden and
// Deep are missed because they are inactive, and an empty string finds nothing, unlike in the
// table above.
INSTANTIATE_TEST_SUITE_P(Paths, GlobalFindTable,
                         ::testing::Values(FindCase{"Builtin/UI/UICamera", "UICamera"},
                                           FindCase{"/Builtin/UI/UI Form Instances", "UI Form Instances"},
                                           FindCase{"Builtin", "Builtin"}, FindCase{"UICamera", "UICamera"},
                                           FindCase{"UI/UICamera", ""}, FindCase{"Builtin/Hidden", ""},
                                           FindCase{"Deep", ""}, FindCase{"", ""}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.Path, info.index); });

// The search commits to the first child with a matching name and does not go back. "UI/Only"
// therefore fails: the first UI has no such child, although the second one does.
TEST_F(HierarchyTest, TheFirstChildOfANameWins) {
    Ref<GameObject> second = Make("UI", builtin);
    Make("Only", second);
    EXPECT_TRUE(builtin->transform()->Find("UI") == ui->transform());
    EXPECT_FALSE(builtin->transform()->Find("UI/Only"));
}

struct SiblingCase {
    const char* Name;
    // Applied to child "C" of P with children A, B, C, D.
    std::function<void(Transform&)> Move;
    std::vector<std::string> Expected;
};

class SiblingTable : public scene_test::SceneTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingTable, ReordersTheChildren) {
    Ref<GameObject> parent = Make("P");
    for (const char* name : {"A", "B", "C", "D"})
        Make(name, parent);
    // C starts at index 2, the place the expected orders are worked out from.
    GetParam().Move(*parent->transform()->Find("C"));
    std::vector<std::string> names;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        names.push_back(parent->transform()->GetChild(i)->name());
    EXPECT_EQ(names, GetParam().Expected);
    // Checks the siblings that C displaced too. Moving C to index 1 must also shift B to 2, or the
    // index a child reports would no longer match its position.
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        EXPECT_EQ(parent->transform()->GetChild(i)->GetSiblingIndex(), i);
}

// The index given is the place C ends up in: 1 turns A, B, C, D into A, C, B, D. Values out of
// range are clamped, so -5 acts as 0 and 99 as the last place, 3.
INSTANTIATE_TEST_SUITE_P(
    Moves, SiblingTable,
    ::testing::Values(SiblingCase{"First", [](Transform& t) { t.SetAsFirstSibling(); }, {"C", "A", "B", "D"}},
                      SiblingCase{"Last", [](Transform& t) { t.SetAsLastSibling(); }, {"A", "B", "D", "C"}},
                      SiblingCase{"ToOne", [](Transform& t) { t.SetSiblingIndex(1); }, {"A", "C", "B", "D"}},
                      SiblingCase{"OwnPlace", [](Transform& t) { t.SetSiblingIndex(2); }, {"A", "B", "C", "D"}},
                      SiblingCase{"BelowZeroClamps", [](Transform& t) { t.SetSiblingIndex(-5); }, {"C", "A", "B", "D"}},
                      SiblingCase{
                          "PastTheEndClamps", [](Transform& t) { t.SetSiblingIndex(99); }, {"A", "B", "D", "C"}}),
    [](const ::testing::TestParamInfo<SiblingCase>& info) { return std::string(info.param.Name); });

TEST_F(HierarchyTest, TopLevelObjectsHaveSiblingIndicesToo) {
    Make("Second");
    Make("Third");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Builtin", "Second", "Third"}));
    // Top-level objects have no parent, yet they are ordered among themselves; the last of three
    // has index 2.
    builtin->transform()->SetAsLastSibling();
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Second", "Third", "Builtin"}));
    EXPECT_EQ(builtin->transform()->GetSiblingIndex(), 2);
}

TEST_F(HierarchyTest, ReparentingAppendsAndLeavesTheOldParent) {
    camera->transform()->SetParent(builtin->transform());
    EXPECT_EQ(Names(ui->transform()), (std::vector<std::string>{"UI Form Instances"}));
    // The moved object goes to the end, after the inactive Hidden, which still counts as a child.
    EXPECT_EQ(Names(builtin->transform()), (std::vector<std::string>{"UI", "Hidden", "UICamera"}));
    EXPECT_TRUE(camera->transform()->root() == builtin->transform());

    // A null parent makes the object a top-level one, placed after those already there.
    camera->transform()->SetParent(nullptr);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Builtin", "UICamera"}));
}

// Deep lies below Builtin, and UI is given itself as parent. Either move would create a loop in
// which walking up the parents never ends, so both are refused with one logged error and the old
// links stay.
TEST_F(HierarchyTest, AnObjectCannotBecomeAChildOfItsOwnTree) {
    builtin->transform()->SetParent(deep->transform());
    ui->transform()->SetParent(ui->transform());
    EXPECT_FALSE(builtin->transform()->parent());
    EXPECT_TRUE(ui->transform()->parent() == builtin->transform());
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "can not become a child"), 2u);
}

TEST_F(HierarchyTest, GetChildOutsideTheChildrenThrows) {
    // UI has two children, so 0 and 1 are valid and 2 is the first index past the end.
    EXPECT_THROW(ui->transform()->GetChild(2), ArgumentOutOfRangeException);
    EXPECT_THROW(ui->transform()->GetChild(-1), ArgumentOutOfRangeException);
}

TEST_F(HierarchyTest, InstanceIdsAreUniqueAndStable) {
    const int id = camera->GetInstanceID();
    camera->transform()->SetParent(nullptr);
    camera->SetName("Renamed");
    EXPECT_EQ(camera->GetInstanceID(), id);
    // The transform has an id of its own, so an object's id can't stand in for that of its
    // transform.
    EXPECT_NE(camera->transform()->GetInstanceID(), id);
    EXPECT_NE(ui->GetInstanceID(), id);
}

} // namespace
