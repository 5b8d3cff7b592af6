/*
 * Checks how Object::Instantiate copies a tree: names, active state, placement, component settings
 * and references between objects. The fixture builds its panel as a template, whose objects stay
 * out of the running scene, so their recorders write nothing. A copy's recorders write to the same
 * event list, which is how the tests see the hooks a copy receives. Linker reports its references
 * through VisitReferences, so that those pointing into the template can be redirected to the copy.
 */
#include "SceneTestSupport.h"

#include <optional>

using namespace engine;
using scene_test::Events;
using scene_test::Recorder;

namespace {

// Holds references of every kind the remapping handles.
class Linker : public Behaviour {
public:
    Ref<GameObject> Target;
    Ref<Recorder> Peer;
    std::vector<Ref<Transform>> Items;
    int Value = 0;
    std::string TargetSeenInAwake;

    // Hands over the reference fields so that copying can put the copy's counterpart in their
    // place. Value is not a reference: it is not visited here and is still copied.
    void VisitReferences(ReferenceVisitor& visit) override {
        visit("Target", Target);
        visit("Peer", Peer);
        visit("Items", Items);
    }

protected:
    // Notes whether Target was already set when Awake ran, so a test can check that references are
    // in place before the hooks of the copy.
    void Awake() override { TargetSeenInAwake = Target ? Target->name() : "null"; }
};

class Uncopyable : public Behaviour {
public:
    // Declaring the copy constructor below, even as deleted, suppresses the implicit default
    // constructor, which AddComponent without arguments needs.
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

class InstantiateTest : public scene_test::SceneTest {
protected:
    // Panel -> Title, Panel -> List -> Row
    InstantiateTest() {
        panel = GameObject::CreateTemplate("Panel");
        // Objects made below a template become part of it, so Row is a template object too,
        // although only Panel is created as one.
        title = Make("Title", panel);
        list = Make("List", panel);
        row = Make("Row", list);
        panel->AddComponent<Recorder>("Panel", events);
        row->AddComponent<Recorder>("Row", events);
    }

