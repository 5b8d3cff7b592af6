/*
 * Tests turning a JSON layout into a template tree, instantiating that tree and writing it back to
 * JSON. Several tests read one shared layout, find objects by path and compare them with the
 * values in the text. TestPanel plays the part of a game component; it has to be registered before
 * a layout that names it is read, which the fixture's constructor takes care of. The parameterized
 * cases at the end read one broken layout each, and check both the error text and that no object
 * is left over.
 */
#include "engine/appfw/Template.h"
#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/TemplateBindings.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/appfw/TemplateWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::appfw;
using engine::GameObject;
using engine::Ref;

// A game component as forms are: plain values, references set in the layout and a method bound to a button.
class TestPanel : public engine::Behaviour {
public:
    // Declaring the copy constructor below suppresses the implicit default constructor, so it is
    // spelled out too.
    TestPanel() = default;
    TestPanel(const TestPanel& other) = default;

    std::string Title;
    int Count = 0;
    // Not registered as a property, so it stays out of the JSON and only counts calls of
    // OnConfirm.
    int Confirmed = 0;
    // The three fields cover three shapes of reference: a single component, a list and a plain
    // object.
    Ref<engine::Text> m_Title;
    std::vector<Ref<engine::Button>> m_Buttons;
    Ref<GameObject> m_Panel;

    void OnConfirm() { ++Confirmed; }

    // The names given here are the keys a layout uses under "refs". A key that is not visited is
    // an error, as the UnknownField case shows with m_Nothing.
    void VisitReferences(engine::ReferenceVisitor& visit) override {
        visit("m_Title", m_Title);
        visit("m_Buttons", m_Buttons);
        visit("m_Panel", m_Panel);
    }
};

// Links the JSON names to the class: "title" and "count" under "properties", and "OnConfirm" as a
// method an event can call. The layouts below depend on these exact strings.
void RegisterTestPanel() {
    ComponentRegistry::Register<TestPanel>("TestPanel")
        .Property(
            "title", [](const TestPanel& panel) { return panel.Title; },
            [](TestPanel& panel, std::string title) { panel.Title = std::move(title); })
        .Property(
            "count", [](const TestPanel& panel) { return panel.Count; },
            [](TestPanel& panel, int count) { panel.Count = count; })
        .Method("OnConfirm", &TestPanel::OnConfirm);
}

// Paths start with the root's own name, and the part after '#' picks a component on that object.
// The layout holds edge cases on purpose: an unknown property, a null inside a list, an inactive
// object, a disabled button, empty rects, a plain transform beside rects, and a sprite given once
// as a path and once as an atlas entry. Tests index into its components and children by position,
// so a new entry belongs at the end of its list.
constexpr const char* kLayout = R"({
    "name": "Root", "layer": 5,
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [
        {"type": "Canvas", "properties": {"overrideSorting": true, "sortingOrder": 7}},
        {"type": "CanvasGroup", "properties": {"alpha": 0.5, "notAProperty": 1}},
        {"type": "TestPanel", "properties": {"title": "Hello", "count": 3}, "refs": {
            "m_Title": "Root/Panel/Title#Text",
            "m_Buttons": ["Root/Panel/A#Button", null, "Root/Panel/B#Button"],
            "m_Panel": "Root/Panel"}}
    ],
    "children": [
        {"name": "Panel", "rect": {"anchoredPosition": [10, -20], "sizeDelta": [300, 200], "pivot": [0, 1]},
         "children": [
            {"name": "Title", "rect": {}, "components": [
                {"type": "Text", "properties": {"text": "Title", "fontSize": 30, "color": [1, 0, 0]}}]},
            {"name": "A", "rect": {"localScale": [2, 2, 1]}, "components": [
                {"type": "Image", "properties": {"sprite": "Assets/GameMain/UI/Common/a.png", "fillAmount": 0.25}},
                {"type": "Button", "refs": {"m_TargetGraphic": "Root/Panel/A#Image"},
                 "events": {"onClick": [{"target": "Root#TestPanel", "method": "OnConfirm"}]}}]},
            {"name": "B", "active": false, "tag": "Extra", "rect": {}, "components": [
                {"type": "Image", "properties": {"sprite": {"atlas": "Assets/GameMain/UI/Common/Atlas/Common.spriteatlas",
                                                            "sprite": "b"}}},
                {"type": "Button", "enabled": false}]}
        ]},
        {"name": "World", "transform": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]},
         "components": [{"type": "SpriteRenderer", "properties": {"sortingOrder": 4}}]}
    ]
})";

