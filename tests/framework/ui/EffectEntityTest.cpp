/*
 * Shows effect entities in a test world and checks which showings are refused, what a successful
 * one puts on screen and when it goes away again. The typed show operations are wrapped as plain
 * function pointers, so one table feeds both the refusal tests and the tests of the content rows.
 * A show call answers at once while a new entity is still loading, so tests settle the world
 * before they look at it. The remaining tests follow a hint that closes by real time and a gold
 * coin that closes on reaching its target.
 */
#include "framework/ui/EntityExtension.h"

#include "engine/appfw/EntityGroup.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ui/EffectEntityData.h"
#include "framework/ui/HintEffectEntity.h"
#include "framework/ui/UIGoldEffectEntity.h"
#include "tests/framework/ui/EntityTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

using engine::LogLevel;
using engine::Ref;
using engine::Vector3;

// What the features that own the sign-in coin and the flower effect register under their class names (one class
// per name: the registry keeps one name per class).
template <int Kind> class StandInEffect : public Entity {
public:
    // Has to be declared, because the copy constructor below takes the implicit default
    // constructor away.
    StandInEffect() = default;
    StandInEffect(const StandInEffect& other) : Entity(other) {}
};

// Registers two distinct types, as the numbers 1 and 2 make separate classes of the one template.
// This must run before the sign-in coin or the flower is shown by name.
void RegisterStandIns() {
    engine::appfw::EntityComponent::RegisterEntityLogicType<StandInEffect<1>>(
        EntityExtension::UISignGoldEffectEntityName);
    engine::appfw::EntityComponent::RegisterEntityLogicType<StandInEffect<2>>(EntityExtension::FlowerEffectEntityName);
}

using EntityComponentPtr = EntityExtension::EntityComponentPtr;

// Data of type D for a type id, shown through the typed operation Show.
template <class D> std::shared_ptr<D> MakeData(int typeId) {
    return D::Create(typeId, Vector3::zero());
}
// Gold data also needs a target, a depth and a burst flag, which the general template cannot
// supply. The specialisation must stand before ShowMade first uses it for this type.
template <> std::shared_ptr<UIGoldEffectEntityData> MakeData<UIGoldEffectEntityData>(int typeId) {
    return UIGoldEffectEntityData::Create(typeId, Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 0, false);
}

// Show is a template argument, so each operation becomes an ordinary function with the same
// signature, whatever data type it takes. The id is written out before the call, because the data
// is local and the caller still needs something to compare the answer with.
template <class D, auto Show> int ShowMade(const EntityComponentPtr& entities, int typeId, int& dataId) {
    const std::shared_ptr<D> data = MakeData<D>(typeId);
    dataId = data->Id();
    return Show(entities, data);
}

// The nullptr turns into an empty pointer of whichever data type Show takes.
template <auto Show> int ShowNothing(const EntityComponentPtr& entities) {
    return Show(entities, nullptr);
}

// A typed show operation with data of the type it takes, and without data.
struct TypedShow {
    const char* Name;
    int (*Show)(const EntityComponentPtr&, int typeId, int& dataId);
    int (*ShowNothing)(const EntityComponentPtr&);
};

// The order matters: the content rows further down refer to these entries by index.
const TypedShow kTypedShows[] = {
    {"UIGold", &ShowMade<UIGoldEffectEntityData, &EntityExtension::ShowUIGoldEntity>,
     &ShowNothing<&EntityExtension::ShowUIGoldEntity>},
    {"UISignGold", &ShowMade<HintEffectEntityData, &EntityExtension::ShowUISignGoldEntity>,
     &ShowNothing<&EntityExtension::ShowUISignGoldEntity>},
    {"HintEffect", &ShowMade<HintEffectEntityData, &EntityExtension::ShowHintEffectEntity>,
     &ShowNothing<&EntityExtension::ShowHintEffectEntity>},
    {"FlowerEffect", &ShowMade<HintEffectEntityData, &EntityExtension::ShowFlowerEffectEntity>,
     &ShowNothing<&EntityExtension::ShowFlowerEffectEntity>},
};

std::string ShowName(const ::testing::TestParamInfo<TypedShow>& info) {
    return info.param.Name;
}

// ---------------------------------------------------------------------------------------------------------------
// Refused showings

