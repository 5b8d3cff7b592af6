/*
 * Runs entities through a real entity component to check their data records, the framework's base
 * logic, and the extension functions that find, attach and hide them. The fixture writes small
 * templates to disk, starts the registry and registers the logic types by name. A typical test
 * calls Show, which only requests the entity, then Settle to let loading finish, and then looks
 * the entity up by id. The data record passed to Show stays shared with the test, so later changes
 * to it can steer how the entity is hidden.
 */
#include "framework/core/Entity.h"

#include "TestGameEntry.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "framework/core/EntityData.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/HVexaEntity.h"
#include "framework/core/VexaGameEntryBase.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using engine::appfw::EntityComponent;

// The order field comes from EntityData; the accessors here let a test see whether Clear keeps it.
class TestEntityData : public EntityData {
public:
    TestEntityData() = default;
    TestEntityData(int entityId, int typeId) : EntityData(entityId, typeId) {}
    // Given only a type id, the base draws the entity id from the serial counter.
    explicit TestEntityData(int typeId) : EntityData(typeId) {}

    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
};

class TestAutoIdData : public EntityDataAutoId {
public:
    explicit TestAutoIdData(int typeId) : EntityDataAutoId(typeId) {}
};

// Counts the hooks the manager drives.
class CountingEntity : public Entity {
public:
    CountingEntity() = default;
    CountingEntity(const CountingEntity& other) = default;

    void OnInit(std::any userData) override {
        // The base hook runs first, so counting adds to the framework's handling and does not
        // replace it.
        Entity::OnInit(userData);
        ++Inits;
    }
    void OnRecycle() override {
        Entity::OnRecycle();
        ++Recycles;
    }

    int Inits = 0;
    int Recycles = 0;
};

// A logic of the manager that is not one of the framework's entities.
class PlainLogic : public engine::appfw::EntityLogic {};

// Returns a pointer to the base type on purpose: std::any gives its value back only as the exact
// type stored, and a shared_ptr to TestEntityData would be a different type.
std::shared_ptr<EntityData> Data(int id, Vector3 position = {}, Quaternion rotation = Quaternion::identity()) {
    auto data = std::make_shared<TestEntityData>(id, 8002);
    data->SetPosition(position);
    data->SetRotation(rotation);
    return data;
}

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // q and -q are the same rotation.
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(EntityData, ConstructorsStartAtTheOriginWithTheIdentityRotation) {
    TestEntityData plain;
    TestEntityData withIds(7, 8002);
    for (const TestEntityData* data : {&plain, &withIds}) {
        EXPECT_EQ(data->Position(), Vector3(0.0f, 0.0f, 0.0f));
        ExpectSameRotation(data->Rotation(), Quaternion::identity());
        // The comparison above would also accept the negated identity, so the sign of w is checked
        // on its own.
        EXPECT_EQ(data->Rotation().w, 1.0f);
        EXPECT_EQ(data->ParentEntityId(), 0);
        EXPECT_FALSE(data->ParentTransform());
    }
    EXPECT_EQ(plain.Id(), 0);
    EXPECT_EQ(plain.TypeId(), 0);
    EXPECT_EQ(withIds.Id(), 7);
    EXPECT_EQ(withIds.TypeId(), 8002);
}

// The serial counter is reset by the test world, so each test starts from a fresh process's counter.
class EntityWorldTest : public FrameworkWorldTest {
protected:
    EntityWorldTest() {
        // Clears the scene on the way in as well as in the destructor, so objects left by another
        // test cannot be found here.
        engine::Scene::Reset();
        content = world.DataPath() / "content";
        engine::Application::SetContentRoot(content.string());
        StartEntry();
        EntityComponent::RegisterEntityLogicType<CountingEntity>("CountingEntity");
        EntityComponent::RegisterEntityLogicType<PlainLogic>("PlainLogic");
        // The template's own position is away from the origin, so a test can tell whether an
        // entity was placed from its data or left as the template has it.
        WriteFile("Entities/Hint.template", R"({"name": "Hint", "transform": {"localPosition": [3, 4, 0]}})");
        // The Socket child is the path under which the attach tests hang an effect.
        WriteFile("Entities/Owner.template", R"({"name": "Owner", "transform": {"localPosition": [100, 0, 0]},
                  "children": [{"name": "Socket", "transform": {"localPosition": [5, 0, 0]}}]})");
        // Read only after StartEntry, which binds the registry that hands the component out.
        entities = VexaGameEntryBase::Entity();
        // Show always asks for this group by name, and its holder is the parent that hidden
        // entities return to.
        entities->AddEntityGroup("UI");
    }

    // Runs before the members of the base class are destroyed, so scene objects go while the world
    // still exists.
    ~EntityWorldTest() override { engine::Scene::Reset(); }

    void WriteFile(const std::string& relative, const std::string& text) {
        const auto path = content / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Only issues the request. Unless an instance is ready for reuse, the entity may still be
    // loading on return, so call Settle before looking it up.
    void Show(int id, std::any userData, const std::string& asset = "Hint",
              const std::string& logic = "CountingEntity") {
        entities->ShowEntity(id, logic, "Assets/GameMain/Entities/" + asset + ".template", "UI", 0,
                             std::move(userData));
    }

    // Runs the world until no id is listed as loading, with a bound on the wait, and then a little
    // further. With nothing loading, only the second run matters.
    void Settle() {
        world.RunUntil([&] { return entities->GetAllLoadingEntityIds().empty(); }, 2.0f);
        world.RunFor(0.05f);
    }

    // Gives an empty Ref when the id is not shown, and also when its logic does not derive from
    // Entity.
    Ref<Entity> Game(int id) const { return EntityExtensionBase::GetGameEntity(entities, id); }

    std::filesystem::path content;
    std::shared_ptr<EntityComponent> entities;
};