class TemplateTest : public ::testing::Test {
protected:
    // Runs anew for every test, as gtest constructs a fixture for each one.
    TemplateTest() { RegisterTestPanel(); }

    // The name turns up in error messages, which is how TemplateErrors can look for
    // "Bad.template".
    static std::shared_ptr<Template> Read(const std::string& text, const std::string& name = "Layout.template") {
        return TemplateReader::Read(std::string_view(text), name);
    }

    // The path is relative to root and leaves out its name, so "Panel/A" here is "Root/Panel/A" in
    // the layout. An unknown path gives null, and many callers use the result without a check, so
    // their paths must exist.
    static Ref<GameObject> Child(const Ref<GameObject>& root, const std::string& path) {
        Ref<engine::Transform> found = root->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    // As a member it is constructed before the constructor body registers TestPanel, and it
    // outlives the templates and references local to a test.
    engine::testing::World world;
};

TEST_F(TemplateTest, ReadingBuildsTheTreeOutsideTheScene) {
    auto layout = Read(kLayout);
    Ref<GameObject> root = layout->Root();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsTemplate());
    EXPECT_EQ(root->layer(), 5);
    // The tree exists, yet none of it is listed among the scene's roots.
    EXPECT_TRUE(engine::Scene::GetRootGameObjects().empty());

    // The cast gives null unless the object has a RectTransform, so this also checks that "rect"
    // in the layout produced one.
    auto panel = Child(root, "Panel")->transform().As<engine::RectTransform>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(10, -20));
    EXPECT_EQ(panel->sizeDelta(), engine::Vector2(300, 200));
    EXPECT_EQ(panel->pivot(), engine::Vector2(0, 1));
    // A child's rectangle is what the layout gives, whatever the parent's size.
    auto title = Child(root, "Panel/Title")->transform().As<engine::RectTransform>();
    // Title has an empty "rect", so these are the defaults: 100 by 100 at the origin, not derived
    // from Panel's 300 by 200.
    EXPECT_EQ(title->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(title->sizeDelta(), engine::Vector2(100, 100));
    EXPECT_EQ(Child(root, "Panel/A")->transform()->localScale(), engine::Vector3(2, 2, 1));
    EXPECT_EQ(Child(root, "World")->transform()->localPosition(), engine::Vector3(1, 2, 3));
    // World is given a "transform" instead of a "rect", so it must have a plain Transform.
    EXPECT_FALSE(Child(root, "World")->transform().As<engine::RectTransform>());

    EXPECT_FALSE(Child(root, "Panel/B")->activeSelf());
    EXPECT_EQ(Child(root, "Panel/B")->tag(), "Extra");
    EXPECT_FALSE(Child(root, "Panel/B")->GetComponent<engine::Button>()->enabled());
    EXPECT_TRUE(root->GetComponent<engine::Canvas>()->overrideSorting());
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->ownSortingOrder(), 7);
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    auto text = Child(root, "Panel/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Title");
    EXPECT_EQ(text->fontSize(), 30);
    // The layout gives three numbers for the colour; the missing alpha becomes 1.
    EXPECT_EQ(text->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(root->GetComponent<TestPanel>()->Title, "Hello");
    EXPECT_EQ(Child(root, "World")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
}

TEST_F(TemplateTest, AssetPropertiesKeepTheNamesTheyGive) {
    auto layout = Read(kLayout);
    const std::vector<Template::AssetUse> uses = layout->AssetUses();
    // One use for each of the two images, A before B as in the layout.
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].Property, "sprite");
    EXPECT_EQ(uses[0].Asset, (TemplateAssetReference{"Assets/GameMain/UI/Common/a.png", "", AssetKind::Sprite}));
    EXPECT_EQ(uses[0].Target, Child(layout->Root(), "Panel/A")->GetComponent<engine::Image>());
    // B names its sprite inside an atlas, so the sprite's name is kept apart from the asset's
    // path.
    EXPECT_EQ(uses[1].Asset.SpriteName, "b");
    // Reading notes which asset is wanted but does not assign it, so the image has no sprite yet.
    EXPECT_FALSE(Child(layout->Root(), "Panel/A")->GetComponent<engine::Image>()->sprite());
}