class EffectShowRefused : public EffectWorldTest, public ::testing::WithParamInterface<TypedShow> {};

TEST_P(EffectShowRefused, ATypeWithoutARowWarnsShowsNothingAndStillAnswersTheDataId) {
    RegisterStandIns();
    int dataId = 0;
    // A refused showing still answers the data's negative id, so the answer alone does not reveal
    // the refusal. The warning and the empty loading list do.
    const int answer = GetParam().Show(entities, 8999, dataId);
    EXPECT_EQ(answer, dataId);
    EXPECT_LT(dataId, 0);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "Can not load entity id '8999' from data table."), 1u);
    EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
    // Time for an entity that had slipped through to appear before the count is taken.
    world.RunFor(0.1f);
    EXPECT_EQ(entities->EntityCount(), 0);
}

TEST_P(EffectShowRefused, NoDataAnswersZero) {
    const int answer = GetParam().ShowNothing(entities);
    // With no data there is no id to give back, so the answer is zero, unlike the missing row
    // above.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "Data is invalid."), 1u);
    EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
}

INSTANTIATE_TEST_SUITE_P(Shows, EffectShowRefused, ::testing::ValuesIn(kTypedShows), ShowName);

TEST_F(EffectWorldTest, AHintWithoutItsRowIsRefusedByShowEntityWithZero) {
    auto& tables = *VexaGameEntryBase::DataTable();
    // The table is replaced by one that holds only row 8003, which leaves 8002 without a row.
    // Columns are separated by tabs, and the leading tab leaves the first one empty.
    ASSERT_TRUE(tables.DestroyDataTable<VexaEntityInfo>());
    ASSERT_TRUE(tables.CreateDataTable<VexaEntityInfo>()->ParseData(std::string_view("\t8003\tEntity/FlowerEffect\n")));
    auto data = HintEffectEntityData::Create(8002, Vector3::zero());

    // The general ShowEntity answers zero for a missing row, where the typed operations answer the
    // data's id.
    EXPECT_EQ(EntityExtension::ShowEntity(entities, EntityExtension::HintEffectEntityName, "UI", 0, data), 0);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "Can not load entity id '8002' from data table."), 1u);
    EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
    EXPECT_EQ(EntityExtension::ShowEntity(entities, EntityExtension::HintEffectEntityName, "UI", 0, nullptr), 0);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Data is invalid."));
}

// ---------------------------------------------------------------------------------------------------------------
// The shipped rows

struct ContentRow {
    int TypeId;
    // Points into kTypedShows, which lives as long as the program.
    const TypedShow* Show;
    const char* Template;
};

// Index 0, the flying coin, is left out here. Reordering kTypedShows would pair these rows with
// the wrong operations.
const ContentRow kContentRows[] = {
    {8001, &kTypedShows[1], "SignGoldEffect"},
    {8002, &kTypedShows[2], "HintEffect"},
    {8003, &kTypedShows[3], "FlowerEffect"},
};

class EffectContent : public EffectWorldTest, public ::testing::WithParamInterface<ContentRow> {};

TEST_P(EffectContent, EachRowShowsItsTemplateWithItsPictures) {
    const ContentRow& row = GetParam();
    RegisterStandIns();
    int dataId = 0;
    // The call fills dataId while the assertion's arguments are evaluated. GoogleTest takes both
    // sides by reference and compares afterwards, so the new value is used.
    ASSERT_EQ(row.Show->Show(entities, row.TypeId, dataId), dataId);
    ASSERT_TRUE(entities->IsLoadingEntity(dataId));
    Settle();

    Ref<Entity> shown = Shown<Entity>(dataId);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->EntityData()->TypeId(), row.TypeId);
    // The qualifier is needed: in a class that is itself called Entity, the plain name would mean
    // the class and not the inherited method.
    EXPECT_EQ(shown->EntityLogic::Entity()->EntityAssetName(),
              std::string("Assets/GameMain/VexaResources/Entity/") + row.Template + ".template");
    // The true asks for inactive children too, so a picture that is hidden at rest is checked as
    // well.
    const auto renderers = shown->GetComponentsInChildren<engine::SpriteRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (const Ref<engine::SpriteRenderer>& renderer : renderers) {
        ASSERT_TRUE(renderer->sprite()) << renderer->gameObject()->name();
        EXPECT_GT(renderer->sprite()->rect().width, 0.0f);
    }
    // No warning or error at all may be logged, whatever its text.
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0u);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, EffectContent, ::testing::ValuesIn(kContentRows),
                         [](const auto& info) { return std::string(info.param.Template); });

