#include "framework/core/UObjPool.h"

#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// A view component that the pool hands out.
class Cell : public engine::Component {
public:
    Cell() = default;
    Cell(const Cell&) = default;
};

class UObjPoolTest : public ::testing::Test {
protected:
    UObjPoolTest() {
        Ref<GameObject> object = GameObject::CreateTemplate("Cell");
        object->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
        model = object->AddComponent<Cell>();
        pool = std::make_shared<UObjPool<Cell>>(model);
    }

    // Takes n objects from the pool.
    std::vector<Ref<Cell>> Take(int n) {
        std::vector<Ref<Cell>> taken;
        for (int i = 0; i < n; ++i)
            taken.push_back(pool->GetObject());
        return taken;
    }

    static bool Parked(const Ref<Cell>& cell) {
        return !cell->gameObject()->activeSelf() && cell->transform()->parent() == UObjPoolHelper::GetHideInstance();
    }

    engine::testing::World world;
    Ref<Cell> model;
    std::shared_ptr<UObjPool<Cell>> pool;
};

TEST_F(UObjPoolTest, NewPoolIsEmptyAndEachTakeClonesTheTemplate) {
    EXPECT_EQ(pool->PoolSize(), 0);
    EXPECT_EQ(pool->PoolHideItemSize(), 0);

    const std::vector<Ref<Cell>> cells = Take(3);

    EXPECT_EQ(pool->PoolSize(), 3);
    EXPECT_EQ(pool->PoolHideItemSize(), 0);
    for (const Ref<Cell>& cell : cells) {
        ASSERT_TRUE(cell);
        EXPECT_NE(cell, model);
        EXPECT_EQ(cell->name(), "Cell(Clone)");
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy());
        EXPECT_FALSE(cell->transform()->parent());
    }
    EXPECT_NE(cells[0], cells[1]);
}

TEST_F(UObjPoolTest, ReleasedObjectIsParkedAndHandedOutAgain) {
    const std::vector<Ref<Cell>> cells = Take(3);

    pool->ReleaseObject(cells[1]);

    EXPECT_EQ(pool->PoolHideItemSize(), 1);
    EXPECT_TRUE(Parked(cells[1]));
    EXPECT_FALSE(cells[1]->gameObject()->activeInHierarchy());

    const Ref<Cell> again = pool->GetObject();
    EXPECT_EQ(again, cells[1]);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(pool->PoolHideItemSize(), 0);
    EXPECT_EQ(pool->PoolSize(), 3);
    // The plain take leaves it under the holder, so it stays hidden until the caller moves it.
    EXPECT_EQ(again->transform()->parent(), UObjPoolHelper::GetHideInstance());
}

TEST_F(UObjPoolTest, ReleasingAFreeObjectLogsAndChangesNothing) {
    const std::vector<Ref<Cell>> cells = Take(3);
    pool->ReleaseObject(cells[0]);
    pool->ReleaseObject(cells[2]);
    world.Logs().Clear();

    for (const Ref<Cell>& cell : {cells[0], cells[2]}) {
        pool->ReleaseObject(cell);
        EXPECT_EQ(pool->PoolHideItemSize(), 2);
        EXPECT_EQ(pool->PoolSize(), 3);
    }
    EXPECT_EQ(world.Logs().Texts(engine::LogLevel::Info), (std::vector<std::string>{"----------", "----------"}));
    // The last released is the last free entry, so it comes back first.
    EXPECT_EQ(pool->GetObject(), cells[2]);
}

TEST_F(UObjPoolTest, ObjectsThePoolDidNotMakeAreIgnored) {
    Take(2);
    const Ref<Cell> stranger = GameObject::Create("Stranger")->AddComponent<Cell>();

    pool->ReleaseObject(stranger);
    pool->ReleaseObject(nullptr);

    EXPECT_EQ(pool->PoolHideItemSize(), 0);
    EXPECT_TRUE(stranger->gameObject()->activeSelf());
    EXPECT_EQ(world.Logs().Count(), 0u);
}

TEST_F(UObjPoolTest, ReleaseAllThenTakeHandsOutTheHighestIndexFirst) {
    const std::vector<Ref<Cell>> cells = Take(3);
    pool->ReleaseObject(cells[0]);

    pool->ReleaseAllObject();

    EXPECT_EQ(pool->PoolHideItemSize(), 3);
    for (const Ref<Cell>& cell : cells)
        EXPECT_TRUE(Parked(cell));
    EXPECT_EQ(pool->GetObject(), pool->objectList[2]);
    EXPECT_EQ(pool->GetObject(), pool->objectList[1]);
}