TEST_F(TemplateTest, ReferencesOfAnInstanceLeadToItsOwnObjects) {
    auto layout = Read(kLayout);
    Ref<GameObject> parent = GameObject::Create("Forms");
    Ref<GameObject> instance = layout->Instantiate(parent->transform());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->name(), "Root(Clone)");
    EXPECT_EQ(instance->transform()->parent(), parent->transform());

    auto panel = instance->GetComponent<TestPanel>();
    EXPECT_EQ(panel->m_Title, Child(instance, "Panel/Title")->GetComponent<engine::Text>());
    EXPECT_EQ(panel->m_Panel, Child(instance, "Panel"));
    // The null in the layout keeps its place in the list. Dropping it would move B's button from
    // index 2 to 1.
    ASSERT_EQ(panel->m_Buttons.size(), 3u);
    EXPECT_EQ(panel->m_Buttons[0], Child(instance, "Panel/A")->GetComponent<engine::Button>());
    EXPECT_FALSE(panel->m_Buttons[1]);
    EXPECT_EQ(panel->m_Buttons[2], Child(instance, "Panel/B")->GetComponent<engine::Button>());

    auto original = layout->Root()->GetComponent<TestPanel>();
    // Instantiating must not redirect the template's own references; they still lead into the
    // template's tree.
    EXPECT_EQ(original->m_Title, Child(layout->Root(), "Panel/Title")->GetComponent<engine::Text>());
    // Engine components are remapped in the same way: the button's graphic is the image of this
    // instance, not the template's.
    EXPECT_EQ(Child(instance, "Panel/A")->GetComponent<engine::Button>()->targetGraphic(),
              Child(instance, "Panel/A")->GetComponent<engine::Image>());
}

// Two instances are made so that a call bound to the wrong copy would show up as a count on the
// second panel or on the template's.
TEST_F(TemplateTest, AnEventBindingCallsTheInstancesOwnComponent) {
    auto layout = Read(kLayout);
    Ref<GameObject> first = layout->Instantiate();
    Ref<GameObject> second = layout->Instantiate();
    Child(first, "Panel/A")->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(first->GetComponent<TestPanel>()->Confirmed, 1);
    EXPECT_EQ(second->GetComponent<TestPanel>()->Confirmed, 0);
    EXPECT_EQ(layout->Root()->GetComponent<TestPanel>()->Confirmed, 0);
    // In the template the binding is kept as data only. It becomes a listener when an instance is
    // made.
    EXPECT_EQ(Child(layout->Root(), "Panel/A")->GetComponent<engine::Button>()->onClick().ListenerCount(), 0u);
}

TEST_F(TemplateTest, WritingGivesBackWhatReadingTook) {
    auto layout = Read(kLayout);
    const Json written = TemplateWriter::Write(layout->Root());
    // Compares two written forms rather than the written form with kLayout, whose text need not
    // match what a writer produces. Something lost in both passes would go unnoticed here, so the
    // checks below look at single entries.
    const Json again = TemplateWriter::Write(Read(engine::json::Dump(written))->Root());
    EXPECT_EQ(written, again);

    // Index 2 is TestPanel, after Canvas and CanvasGroup. The null in the list has to survive as
    // well.
    EXPECT_EQ(written["components"][2]["refs"], Json::parse(R"({"m_Title": "Root/Panel/Title#Text",
        "m_Buttons": ["Root/Panel/A#Button", null, "Root/Panel/B#Button"], "m_Panel": "Root/Panel"})"));
    // The first child is Panel, and its children are Title, A and B, so A is at index 1 and B at
    // index 2.
    const Json& a = written["children"][0]["children"][1];
    EXPECT_EQ(a["components"][0]["properties"]["sprite"], "Assets/GameMain/UI/Common/a.png");
    EXPECT_EQ(a["components"][1]["events"],
              Json::parse(R"({"onClick": [{"target": "Root#TestPanel", "method": "OnConfirm"}]})"));
    const Json& b = written["children"][0]["children"][2];
    EXPECT_EQ(b["active"], false);
    EXPECT_EQ(b["components"][0]["properties"]["sprite"]["sprite"], "b");
    EXPECT_EQ(b["components"][1]["enabled"], false);
    EXPECT_EQ(written["children"][1]["transform"]["localScale"], Json::parse("[2, 2, 2]"));
    // An unknown property does not make reading fail, but it is not carried along either.
    EXPECT_FALSE(written["components"][1]["properties"].contains("notAProperty"));
}

TEST_F(TemplateTest, AnInstanceWritesAsItsTemplateUnderItsOwnName) {
    auto layout = Read(kLayout);
    const std::string expected = engine::json::Dump(TemplateWriter::Write(layout->Root()));
    // Under a canvas, so that the root's own canvas does not lay itself over the screen.
    Ref<GameObject> forms = GameObject::Create("Forms");
    forms->AddComponent<engine::Canvas>();
    Ref<GameObject> instance = layout->Instantiate(forms->transform());
    std::string written = engine::json::Dump(TemplateWriter::Write(instance));
    // The clone's name appears as the object's name and also at the start of each reference path
    // and event target, so every occurrence is replaced. 11 is the length of "Root(Clone)". The
    // loop ends because the replacement does not contain the text searched for.
    for (std::size_t at; (at = written.find("Root(Clone)")) != std::string::npos;)
        written.replace(at, 11, "Root");
    EXPECT_EQ(written, expected);
}

// The text gives the value before its limits. Were 5 applied first, it would meet the slider's
// starting range instead of 2 to 10 and could be cut down to fit it.
TEST_F(TemplateTest, PropertiesAreReadInTheirRegisteredOrder) {
    auto layout = Read(R"({"name": "S", "components": [{"type": "Slider",
        "properties": {"value": 5, "maxValue": 10, "minValue": 2}}]})");
    auto slider = layout->Root()->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->minValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
}