    Ref<GameObject> panel, title, list, row;
};

TEST_F(InstantiateTest, TheCopyIsNamedAfterTheTemplateWithTheCloneSuffix) {
    Ref<GameObject> copy = Object::Instantiate(panel);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    // The suffix "(Clone)" has seven characters.
    EXPECT_EQ(copy->name().size() - panel->name().size(), 7u);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Title");
    // The suffix is added without regard to one already there, so a copy of a copy carries it
    // twice.
    EXPECT_EQ(Object::Instantiate(copy)->name(), "Panel(Clone)(Clone)");
}

// ActiveSelf is the copy's own flag, while ActiveInHierarchy also depends on the parent. An active
// template under an inactive parent gives true and false, and no hooks run.
struct InstanceActiveCase {
    const char* Name;
    bool TemplateActive;
    // Null: no parent; otherwise whether the parent is active.
    std::optional<bool> ParentActive;
    bool ActiveSelf;
    bool ActiveInHierarchy;
    Events Hooks;
};

class InstantiateActiveTable : public InstantiateTest, public ::testing::WithParamInterface<InstanceActiveCase> {};

TEST_P(InstantiateActiveTable, TheCopyKeepsTheTemplatesActiveFlag) {
    const InstanceActiveCase& param = GetParam();
    panel->SetActive(param.TemplateActive);
    Ref<GameObject> parent;
    // Tests whether a value is present, not what it is: an optional holding false still means that
    // there is a parent, an inactive one.
    if (param.ParentActive) {
        parent = Make("Parent");
        parent->SetActive(*param.ParentActive);
    }
    events->clear();

    Ref<GameObject> copy = Object::Instantiate(panel, parent ? parent->transform() : nullptr);

    EXPECT_EQ(copy->activeSelf(), param.ActiveSelf);
    EXPECT_EQ(copy->activeInHierarchy(), param.ActiveInHierarchy);
    EXPECT_EQ(*events, param.Hooks);
}

// Hooks go object by object from the top: Panel gets both Awake and OnEnable before Row gets its
// Awake. An inactive copy gets none.
INSTANTIATE_TEST_SUITE_P(Cases, InstantiateActiveTable,
                         ::testing::Values(InstanceActiveCase{"ActiveAtTheTop",
                                                      true,
                                                      std::nullopt,
                                                      true,
                                                      true,
                                                      {"Panel.Awake", "Panel.OnEnable", "Row.Awake", "Row.OnEnable"}},
                                           InstanceActiveCase{"InactiveAtTheTop", false, std::nullopt, false, false, {}},
                                           InstanceActiveCase{"ActiveUnderAnActiveParent",
                                                      true,
                                                      true,
                                                      true,
                                                      true,
                                                      {"Panel.Awake", "Panel.OnEnable", "Row.Awake", "Row.OnEnable"}},
                                           InstanceActiveCase{"ActiveUnderAnInactiveParent", true, false, true, false, {}},
                                           InstanceActiveCase{"InactiveUnderAnActiveParent", false, true, false, false, {}}),
                         [](const ::testing::TestParamInfo<InstanceActiveCase>& info) { return std::string(info.param.Name); });

TEST_F(InstantiateTest, TheCopyGoesUnderTheParentAsItsLastChildOrAtTheTopOfTheScene) {
    Ref<GameObject> parent = Make("Parent");
    Make("Existing", parent);

    Ref<GameObject> underParent = Object::Instantiate(panel, parent->transform());
    Ref<GameObject> atTop = Object::Instantiate(panel);

    EXPECT_TRUE(underParent->transform()->parent() == parent->transform());
    // Existing holds index 0, so the copy comes after it at 1.
    EXPECT_EQ(underParent->transform()->GetSiblingIndex(), 1);
    EXPECT_FALSE(atTop->transform()->parent());
    // The copy of a template is an ordinary scene object, which is why it shows up among the
    // scene's top-level objects.
    EXPECT_FALSE(atTop->IsTemplate());
    EXPECT_TRUE(Scene::GetRootGameObjects().back() == atTop);
}

TEST_F(InstantiateTest, UnderAParentLocalValuesStayUnlessTheWorldPositionIsKept) {
    panel->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    Ref<GameObject> parent = Make("Parent");
    parent->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});

    // The template's local values are used as they are. The parent sits at 100 with scale 2, so
    // local x 10 becomes 100 + 10 * 2 = 120 in the world.
    Ref<GameObject> local = Object::Instantiate(panel, parent->transform(), false);
    // Here the world values are kept and the local ones must make up for the parent: x becomes (10
    // - 100) / 2 = -45 and the scale on x and y becomes 0.5, which gives world x 10 and scale 1.
    Ref<GameObject> world = Object::Instantiate(panel, parent->transform(), true);