// One counter serves every route: a direct call gives -1, the type-only constructor -2, a direct
// call -3, the auto-id record -4. A null component still gets -5, so the counter does not depend
// on it.
TEST_F(EntityWorldTest, SerialIdsRunDownFromMinusOneAndDataConstructorsShareTheCounter) {
    EXPECT_EQ(EntityExtensionBase::GenerateSerialId(entities), -1);
    TestEntityData drawn(8003);
    EXPECT_EQ(drawn.Id(), -2);
    EXPECT_EQ(drawn.TypeId(), 8003);
    EXPECT_EQ(EntityExtensionBase::GenerateSerialId(entities), -3);
    TestAutoIdData autoId(8001);
    EXPECT_EQ(autoId.Id(), -4);
    EXPECT_EQ(autoId.TypeId(), 8001);
    EXPECT_EQ(EntityExtensionBase::GenerateSerialId(nullptr), -5);
}

TEST_F(EntityWorldTest, FillSetsTheIdsOnlyAndClearKeepsTheInfoIdAndOrder) {
    // Every field gets a value other than its default first, so that kept fields can be told from
    // reset ones.
    TestEntityData data(3, 4);
    data.SetInfoId(11);
    data.SetOrder(12);
    data.SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    data.SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    data.SetParentEntityId(-9);
    data.SetParentTransform(engine::GameObject::Create("Parent")->transform());

    // Fill replaces just the two ids; a reused record keeps its old position and parent unless it
    // is cleared.
    data.Fill(-20, 8002);
    EXPECT_EQ(data.Id(), -20);
    EXPECT_EQ(data.TypeId(), 8002);
    EXPECT_EQ(data.Position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(data.ParentEntityId(), -9);

    data.Clear();
    EXPECT_EQ(data.Id(), 0);
    EXPECT_EQ(data.TypeId(), 0);
    EXPECT_EQ(data.ParentEntityId(), 0);
    EXPECT_EQ(data.Position(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(data.ParentTransform());
    // These two survive Clear, so whoever reuses a record must set them again or meet the old
    // values.
    EXPECT_EQ(data.InfoId(), 11);
    EXPECT_EQ(data.Order(), 12);
}

TEST_F(EntityWorldTest, ARecycledRecordComesBackWithTheIdentityRotation) {
    auto data = engine::appfw::ReferencePool::Acquire<TestEntityData>();
    data->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    data->Recycle();

    auto again = engine::appfw::ReferencePool::Acquire<TestEntityData>();
    // The pool returns the same object, so the identity rotation below must come from a reset and
    // not from a new construction.
    EXPECT_EQ(again, data);
    const Quaternion r = again->Rotation();
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    // Exact components are compared because an all-zero quaternion would pass the three checks
    // above and fail only here.
    EXPECT_EQ(r.w, 1.0f);
    engine::appfw::ReferencePool::Release(again);
}

TEST_F(EntityWorldTest, ShowNamesTheEntityByIdAndPlacesItAtTheDataPositionAndRotation) {
    const Quaternion turned = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    Show(7, Data(7, Vector3(10.0f, -5.0f, 0.0f), turned));
    Settle();

    Ref<Entity> entity = Game(7);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->Name(), "[Entity 7]");
    EXPECT_EQ(entity->transform()->localPosition(), Vector3(10.0f, -5.0f, 0.0f));
    ExpectSameRotation(entity->transform()->localRotation(), turned);
    ASSERT_TRUE(entity->EntityData());
    EXPECT_EQ(entity->EntityData()->Id(), 7);
}

TEST_F(EntityWorldTest, ShowWithoutEntityDataLogsAnErrorAndAppliesNothing) {
    // The any holds a string, not a data pointer. The entity is still shown and can be found by
    // id, but it keeps the template's position and gets no "[Entity -1]" name.
    Show(-1, std::string("not data"));
    Settle();

    Ref<Entity> entity = Game(-1);
    ASSERT_TRUE(entity);
    EXPECT_FALSE(entity->EntityData());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Entity data is invalid."));
    EXPECT_NE(entity->Name(), "[Entity -1]");
    EXPECT_EQ(entity->transform()->localPosition(), Vector3(3.0f, 4.0f, 0.0f));
}

TEST_F(EntityWorldTest, AReusedInstanceIsInitialisedOnceAndRecycledAfterEachHide) {
    Show(-1, Data(-1));
    Settle();
    Ref<CountingEntity> first = Game(-1).As<CountingEntity>();
    EntityExtensionBase::HideEntity(entities, Game(-1));
    // Lets the world advance once between the hide and the next show, so that the instance is
    // there to be reused.
    world.Step();
    // No Settle follows: the waiting instance is taken over within the call, and the lookup below
    // relies on that.
    Show(-2, Data(-2, Vector3(1.0f, 1.0f, 0.0f)));

    Ref<CountingEntity> second = Game(-2).As<CountingEntity>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first);
    // OnInit runs once per instance, not once per show, so state that belongs to a single show
    // must not be set up there.
    EXPECT_EQ(second->Inits, 1);
    EXPECT_EQ(second->Recycles, 1);
    EXPECT_EQ(second->Name(), "[Entity -2]");
    EXPECT_EQ(second->transform()->localPosition(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(EntityWorldTest, GetGameEntityFindsOnlyShownFrameworkEntities) {
    Show(-1, Data(-1));
    Show(-2, Data(-2), "Hint", "PlainLogic");
    Settle();
    EXPECT_TRUE(Game(-1));
    EXPECT_TRUE(entities->HasEntity(-2));
    // PlainLogic derives from the engine's logic class but not from Entity, so the component has
    // the id while the framework lookup finds nothing.
    EXPECT_FALSE(Game(-2));
    EXPECT_FALSE(Game(-3));
    EXPECT_FALSE(EntityExtensionBase::GetGameEntity(nullptr, -1));
}

// How HideEntity chooses: each row shows an owner (-1) and an effect (-2), prepares the effect's data and hides it.
struct HideCase {
    const char* name;
    // Runs once both entities are shown, and puts the effect and its data into the state the row
    // is about.
    std::function<void(EntityComponent&, EntityData&)> prepare;
};

class EntityHideChoice : public EntityWorldTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(EntityHideChoice, HidesTheEffectAndLeavesItsOwnerShown) {
    Show(-1, Data(-1), "Owner");
    auto data = Data(-2, Vector3(2.0f, 0.0f, 0.0f));
    Show(-2, data);
    Settle();
    // This record is the one the shown effect holds, so parent fields changed here are visible to
    // HideEntity.
    GetParam().prepare(*entities, *data);
    // Fetched before the hide, because the id finds nothing afterwards while the instance's
    // transform is still needed.
    Ref<Entity> effect = Game(-2);

    EntityExtensionBase::HideEntity(entities, effect);

    EXPECT_FALSE(entities->HasEntity(-2));
    EXPECT_TRUE(entities->HasEntity(-1));
    EXPECT_TRUE(entities->GetChildEntities(-1).empty());
    // Whichever way the row hung the effect, it must end under its group's holder; left under the
    // owner or the form, it would share that object's fate.
    EXPECT_EQ(effect->transform()->parent(), entities->GetEntityGroup("UI")->Holder());
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntityHideChoice,
                         ::testing::Values(HideCase{"Plain", [](EntityComponent&, EntityData&) {}},
                                           HideCase{"AttachedToAParentEntity",
                                                    [](EntityComponent& entities, EntityData& data) {
                                                        // Sets both the component's attachment and the
                                                        // parent id in the data, so the two agree.
                                                        entities.AttachEntity(-2, -1, "Socket");
                                                        data.SetParentEntityId(-1);
                                                    }},
                                           HideCase{"MovedUnderASceneTransform",
                                                    [](EntityComponent& entities, EntityData& data) {
                                                        Ref<engine::Transform> parent =
                                                            engine::GameObject::Create("Form")->transform();
                                                        entities.GetEntity(-2)->transform()->SetParent(parent, true);
                                                        // The move is made on the transform directly, so the
                                                        // component knows of no parent entity; the data's
                                                        // parent transform records it.
                                                        data.SetParentTransform(parent);
                                                    }}),
                         [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

TEST_F(EntityWorldTest, MovingBackUnderTheHolderKeepsTheWorldPosition) {
    auto data = Data(-2, Vector3(2.0f, 0.0f, 0.0f));
    Show(-2, data);
    Settle();
    Ref<engine::Transform> parent = engine::GameObject::Create("Form")->transform();
    parent->SetPosition(Vector3(50.0f, 0.0f, 0.0f));
    Ref<engine::Transform> effect = entities->GetEntity(-2)->transform();
    effect->SetParent(parent, true);
    // Set after the reparenting, which keeps the world position and so would change the local one.
    // With the form at x = 50, a local x of 1 gives a world x of 51.
    effect->SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    data->SetParentTransform(parent);

    EntityExtensionBase::HideChangeParentEntity(entities, -2);

    EXPECT_EQ(effect->parent(), entities->GetEntityGroup("UI")->Holder());
    // Keeping the local position instead would leave x at 1 from the holder, so 51 shows that the
    // world position was kept.
    EXPECT_FLOAT_EQ(effect->position().x, 51.0f);
    EXPECT_FALSE(entities->HasEntity(-2));
}

// Callers may hide without checking first: an unknown id, an empty Ref and, for ForceHideEntity, a
// null component all pass without an error in the log.
TEST_F(EntityWorldTest, HideOperationsOnAnIdNeitherShownNorLoadingDoNothing) {
    EntityExtensionBase::DetachAndHideEntity(entities, -4);
    EntityExtensionBase::HideChangeParentEntity(entities, -4);
    EntityExtensionBase::ForceHideEntity(entities, -4);
    EntityExtensionBase::HideEntity(entities, Ref<Entity>());
    EntityExtensionBase::ForceHideEntity(nullptr, -4);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(EntityWorldTest, HidingWhileLoadingLeavesNoInstance) {
    Show(-1, Data(-1));
    Show(-2, Data(-2));
    // No Settle comes before this, so both entities are hidden while their load is pending, each
    // by a different route.
    EntityExtensionBase::HideChangeParentEntity(entities, -1);
    EntityExtensionBase::ForceHideEntity(entities, -2);
    Settle();
    EXPECT_EQ(entities->EntityCount(), 0);
    // Checked after loading has run out: a load that finishes late must not leave an object under
    // the holder.
    EXPECT_EQ(entities->GetEntityGroup("UI")->Holder()->childCount(), 0);
}

TEST_F(EntityWorldTest, AttachEntityPutsTheEffectUnderTheOwnerPath) {
    Show(-1, Data(-1), "Owner");
    Show(-2, Data(-2));
    Settle();
    EntityExtensionBase::AttachEntity(entities, Game(-2), -1, "Socket");
    // The path is looked up from the owner's transform, so the effect hangs under the child and
    // not under the owner itself.
    EXPECT_EQ(Game(-2)->transform()->parent(), Game(-1)->transform()->Find("Socket"));
    // The component's own record of the parent must match the transform hierarchy.
    EXPECT_EQ(entities->GetParentEntity(-2), entities->GetEntity(-1));
}

TEST_F(EntityWorldTest, HotfixShellsKeepTheirDataAndShowLikeAnEntity) {
    EntityComponent::RegisterEntityLogicType<HVexaEntityLogic>("HVexaEntityLogic");
    auto data = std::make_shared<HVexaEntityData>();
    // This Fill also takes a logic name and user data, here 5, beside the two ids.
    data->Fill(-6, 8002, "HintScript", 5);
    data->SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    // Converted to the base pointer for the same reason as in Data: the any must hold exactly that
    // type.
    Show(-6, std::shared_ptr<EntityData>(data), "Hint", "HVexaEntityLogic");
    Settle();

    Ref<HVexaEntityLogic> logic = entities->GetEntity(-6)->Logic().As<HVexaEntityLogic>();
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->m_HotfixEntityLogicName, "HintScript");
    EXPECT_EQ(logic->m_Data, data);
    EXPECT_EQ(logic->Name(), "[Entity -6]");
    EXPECT_EQ(logic->transform()->localPosition(), Vector3(4.0f, 0.0f, 0.0f));
    // Showing the shell stores the script's name and data but attaches no hotfix instance.
    EXPECT_FALSE(logic->GetHotfixInstance().has_value());

    // Clear also drops the script name and user data, beyond the ids.
    data->Clear();
    EXPECT_TRUE(data->HotfixEntityName.empty());
    EXPECT_FALSE(data->UserData.has_value());
    EXPECT_EQ(data->Id(), 0);
}

} // namespace
