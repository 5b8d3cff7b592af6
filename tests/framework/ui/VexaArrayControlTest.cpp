/*
 * Pins down how the array, dictionary and widget holders behave when they are empty, filled or
 * asked for something they lack. Counting is lenient and gives zero when there is nothing to
 * count, while indexing throws, with a different exception for an absent container than for a bad
 * index or key.
 */
#include "framework/ui/VexaArrayControl.h"

#include "engine/base/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "framework/ui/VexaButtonDictionary.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::Transform;

class HoldersTest : public ::testing::Test {
protected:
    HoldersTest() {
        engine::Scene::Reset();
        a = engine::GameObject::Create("A")->transform();
        b = engine::GameObject::Create("B")->transform();
    }
    ~HoldersTest() override { engine::Scene::Reset(); }

    engine::testing::World world;
    Ref<Transform> a;
    Ref<Transform> b;
};

// A default-constructed control and one built from a null pointer both count as empty.
TEST_F(HoldersTest, AnArrayControlWithoutAListCountsZeroAndFailsOnIndexing) {
    VexaArrayControl empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Value(), nullptr);
    EXPECT_THROW(empty[0], engine::NullReferenceException);
    EXPECT_EQ(VexaArrayControl(nullptr).Count(), 0);
}

TEST_F(HoldersTest, AnArrayControlCopiesTheListItIsGiven) {
    VexaArrayControl::List list{a, b};
    VexaArrayControl control(&list);
    // Clearing the source after construction shows that the control holds its own copy.
    list.clear();
    EXPECT_EQ(control.Count(), 2);
    EXPECT_EQ(control[1], b);
    EXPECT_THROW(control[2], engine::ArgumentOutOfRangeException);
    EXPECT_THROW(control[-1], engine::ArgumentOutOfRangeException);
}

TEST_F(HoldersTest, ADictionaryControlCountsListsAndMissingKeysAsZero) {
    VexaDictionaryControl control;
    EXPECT_EQ(control.Count(), 0);
    EXPECT_EQ(control.ListCount("Rows"), 0);
    EXPECT_FALSE(control.ContainsKey("Rows"));
    // No dictionary has been set at all, hence the null reference error; once one exists, a
    // missing key raises KeyNotFoundException instead.
    EXPECT_THROW(control["Rows"], engine::NullReferenceException);

    control.m_Value = std::make_shared<VexaDictionaryControl::Dictionary>();
    control.m_Value->Add("Rows", std::make_shared<VexaDictionaryControl::List>(VexaDictionaryControl::List{a, b}));
    // A key may be present with a null list: it adds to Count and ContainsKey finds it, but its
    // ListCount is 0.
    control.m_Value->Add("Empty", nullptr);
    EXPECT_EQ(control.Count(), 2);
    EXPECT_EQ(control.ListCount("Rows"), 2);
    EXPECT_EQ(control.ListCount("Empty"), 0);
    EXPECT_EQ(control.ListCount("Missing"), 0);
    EXPECT_TRUE(control.ContainsKey("Empty"));
    EXPECT_EQ((*control["Rows"])[0], a);
    EXPECT_THROW(control["Missing"], engine::KeyNotFoundException);
}

TEST_F(HoldersTest, WidgetDictionariesKeepTheirEntriesInOrderAndSeeDestroyedWidgetsAsNull) {
    VexaTextDictionary texts;
    Ref<engine::Text> title = engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    texts.Add("Title", title);
    texts.Add("Body", nullptr);
    EXPECT_EQ(texts.begin()->first, "Title");
    EXPECT_EQ(texts.At("Title"), title);
    // The entry stays in the dictionary after the widget is destroyed; At still finds the key, and
    // the reference it returns tests as false.
    engine::Object::DestroyImmediate(title->gameObject());
    EXPECT_FALSE(texts.At("Title"));
}

} // namespace