TEST_F(UObjPoolTest, ReleaseObjectListReleasesEachEntry) {
    const std::vector<Ref<Cell>> cells = Take(3);

    pool->ReleaseObjectList(std::vector<Ref<Cell>>{cells[0], cells[2]});

    EXPECT_EQ(pool->PoolHideItemSize(), 2);
    EXPECT_TRUE(Parked(cells[0]));
    EXPECT_TRUE(Parked(cells[2]));
    EXPECT_TRUE(cells[1]->gameObject()->activeSelf());
}

TEST_F(UObjPoolTest, DestroyRemovesOnlyFreeEntriesFromTheFront) {
    const std::vector<Ref<Cell>> cells = Take(4);
    pool->ReleaseObject(cells[3]);
    pool->ReleaseObject(cells[1]);

    pool->Destroy(5);
    world.Step();

    EXPECT_EQ(pool->PoolSize(), 2);
    EXPECT_EQ(pool->PoolHideItemSize(), 0);
    EXPECT_FALSE(cells[1]);
    EXPECT_FALSE(cells[3]);
    EXPECT_TRUE(cells[0]);
    EXPECT_TRUE(cells[2]);
}

TEST_F(UObjPoolTest, ResetPoolKeepsClonesForTheSameTemplateOnly) {
    const std::vector<Ref<Cell>> cells = Take(2);

    pool->ResetPool(model);
    EXPECT_EQ(pool->PoolSize(), 2);
    EXPECT_EQ(pool->PoolHideItemSize(), 2);

    const Ref<Cell> other = GameObject::CreateTemplate("Other")->AddComponent<Cell>();
    pool->ResetPool(other);
    world.Step();

    EXPECT_EQ(pool->PoolSize(), 0);
    EXPECT_EQ(pool->PoolHideItemSize(), 0);
    EXPECT_FALSE(cells[0]);
    EXPECT_TRUE(pool->EqualsModel(other));
    EXPECT_EQ(pool->GetObject()->name(), "Other(Clone)");
}

TEST_F(UObjPoolTest, ClearPoolDestroysFreeAndInUseClones) {
    const std::vector<Ref<Cell>> cells = Take(2);
    pool->ReleaseObject(cells[0]);

    pool->ClearPool();
    world.Step();

    EXPECT_EQ(pool->PoolSize(), 0);
    EXPECT_EQ(pool->PoolHideItemSize(), 0);
    EXPECT_FALSE(cells[0]);
    EXPECT_FALSE(cells[1]);
}

TEST_F(UObjPoolTest, TakingUnderAParentKeepsWorldPositionAndSetsTheScale) {
    const Ref<Transform> parent = GameObject::Create("List")->transform();
    parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));

    const Ref<Cell> modelScaled = pool->GetObject(parent);
    EXPECT_EQ(modelScaled->transform()->parent(), parent);
    EXPECT_EQ(modelScaled->transform()->position(), Vector3::zero());
    EXPECT_EQ(modelScaled->transform()->localScale(), Vector3(2.0f, 2.0f, 1.0f));

    const Ref<Cell> given = pool->GetObject(parent, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(given->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST(UObjPoolHelper, HolderIsMadeOnceInactiveAndRemadeAfterItIsDestroyed) {
    engine::testing::World world;
    const Ref<Transform> holder = UObjPoolHelper::GetHideInstance();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), "UObjPoolHelper");
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_EQ(UObjPoolHelper::GetHideInstance(), holder);

    engine::Object::DestroyImmediate(holder->gameObject());
    const Ref<Transform> remade = UObjPoolHelper::GetHideInstance();
    ASSERT_TRUE(remade);
    EXPECT_NE(remade.Identity(), holder.Identity());
    EXPECT_FALSE(remade->gameObject()->activeSelf());
}

TEST(UObjPoolHelper, CreatePoolMakesAPoolOnceAndResetsItAfterwards) {
    engine::testing::World world;
    const Ref<Cell> model = GameObject::CreateTemplate("Cell")->AddComponent<Cell>();
    std::shared_ptr<IUObjPool<Cell>> pool;

    UObjPoolHelper::CreatePool(pool, model);
    ASSERT_TRUE(pool);
    const std::shared_ptr<IUObjPool<Cell>> first = pool;
    pool->GetObject();
    UObjPoolHelper::CreatePool(pool, model);

    EXPECT_EQ(pool, first);
    EXPECT_EQ(pool->PoolHideItemSize(), 1);

    const std::shared_ptr<IUObjPool<Cell>> made = UObjPoolHelper::CreatePool(std::shared_ptr<IUObjPool<Cell>>(), model);
    EXPECT_NE(made, first);
    EXPECT_TRUE(made->EqualsModel(model));
}

} // namespace
