/*
 * Keeps released records for reuse in static pools, one per concrete type, and counts the traffic
 * through each. Acquire hands out a free record or makes a new one; Release clears the record and
 * makes it free again. The tests compare absolute counts, so each needs to start from a pool
 * without earlier traffic.
 */
#include "engine/appfw/ReferencePool.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace engine::appfw;

class Payload : public IReference {
public:
    void Clear() override {
        Value = 0;
        ++Cleared;
    }
    int Value = 0;
    // Clear raises this and does not reset it, so it tells how often the record has been cleared
    // over its whole life.
    int Cleared = 0;
};

class Other : public IReference {
public:
    void Clear() override {}
};

class ReferencePoolTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(ReferencePoolTest, ReleasedRecordIsClearedAndHandedOutAgain) {
    auto first = ReferencePool::Acquire<Payload>();
    first->Value = 42;
    Payload* address = first.get();
    ReferencePool::Release(first);
    EXPECT_EQ(first->Value, 0);
    EXPECT_EQ(first->Cleared, 1);

    auto again = ReferencePool::Acquire<Payload>();
    EXPECT_EQ(again.get(), address);
    const auto info = ReferencePool::GetInfo<Payload>();
    // The first acquire made the one record and the second reused it, so there are 1 added, 2
    // acquired, 1 released, and 2 - 1 = 1 in use.
    EXPECT_EQ(info.AddReferenceCount, 1u);
    EXPECT_EQ(info.AcquireReferenceCount, 2u);
    EXPECT_EQ(info.ReleaseReferenceCount, 1u);
    EXPECT_EQ(info.UsingReferenceCount, 1u);
    EXPECT_EQ(info.UnusedReferenceCount, 0u);
}

TEST_F(ReferencePoolTest, ReleasingTwiceIsRefusedAndLeavesThePoolWhole) {
    auto record = ReferencePool::Acquire<Payload>();
    ReferencePool::Release(record);
    // A second entry for the same record would later give it to two owners at once; the free count
    // therefore stays at 1.
    EXPECT_THROW(ReferencePool::Release(record), engine::InvalidOperationException);
    EXPECT_EQ(ReferencePool::GetInfo<Payload>().UnusedReferenceCount, 1u);

    // Two acquires must not both get the same record.
    auto a = ReferencePool::Acquire<Payload>();
    auto b = ReferencePool::Acquire<Payload>();
    EXPECT_NE(a.get(), b.get());
}

TEST_F(ReferencePoolTest, ReleaseByPointerPoolsTheSharedRecord) {
    auto live = ReferencePool::Acquire<Payload>();
    live->Value = 7;
    // A raw pointer suffices because a shared pointer already owns the record; the pool then
    // shares that ownership, as the last check shows.
    ReferencePool::Release(live.get());
    EXPECT_EQ(live->Value, 0);
    EXPECT_EQ(ReferencePool::GetInfo<Payload>().UnusedReferenceCount, 1u);
    EXPECT_EQ(ReferencePool::Acquire<Payload>().get(), live.get());
}

TEST_F(ReferencePoolTest, RefusesNullAndRecordsNotHeldBySharedPointer) {
    EXPECT_THROW(ReferencePool::Release(std::shared_ptr<IReference>()), engine::ArgumentNullException);
    // The cast gives the null a pointer type, which selects the raw pointer overload.
    EXPECT_THROW(ReferencePool::Release(static_cast<IReference*>(nullptr)), engine::ArgumentNullException);
    Payload onStack;
    // No shared pointer owns a local object, so the pool could not keep it alive.
    EXPECT_THROW(ReferencePool::Release(&onStack), engine::ArgumentException);
}

TEST_F(ReferencePoolTest, KeepsOnePoolPerConcreteType) {
    ReferencePool::Release(ReferencePool::Acquire<Payload>());
    // Released through the base type, the record still reaches the pool of Other, so the pool is
    // chosen by the object's real type.
    ReferencePool::Release(std::static_pointer_cast<IReference>(ReferencePool::Acquire<Other>()));
    EXPECT_EQ(ReferencePool::GetInfo<Payload>().UnusedReferenceCount, 1u);
    EXPECT_EQ(ReferencePool::GetInfo<Other>().UnusedReferenceCount, 1u);
    EXPECT_EQ(ReferencePool::Count(), 2u);
}

TEST_F(ReferencePoolTest, AddAndRemoveChangeTheFreeRecords) {
    ReferencePool::Add<Payload>(3);
    EXPECT_EQ(ReferencePool::GetInfo<Payload>().UnusedReferenceCount, 3u);
    ReferencePool::Remove<Payload>(2);
    EXPECT_EQ(ReferencePool::GetInfo<Payload>().UnusedReferenceCount, 1u);
    ReferencePool::RemoveAll<Payload>();
    const auto info = ReferencePool::GetInfo<Payload>();
    EXPECT_EQ(info.UnusedReferenceCount, 0u);
    // Removals add up: 2 by Remove and the last 1 by RemoveAll.
    EXPECT_EQ(info.RemoveReferenceCount, 3u);
}

TEST_F(ReferencePoolTest, AcquireAndReleaseFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i)
                ReferencePool::Release(ReferencePool::Acquire<Payload>());
        });
    }
    for (auto& thread : threads)
        thread.join();
    const auto info = ReferencePool::GetInfo<Payload>();
    EXPECT_EQ(info.AcquireReferenceCount, 800u);
    EXPECT_EQ(info.ReleaseReferenceCount, 800u);
    EXPECT_EQ(info.UsingReferenceCount, 0u);
    // Each thread holds at most one record at a time, so four threads never need more than four,
    // though 4 * 200 = 800 acquires were made.
    EXPECT_LE(info.UnusedReferenceCount, 4u);
}

} // namespace
