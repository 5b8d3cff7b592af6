/*
 * Checks that a Ref acts as a weak handle: it reads as null once its object is destroyed, even
 * through copies made earlier. The small class hierarchy serves the casts between base and derived
 * handles, which give null for a wrong type as well as for a gone object.
 */
#include "SceneTestSupport.h"

#include "engine/base/Exception.h"

using namespace engine;

namespace {

class Base : public Behaviour {
public:
    // A handle to itself, made from inside a hook.
    Ref<Base> Self;

protected:
    // Awake has run by the time AddComponent returns, so a handle made from the raw this pointer
    // must already equal the one the caller receives.
    void Awake() override { Self = Ref<Base>(this); }
};

class Derived : public Base {};

class Other : public Behaviour {};

class RefTest : public scene_test::SceneTest {};

TEST_F(RefTest, AHandleReadsAsNullOnceItsObjectIsDestroyed) {
    Ref<GameObject> object = Make("A");
    Ref<GameObject> copy = object;
    // Kept for comparison only and not dereferenced after the destruction. Identity still gives
    // this address when Get gives null.
    const Object* identity = object.Identity();
    EXPECT_TRUE(object);
    EXPECT_FALSE(object == nullptr);

    Object::DestroyImmediate(object);

    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_TRUE(nullptr == copy);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(copy.Lock(), nullptr);
    EXPECT_THROW(copy->name(), NullReferenceException);
    EXPECT_EQ(copy.Identity(), identity);
}

TEST_F(RefTest, HandlesAreEqualForTheSameLiveObjectOrWhenBothReadAsNull) {
    Ref<GameObject> a = Make("A");
    Ref<GameObject> b = Make("B");
    EXPECT_TRUE(a == Ref<GameObject>(a));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    // Two different objects compare equal once both are gone, so the result of comparing two
    // handles can change during their lifetime.
    EXPECT_TRUE(a == b);
}

TEST_F(RefTest, ABaseHandleComesFromADerivedOneAndCastsBack) {
    Ref<Derived> derived = Make("A")->AddComponent<Derived>();
    Ref<Base> base = derived;
    Ref<Component> component = derived;
    Ref<Object> object = derived;

    EXPECT_TRUE(base == derived);
    EXPECT_TRUE(base.As<Derived>() == derived);
    EXPECT_TRUE(object.As<Base>() == derived);
    EXPECT_FALSE(component.As<Other>());
    EXPECT_FALSE(component.As<Transform>());
    EXPECT_TRUE(derived->Self == derived);
}

TEST_F(RefTest, ACastOfAGoneObjectIsNull) {
    Ref<Derived> derived = Make("A")->AddComponent<Derived>();
    Ref<Component> component = derived;
    // Destroys the component and not its GameObject. Even a cast to the handle's own type then
    // gives null.
    Object::DestroyImmediate(derived);
    EXPECT_FALSE(component.As<Derived>());
    EXPECT_FALSE(component.As<Component>());
}

TEST_F(RefTest, AResetSceneLeavesEveryHandleNull) {
    Ref<GameObject> object = Make("A");
    Ref<Transform> transform = object->transform();
    Scene::Reset();
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

} // namespace
