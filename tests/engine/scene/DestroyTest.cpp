/*
 * Pins down when destruction happens and which hooks it runs, on a chain of three objects whose
 * recorders write to one shared event list. Destroy leaves the object alive until Step finishes
 * the frame, while DestroyImmediate acts before it returns. The tests compare the recorded hooks
 * and check that references held by the test then read as null.
 */
#include "SceneTestSupport.h"

using namespace engine;
using scene_test::Events;
using scene_test::Recorder;

namespace {

// Root -> Child -> Grandchild, each with a recorder.
class DestroyTest : public scene_test::SceneTest {
protected:
    DestroyTest() {
        root = Make("Root");
        child = Make("Child", root);
        grandchild = Make("Grandchild", child);
        for (const Ref<GameObject>& object : {root, child, grandchild})
            object->AddComponent<Recorder>(object->name(), events);
        // Drops the entries written when the recorders woke, so the expected lists begin with what
        // a test itself causes.
        events->clear();
    }

    Ref<GameObject> root, child, grandchild;
};

TEST_F(DestroyTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Object::Destroy(child);
    EXPECT_TRUE(child);
    EXPECT_TRUE(events->empty());

    Step();

    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_TRUE(root);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

// The request comes from Root's Update, ahead of Grandchild's turn in the same pass. Grandchild
// still gets its Update and LateUpdate, and its teardown hooks run last.
TEST_F(DestroyTest, DuringAFrameTheDoomedObjectStillUpdates) {
    root->GetComponent<Recorder>()->Action = [this](Recorder&, const std::string& hook) {
        if (hook == "Update")
            Object::Destroy(grandchild);
    };
    Step();
    EXPECT_EQ(*events, (Events{"Root.Start", "Child.Start", "Grandchild.Start", "Root.Update", "Child.Update",
                               "Grandchild.Update", "Root.LateUpdate", "Child.LateUpdate", "Grandchild.LateUpdate",
                               "Grandchild.OnDisable", "Grandchild.OnDestroy"}));
    EXPECT_FALSE(grandchild);
}

TEST_F(DestroyTest, DestroyImmediateTakesEffectAtOnce) {
    Object::DestroyImmediate(child);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    // OnDisable goes through the whole subtree, parent first, before the first OnDestroy, so an
    // OnDestroy hook finds the rest of the subtree already disabled.
    EXPECT_EQ(*events, (Events{"Child.OnDisable", "Grandchild.OnDisable", "Child.OnDestroy", "Grandchild.OnDestroy"}));
}

TEST_F(DestroyTest, ReferencesToTheTreeReadAsNullAndTheObjectsAreReleased) {
    const std::size_t before = Scene::ObjectCount();
    Ref<Recorder> recorder = grandchild->GetComponent<Recorder>();
    Ref<Transform> transform = grandchild->transform();

    Object::DestroyImmediate(root);

    EXPECT_FALSE(recorder);
    EXPECT_TRUE(recorder == nullptr);
    EXPECT_FALSE(transform);
    EXPECT_EQ(recorder.Get(), nullptr);
    // Using a reference to a destroyed component throws instead of reaching a dead object.
    EXPECT_THROW(recorder->Label, NullReferenceException);
    // The count falls by Root, Child and Grandchild; their components do not add to it. It falls
    // even though recorder and transform are still held here.
    EXPECT_EQ(Scene::ObjectCount(), before - 3);
    EXPECT_TRUE(Scene::GetRootGameObjects().empty());
}

// Grandchild is requested before its parent, so its hooks come first. Neither the repeated request
// nor the later teardown of Child runs them again.
TEST_F(DestroyTest, DestroyingTwiceRunsTheHooksOnce) {
    Object::Destroy(grandchild);
    Object::Destroy(grandchild);
    Object::Destroy(child);
    Step();
    EXPECT_EQ(*events, (Events{"Root.Start", "Child.Start", "Grandchild.Start", "Root.Update", "Child.Update",
                               "Grandchild.Update", "Root.LateUpdate", "Child.LateUpdate", "Grandchild.LateUpdate",
                               "Grandchild.OnDisable", "Grandchild.OnDestroy", "Child.OnDisable", "Child.OnDestroy"}));
}

TEST_F(DestroyTest, AnObjectThatNeverWokeGetsNoDestroyHook) {
    Ref<GameObject> sleeping = Make("Sleeping");
    // Switched off before the recorder is added, so Awake never runs, and without an Awake there
    // is no OnDestroy.
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>("Sleeping", events);
    Object::DestroyImmediate(sleeping);
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(sleeping);
}

TEST_F(DestroyTest, AnInactiveObjectThatWokeGetsOnlyItsDestroyHook) {
    child->SetActive(false);
    // Deactivating has already run OnDisable on both recorders. Clearing here shows that
    // destruction does not repeat it.
    events->clear();
    Object::DestroyImmediate(child);
    EXPECT_EQ(*events, (Events{"Child.OnDestroy", "Grandchild.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    Ref<Recorder> recorder = child->GetComponent<Recorder>();
    Object::Destroy(recorder);
    EXPECT_TRUE(recorder);

    Step();

    EXPECT_FALSE(recorder);
    EXPECT_FALSE(child->GetComponent<Recorder>());
    EXPECT_TRUE(child);
    // Step also records the start and update hooks of the recorders, so just the last two entries
    // are compared.
    const Events tail(events->end() - 2, events->end());
    EXPECT_EQ(tail, (Events{"Child.OnDisable", "Child.OnDestroy"}));
}

// Both forms refuse and log one error, which makes the two counted below, and the transform is
// still there after the frame.
TEST_F(DestroyTest, ATransformCannotBeDestroyedOnItsOwn) {
    Object::DestroyImmediate(child->transform());
    Object::Destroy(child->transform());
    Step();
    EXPECT_TRUE(child->transform());
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "transform can not be destroyed"), 2u);
}

TEST_F(DestroyTest, DestroyingNullOrAGoneObjectDoesNothing) {
    // Child is gone from here on, so the next call passes a reference that already reads as null.
    Object::DestroyImmediate(child);
    Object::Destroy(child);
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    Step();
    EXPECT_TRUE(root);
}

// The hook asks for another destruction while the end-of-frame destruction is running. Other is
// gone after the same Step, so requests made at that point are still handled in that frame.
TEST_F(DestroyTest, ADestroyHookMayDestroyMore) {
    Ref<GameObject> other = Make("Other");
    child->GetComponent<Recorder>()->Action = [other](Recorder&, const std::string& hook) {
        if (hook == "OnDestroy")
            Object::Destroy(other);
    };
    Object::Destroy(child);
    Step();
    EXPECT_FALSE(other);
}

} // namespace