// In the layout both of Fill's horizontal anchors are 0, which gives it no width. A width in the
// copy therefore shows that the slider found its fill and applied its value there.
TEST_F(TemplateTest, ASliderNamesItsFillAndACopyShowsItsValueThere) {
    auto layout = Read(R"({"name": "Bar", "rect": {"sizeDelta": [400, 40]},
        "components": [{"type": "Slider", "properties": {"value": 0.25},
                        "refs": {"m_FillRect": "Bar/FillArea/Fill"}}],
        "children": [{"name": "FillArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}}]}]})");
    Ref<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();

    Ref<GameObject> bar = layout->Instantiate(canvas->transform());

    Ref<engine::RectTransform> fill = Child(bar, "FillArea/Fill")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(bar->GetComponent<engine::Slider>()->fillRect(), fill);
    // FillArea stretches over the whole bar, which is 400 wide, and a value of 0.25 fills a
    // quarter of it: 100.
    EXPECT_FLOAT_EQ(fill->rect().width, 100.0f);
}

TEST_F(TemplateTest, DestroyingATemplateDestroysItsTree) {
    const std::size_t before = engine::Scene::ObjectCount();
    // Declared outside the block so that it outlives the template. It does not keep the object
    // alive, and tests false once the tree is destroyed.
    Ref<GameObject> root;
    {
        auto layout = Read(kLayout);
        root = layout->Root();
        // Template objects are counted here although they are not among the scene's roots, so the
        // count can reveal a leak.
        EXPECT_GT(engine::Scene::ObjectCount(), before);
    }
    EXPECT_FALSE(root);
    EXPECT_EQ(engine::Scene::ObjectCount(), before);
}

// Not registered: a writer can not name it.
class Unlisted : public engine::Component {
public:
    Unlisted() = default;
    Unlisted(const Unlisted&) = default;
};

TEST_F(TemplateTest, WhatAPathCanNotNameIsLeftOutOfTheWrittenTree) {
    Ref<GameObject> outside = GameObject::Create("Outside");
    Ref<GameObject> root = GameObject::Create("Root");
    // Two siblings share a name on purpose. The path "Root/Same" can mean only one of them, and
    // that is the first.
    Ref<GameObject> first = GameObject::Create("Same", root->transform());
    Ref<GameObject> second = GameObject::Create("Same", root->transform());
    auto panel = root->AddComponent<TestPanel>();
    root->AddComponent<Unlisted>();
    // This object is not below the root being written, so no path from that root reaches it.
    panel->m_Panel = outside;
    panel->m_Buttons = {first->AddComponent<engine::Button>(), second->AddComponent<engine::Button>()};

    const Json written = TemplateWriter::Write(root);
    // Only TestPanel is written; Unlisted is skipped without failing the whole write.
    ASSERT_EQ(written["components"].size(), 1u);
    // A single reference that can not be named is left out along with its key, while one in a list
    // becomes null so that the other entries keep their index.
    EXPECT_EQ(written["components"][0]["refs"], Json::parse(R"({"m_Buttons": ["Root/Same#Button", null]})"));
    // One warning for each thing dropped: the Unlisted component, the outside object and the
    // second button.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 3u);
    // What was written reads back.
    EXPECT_TRUE(Read(engine::json::Dump(written))->Root());
}

// Label becomes the last part of the test's name. Message is a fragment that has to occur in the
// error text, not the whole of it.
struct BadLayout {
    const char* Label;
    const char* Text;
    const char* Message;
};

class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(TemplateErrors, FailWithAMessageThatSaysWhereAndLeaveNothingBehind) {
    // Taken before reading, so that objects created ahead of the error are noticed if they remain.
    const std::size_t before = engine::Scene::ObjectCount();
    try {
        Read(GetParam().Text, "Bad.template");
        // Reached only when Read does not throw. The failure is not fatal, so the object count is
        // still checked afterwards.
        ADD_FAILURE() << "no error";
    } catch (const TemplateException& e) {
        const std::string message = e.Message();
        EXPECT_NE(message.find("Bad.template"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Message), std::string::npos) << message;
    }
    // Matters most where the error comes late: in UnknownType the fault sits in the child C, below
    // a root that is itself well formed.
    EXPECT_EQ(engine::Scene::ObjectCount(), before);
}

// The cases go from malformed JSON through wrong shapes and property values to references and
// events. Some differ in one detail only: "R#Text" names an object that exists but has no Text,
// while "R#TestPanel" finds a component of a type the field can not hold. PathFromAnotherRoot
// fails because paths begin with the root's name, here "R" and not "Root". The labels become test
// names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadLayout{"NotJson", R"({"name": )", "not valid JSON"},
        BadLayout{"NotAnObject", R"([1, 2])", "must be a JSON object"},
        BadLayout{"UnknownType", R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Fancy"}]}]})",
                  "object 'R/C': unknown component type 'Fancy'"},
        BadLayout{"MissingType", R"({"name": "R", "components": [{"properties": {}}]})", "has no 'type'"},
        BadLayout{"WrongKind",
                  R"({"name": "R", "components": [{"type": "CanvasGroup", "properties": {"alpha": "x"}}]})",
                  "component 'CanvasGroup': property 'alpha': expected a number"},
        BadLayout{"WrongVector", R"({"name": "R", "rect": {"pivot": [1]}})", "'pivot': expected an array of 2"},
        BadLayout{"RectAndTransform", R"({"name": "R", "rect": {}, "transform": {}})", "not both"},
        BadLayout{"TransformAsComponent", R"({"name": "R", "components": [{"type": "RectTransform"}]})",
                  "given by 'rect' or 'transform'"},
        BadLayout{"ComponentsNotArray", R"({"name": "R", "components": {}})", "'components' must be an array"},
        BadLayout{"MissingTarget",
                  R"({"name": "R", "components": [{"type": "TestPanel", "refs": {"m_Title": "R/Nowhere#Text"}}]})",
                  "'m_Title' refers to 'R/Nowhere#Text'"},
        BadLayout{"PathFromAnotherRoot",
                  R"({"name": "R", "components": [{"type": "TestPanel", "refs": {"m_Panel": "Root"}}]})",
                  "no object of the template"},
        BadLayout{"MissingComponent",
                  R"({"name": "R", "components": [{"type": "TestPanel", "refs": {"m_Title": "R#Text"}}]})",
                  "has no Text"},
        BadLayout{"WrongComponent",
                  R"({"name": "R", "components": [{"type": "TestPanel", "refs": {"m_Title": "R#TestPanel"}}]})",
                  "'m_Title' can not hold 'R#TestPanel'"},
        BadLayout{"UnknownField", R"({"name": "R", "components": [{"type": "TestPanel", "refs": {"m_Nothing": "R"}}]})",
                  "has no reference field 'm_Nothing'"},
        BadLayout{"ListGivenAText",
                  R"({"name": "R", "components": [{"type": "TestPanel", "refs": {"m_Buttons": "R"}}]})",
                  "'m_Buttons' must be an array"},
        BadLayout{"UnknownEvent", R"({"name": "R", "components": [{"type": "Button", "events": {"onHover": []}}]})",
                  "has no event 'onHover'"},
        BadLayout{"UnknownMethod",
                  R"({"name": "R", "components": [{"type": "TestPanel"}, {"type": "Button", "events": {"onClick": [
                      {"target": "R#TestPanel", "method": "OnNothing"}]}}]})",
                  "has no method 'OnNothing'"},
        BadLayout{"EventToAnObject", R"({"name": "R", "components": [{"type": "Button", "events": {"onClick": [
                      {"target": "R", "method": "OnConfirm"}]}}]})",
                  "must call a component"}),
    [](const auto& info) { return std::string(info.param.Label); });

} // namespace