class EffectWorldWithoutGroupsTest : public EffectWorldTest {
protected:
    // The false leaves the entity groups out of the world, which the test confirms before it shows
    // anything.
    EffectWorldWithoutGroupsTest() : EffectWorldTest(false) {}
};

TEST_F(EffectWorldWithoutGroupsTest, TheUIGroupIsMadeWhenTheConfigurationHasNone) {
    ASSERT_FALSE(entities->HasEntityGroup("UI"));
    auto data = HintEffectEntityData::Create(8002, Vector3::zero());
    EntityExtension::ShowHintEffectEntity(entities, data);
    Settle();
    ASSERT_TRUE(entities->HasEntityGroup("UI"));
    // A group made on demand gets the default capacity, and the showing that caused it must still
    // succeed.
    EXPECT_EQ(entities->GetEntityGroup("UI")->InstanceCapacity(),
              engine::appfw::EntityComponent::DefaultInstanceCapacity);
    EXPECT_TRUE(Shown<HintEffectEntity>(data->Id()));
}

// ---------------------------------------------------------------------------------------------------------------
// The hint highlight

TEST_F(EffectWorldTest, AHintClosesItselfAfterItsLifeTimeOfRealTimeEvenWhileTheGameIsPaused) {
    // Game time stands still, so only a real-time countdown can close the hint.
    engine::Time::SetTimeScale(0.0f);
    auto data = HintEffectEntityData::Create(8002, Vector3(40.0f, -20.0f, 0.0f));
    EXPECT_EQ(EntityExtension::ShowHintEffectEntity(entities, data), data->Id());
    Settle();
    Ref<HintEffectEntity> hint = Shown<HintEffectEntity>(data->Id());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->mData, data);
    EXPECT_EQ(hint->transform()->localPosition(), Vector3(40.0f, -20.0f, 0.0f));

    // Looks 0.1 s before the end of the life time and then 0.05 s after it, so closing too early
    // and closing too late both fail.
    world.RunFor(HintEffectEntity::LifeTime - 0.1f);
    EXPECT_TRUE(entities->HasEntity(data->Id()));
    world.RunFor(0.15f);
    EXPECT_FALSE(entities->HasEntity(data->Id()));
    // The reference still works after the close: the instance is switched off, not destroyed.
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(EffectWorldTest, AHintHiddenEarlyDoesNotCloseTheNextShowingOfItsInstance) {
    auto first = HintEffectEntityData::Create(8002, Vector3::zero());
    EntityExtension::ShowHintEffectEntity(entities, first);
    Settle();
    Ref<HintEffectEntity> hint = Shown<HintEffectEntity>(first->Id());
    ASSERT_TRUE(hint);
    world.RunFor(0.3f);
    entities->HideEntity(first->Id());
    world.Step();

    auto second = HintEffectEntityData::Create(8002, Vector3::zero());
    EntityExtension::ShowHintEffectEntity(entities, second);
    ASSERT_EQ(Shown<HintEffectEntity>(second->Id()), hint) << "the hidden instance is reused at once";
    // Timed from the first showing this is about 0.3 + 0.5 = 0.8 s, while the second is only 0.5 s
    // old. A countdown left over from the first would have closed it by now; its own ends within
    // the next 0.3 s.
    world.RunFor(0.5f);
    EXPECT_TRUE(entities->HasEntity(second->Id())) << "past the first showing's close";
    world.RunFor(0.3f);
    EXPECT_FALSE(entities->HasEntity(second->Id()));
}

// ---------------------------------------------------------------------------------------------------------------
// The flying gold coin (row 8001's template: the coin "Circle", inactive at rest)

class GoldCoinTest : public EffectWorldTest {
protected:
    // An arbitrary small depth: a coin in flight must sort at 7 + 200 = 207, clearly apart from
    // the 10 it has at rest.
    static constexpr int kDepth = 7;

