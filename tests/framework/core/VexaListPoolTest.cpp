/*
 * Tests a pool of reusable lists, one pool per element type, through Spawn, Despawn, Count and
 * Recycle. Lists taken out belong to the caller until Despawn puts them back, and come out again
 * empty.
 */
#include "framework/core/VexaListPool.h"

#include <gtest/gtest.h>

namespace {

class VexaListPoolTest : public ::testing::Test {
protected:
    // The pool is static and shared by the tests, so spare lists left by one would change the
    // counts and pointers seen by the next.
    void SetUp() override { VexaListPool<int>::Recycle(); }
    void TearDown() override { VexaListPool<int>::Recycle(); }
};

TEST_F(VexaListPoolTest, SpawnOnEmptyPoolGivesNewEmptyList) {
    auto list = VexaListPool<int>::Spawn();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    EXPECT_NE(list, VexaListPool<int>::Spawn());
}

// The list given back last, b, comes out first. Its 100 elements are gone but its capacity
// remains, which is what saves the allocation.
TEST_F(VexaListPoolTest, SpawnReturnsDespawnedListsLastInFirstOutAndEmpty) {
    auto a = VexaListPool<int>::Spawn();
    auto b = VexaListPool<int>::Spawn();
    a->assign({1, 2, 3});
    b->assign(100, 7);
    VexaListPool<int>::Despawn(a);
    VexaListPool<int>::Despawn(b);
    EXPECT_EQ(VexaListPool<int>::Count(), 2);

    auto first = VexaListPool<int>::Spawn();
    auto second = VexaListPool<int>::Spawn();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(second->empty());
    EXPECT_GE(first->capacity(), 100u);
    EXPECT_EQ(VexaListPool<int>::Count(), 0);
}

// Despawn does not look for duplicates: two calls store two entries, so both later spawns return
// the same list.
TEST_F(VexaListPoolTest, ListDespawnedTwiceIsSpawnedTwice) {
    auto a = VexaListPool<int>::Spawn();
    VexaListPool<int>::Despawn(a);
    VexaListPool<int>::Despawn(a);
    EXPECT_EQ(VexaListPool<int>::Spawn(), a);
    EXPECT_EQ(VexaListPool<int>::Spawn(), a);
}

TEST_F(VexaListPoolTest, RecycleDropsSpareLists) {
    VexaListPool<int>::Despawn(VexaListPool<int>::Spawn());
    VexaListPool<int>::Recycle();
    EXPECT_EQ(VexaListPool<int>::Count(), 0);
}

// Spawn needs the element type spelled out, while Despawn deduces it from the list.
TEST_F(VexaListPoolTest, FacadeForwardsToThePoolOfTheElementType) {
    auto list = VexaListPool<>::Spawn<int>();
    list->push_back(4);
    VexaListPool<>::Despawn(list);
    EXPECT_EQ(VexaListPool<int>::Count(), 1);
    EXPECT_EQ(VexaListPool<int>::Spawn(), list);
    EXPECT_TRUE(list->empty());
}

} // namespace