    EXPECT_EQ(local->transform()->localPosition(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(local->transform()->position(), Vector3(120.0f, 0.0f, 0.0f));
    EXPECT_EQ(world->transform()->position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(world->transform()->lossyScale(), Vector3::one());
}

TEST_F(InstantiateTest, AtAGivenPositionAndRotation) {
    Ref<GameObject> copy = Object::Instantiate(panel, Vector3(3.0f, 4.0f, 0.0f), Quaternion::Euler(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(copy->transform()->position(), Vector3(3.0f, 4.0f, 0.0f));
    // The angle passes through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(copy->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, TheWholeTreeIsCopiedWithEveryComponentAndItsSettings) {
    panel->SetLayer(5);
    panel->SetTag("Form");
    title->SetActive(false);
    row->GetComponent<Recorder>()->Label = "Row";
    row->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});

    Ref<GameObject> copy = Object::Instantiate(panel);

    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "Form");
    Ref<Transform> copiedRow = copy->transform()->Find("List/Row");
    ASSERT_TRUE(copiedRow);
    // The same path leads to a different object, so the values checked next belong to the copy and
    // not to the template's Row.
    EXPECT_FALSE(copiedRow == row->transform());
    EXPECT_EQ(copiedRow->localScale(), Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(copiedRow->GetComponent<Recorder>()->Label, "Row");
    EXPECT_FALSE(copy->transform()->Find("Title")->gameObject()->activeSelf());
    // Title is switched off, and template objects such as Row do not count as active in the
    // hierarchy, so inactive objects must be included for the counts to cover both trees.
    EXPECT_EQ(copy->GetComponentsInChildren<Component>(true).size(),
              panel->GetComponentsInChildren<Component>(true).size());
    EXPECT_NE(copy->GetInstanceID(), panel->GetInstanceID());
}

TEST_F(InstantiateTest, ReferencesIntoTheTemplatePointAtTheCopyAndOthersStay) {
    Ref<GameObject> outside = Make("Outside");
    Ref<Linker> linker = panel->AddComponent<Linker>();
    linker->Target = row;
    linker->Peer = row->GetComponent<Recorder>();
    // One reference into the template, one to an object outside it and one null: the first is
    // redirected, the second kept, and the third stays null in its place.
    linker->Items = {title->transform(), outside->transform(), nullptr};
    linker->Value = 7;

    Ref<GameObject> copy = Object::Instantiate(panel);
    Ref<Linker> copied = copy->GetComponent<Linker>();
    Ref<GameObject> copiedRow = copy->transform()->Find("List/Row")->gameObject();

    EXPECT_TRUE(copied->Target == copiedRow);
    EXPECT_TRUE(copied->Peer == copiedRow->GetComponent<Recorder>());
    ASSERT_EQ(copied->Items.size(), 3u);
    EXPECT_TRUE(copied->Items[0] == copy->transform()->Find("Title"));
    EXPECT_TRUE(copied->Items[1] == outside->transform());
    EXPECT_FALSE(copied->Items[2]);
    EXPECT_EQ(copied->Value, 7);
    EXPECT_EQ(copied->TargetSeenInAwake, "Row");
    // Redirecting changes the copy alone; the template's own reference must stay, or later copies
    // would point into an earlier one.
    EXPECT_TRUE(linker->Target == row);
}

// Passing a component copies the object it is on and returns the matching component of the copy.
// The name "Row(Clone)" shows that the copy starts at Row and not at the top of the template.
TEST_F(InstantiateTest, InstantiatingAComponentGivesTheCopysCounterpart) {
    Ref<Recorder> recorder = row->GetComponent<Recorder>();
    Ref<Recorder> copy = Object::Instantiate(recorder);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == recorder);
    EXPECT_EQ(copy->gameObject()->name(), "Row(Clone)");
}

TEST_F(InstantiateTest, TemplateObjectsGetNoHooksAndAreNotFound) {
    Step();
    EXPECT_TRUE(events->empty());
    EXPECT_TRUE(panel->IsTemplate());
    EXPECT_TRUE(row->IsTemplate());
    EXPECT_FALSE(row->activeInHierarchy());
    // Neither the full path nor the bare name reaches a template object, so a global lookup can't
    // return one by mistake for its copy.
    EXPECT_FALSE(GameObject::Find("Panel/List/Row"));
    EXPECT_FALSE(GameObject::Find("Row"));
}

// The failure is confined to the one component: the copy is still made, and Row keeps its
// Recorder.
TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsLeftOutAndLogged) {
    row->AddComponent<Uncopyable>();
    Ref<GameObject> copy = Object::Instantiate(panel);
    Ref<Transform> copiedRow = copy->transform()->Find("List/Row");
    EXPECT_FALSE(copiedRow->GetComponent<Uncopyable>());
    EXPECT_TRUE(copiedRow->GetComponent<Recorder>());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "left out"));
}

// Covers the object and the component form, which log one error apiece, hence the count of 2.
TEST_F(InstantiateTest, ANullTemplateIsLoggedAndGivesNull) {
    EXPECT_FALSE(Object::Instantiate(Ref<GameObject>()));
    EXPECT_FALSE(Object::Instantiate(Ref<Recorder>()));
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "null"), 2u);
}

} // namespace