    // The coin's instance, shown or not: the only object of the group.
    Ref<UIGoldEffectEntity> Coin() const {
        // Looks under the group's holder and not among the shown entities, so a coin that has
        // already closed is found too. With no child the result is an empty reference.
        Ref<engine::Transform> holder = entities->GetEntityGroup("UI")->Holder();
        return holder->childCount() > 0 ? holder->GetChild(0)->GetComponent<UIGoldEffectEntity>()
                                        : Ref<UIGoldEffectEntity>();
    }
};

TEST_F(GoldCoinTest, WithoutBurstAndItsTargetWithinOneUnitItClosesOnTheFirstCheckWithoutMoving) {
    const Vector3 start(100.0f, 50.0f, 0.0f);
    // The offset is sqrt(0.36 + 0.49), about 0.92, and so just inside one unit.
    auto data = UIGoldEffectEntityData::Create(8001, start, start + Vector3(0.6f, 0.7f, 0.0f), kDepth, false);
    EXPECT_EQ(EntityExtension::ShowUIGoldEntity(entities, data), data->Id());
    Settle();

    EXPECT_FALSE(entities->HasEntity(data->Id()));
    Ref<UIGoldEffectEntity> coin = Coin();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->mData, data);
    // Exact equality: closing on the first check must not move the coin to the target.
    EXPECT_EQ(coin->transform()->position(), start);
    ASSERT_TRUE(coin->mRender);
    EXPECT_EQ(coin->mRender->sortingOrder(), 10) << "orders of a coin at rest";
    EXPECT_EQ(coin->RenderList.size(), 1u);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(GoldCoinTest, ABurstingCoinFliesToItsTargetAndRestoresItsOrdersWhenItHides) {
    const Vector3 start(0.0f, 0.0f, 0.0f);
    // A 3-4-5 triangle, so the target is 500 units away and the coin cannot arrive on its first
    // check.
    const Vector3 target(300.0f, 400.0f, 0.0f);
    auto data = UIGoldEffectEntityData::Create(8001, start, target, kDepth, true);
    EntityExtension::ShowUIGoldEntity(entities, data);
    Settle();

    Ref<UIGoldEffectEntity> coin = Shown<UIGoldEffectEntity>(data->Id());
    ASSERT_TRUE(coin);
    ASSERT_TRUE(coin->mRender);
    EXPECT_EQ(coin->mRender->gameObject()->name(), "Circle");
    EXPECT_TRUE(coin->mRender->gameObject()->activeSelf());
    EXPECT_EQ(coin->mRender->transform()->localScale(), Vector3(108.0f, 105.0f, 1.0f));
    EXPECT_EQ(coin->mRender->sortingOrder(), kDepth + 200);
    world.RunFor(0.1f);
    ASSERT_TRUE(coin->mRender->sprite());
    EXPECT_EQ(coin->mRender->sprite()->name(), "ui_Common_icon_1");
    EXPECT_NE(coin->transform()->position(), start);

    // Runs until the coin closes itself and fails if that takes more than five seconds.
    ASSERT_TRUE(world.RunUntil([&] { return !entities->HasEntity(data->Id()); }, 5.0f));
    // The squared distance is compared with 1, which equals one unit without taking a root.
    EXPECT_LE((coin->transform()->position() - target).sqrMagnitude(), 1.0f);
    // Hiding puts the picture back to its resting state, inactive and at order 10, so that a later
    // showing of this instance does not begin with flight settings.
    EXPECT_FALSE(coin->mRender->gameObject()->activeSelf());
    EXPECT_EQ(coin->mRender->sortingOrder(), 10);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(GoldCoinTest, DataOfAnotherKindClosesTheCoinAtOnce) {
    // This test goes through the general ShowEntity instead of ShowUIGoldEntity, so it registers
    // the coin's class itself first.
    UIGoldEffectEntity::RegisterComponentType();
    // Hint data on the coin's row: the showing is accepted and answers its id, and the coin closes
    // once it is shown.
    auto data = HintEffectEntityData::Create(8001, Vector3::zero());
    EXPECT_EQ(EntityExtension::ShowEntity(entities, EntityExtension::UIGoldEffectEntityName, "UI", 0, data),
              data->Id());
    Settle();
    EXPECT_FALSE(entities->HasEntity(data->Id()));
    ASSERT_TRUE(Coin());
    // Data of the wrong kind is not kept, so mData stays empty.
    EXPECT_FALSE(Coin()->mData);
}

} // namespace
