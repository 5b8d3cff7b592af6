/*
 * Runs the entity component in a headless world and checks showing, pooling, attaching, hiding and
 * shutdown, then how entity groups are read from configuration. Entity logics write their hooks
 * into one shared journal, while the fixture's subscriptions turn show and hide events into Answer
 * records, so a test can compare both the order of hooks and the events that followed. A first
 * show loads over later frames and needs Settle before it can be checked, whereas a pooled
 * instance is shown inside the call. Hiding takes effect at once, but recycling and the completion
 * event wait for the next step. The tests at the end use their own worlds and look at groups only.
 */
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/EntityEventArgs.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine::appfw;
using engine::LogLevel;
using engine::Ref;

// An entity logic that writes every hook it gets into one journal shared by all entities, as "<id>:<hook>".
class RecordingEntity : public EntityLogic {
public:
    RecordingEntity() = default;
    RecordingEntity(const RecordingEntity& other) = default;

    // Static, so it outlives a single test and the fixture has to clear it. Sharing one list is
    // what lets a test check the order of hooks between a parent and its child.
    inline static std::vector<std::string> journal;

    // As in the other overrides, the base hook runs first, so the id written to the journal is
    // read after the base has done its part.
    void OnInit(std::any userData) override {
        EntityLogic::OnInit(userData);
        Write("Init");
    }
    void OnRecycle() override {
        EntityLogic::OnRecycle();
        Write("Recycle");
    }
    void OnShow(std::any userData) override {
        EntityLogic::OnShow(userData);
        showData = userData;
        Write("Show");
    }
    void OnHide(bool isShutdown, std::any userData) override {
        EntityLogic::OnHide(isShutdown, userData);
        hideData = userData;
        // The shutdown flag gets its own text, so an ordinary hide can't pass for one caused by
        // Shutdown.
        Write(isShutdown ? "Hide(shutdown)" : "Hide");
    }
    void OnAttached(const Ref<EntityLogic>& child, const Ref<engine::Transform>& parentTransform,
                    std::any userData) override {
        EntityLogic::OnAttached(child, parentTransform, userData);
        Write("Attached(" + std::to_string(child->Id()) + ")");
    }
    void OnDetached(const Ref<EntityLogic>& child, std::any userData) override {
        EntityLogic::OnDetached(child, userData);
        Write("Detached(" + std::to_string(child->Id()) + ")");
    }
    void OnAttachTo(const Ref<EntityLogic>& parent, const Ref<engine::Transform>& parentTransform,
                    std::any userData) override {
        EntityLogic::OnAttachTo(parent, parentTransform, userData);
        Write("AttachTo(" + std::to_string(parent->Id()) + ")");
    }
    void OnDetachFrom(const Ref<EntityLogic>& parent, std::any userData) override {
        EntityLogic::OnDetachFrom(parent, userData);
        Write("DetachFrom(" + std::to_string(parent->Id()) + ")");
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        EntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
        // Counted and not journaled: a line for each frame would break the exact journal
        // comparisons, as the number of frames spent loading is not fixed.
        ++updates;
    }

    std::any showData;
    std::any hideData;
    int updates = 0;

protected:
    // For entity -1 and the hook "Show" the line is "-1:Show".
    void Write(const std::string& hook) { journal.push_back(std::to_string(Id()) + ":" + hook); }
};

// Adds "OtherInit" after the inherited "Init", so the journal tells which of the two logic types
// was initialised.
class OtherEntity : public RecordingEntity {
public:
    void OnInit(std::any userData) override {
        RecordingEntity::OnInit(userData);
        Write("OtherInit");
    }
};

class ThrowingEntity : public RecordingEntity {
public:
    // Throws only after the base has journaled the hook, so the failure happens inside a hook that
    // has already begun its work.
    void OnShow(std::any userData) override {
        RecordingEntity::OnShow(userData);
        throw engine::InvalidOperationException("broken show");
    }
};

// A registered component that is no entity logic.
class NotALogic : public engine::Behaviour {};

// One record for three kinds of event. Fields that an event does not carry stay empty, and Shown
// is set by the success event alone. The handlers fill it by position, so a change in the order of
// these fields has to be repeated in them.
struct Answer {
    int EventId = 0;
    int EntityId = 0;
    Ref<Entity> Shown;
    std::string LogicType;
    std::string AssetName;
    std::string GroupName;
    std::string ErrorMessage;
    std::any UserData;
};

// "A" becomes "Assets/GameMain/Entities/A.template". The fixture writes that template to
// Entities/A.template under the content root, so the root stands in for the "Assets/GameMain" part
// of the name.
std::string AssetName(const std::string& name) {
    return "Assets/GameMain/Entities/" + name + ".template";
}

// A headless world with the framework components, a content root with the entity templates "A" and "B" (B has a
// child "Socket"), and the group "Effects".
class EntityComponentTest : public ::testing::Test {
protected:
    EntityComponentTest() {
        content = world.DataPath() / "content";
        engine::Application::SetContentRoot(content.string());
        CreateFrameworkComponents();
        // The strings are the names by which ShowEntity picks a logic type, so they have to match
        // those used in the tests.
        EntityComponent::RegisterEntityLogicType<RecordingEntity>("RecordingEntity");
        EntityComponent::RegisterEntityLogicType<OtherEntity>("OtherEntity");
        EntityComponent::RegisterEntityLogicType<ThrowingEntity>("ThrowingEntity");
        // Registered as a plain component, not as an entity logic. Its name is therefore known,
        // and asking for it gives a different refusal from that of an unknown name.
        ComponentRegistry::Register<NotALogic>("NotALogic");
        // Removes the lines left by an earlier test in the same process.
        RecordingEntity::journal.clear();
        entities = Framework::Get<EntityComponent>();
        resources = Framework::Get<ResourceComponent>();
        events = Framework::Get<EventComponent>();
        events->Subscribe(ShowEntitySuccessEventArgs::EventId, EventHandler([this](std::any, GameEventArgs& e) {
                              auto& args = static_cast<ShowEntitySuccessEventArgs&>(e);
                              answers.push_back({args.Id(), args.EntityId(), args.Entity(), args.EntityLogicTypeName(),
                                                 "", "", "", args.UserData()});
                          }));
        // Unlike the success event, a failure tells the asset, the group and the reason, but has
        // no entity, hence the empty Ref.
        events->Subscribe(ShowEntityFailureEventArgs::EventId, EventHandler([this](std::any, GameEventArgs& e) {
                              auto& args = static_cast<ShowEntityFailureEventArgs&>(e);
                              answers.push_back({args.Id(),
                                                 args.EntityId(),
                                                 {},
                                                 args.EntityLogicTypeName(),
                                                 args.EntityAssetName(),
                                                 args.EntityGroupName(),
                                                 args.ErrorMessage(),
                                                 args.UserData()});
                          }));
        events->Subscribe(HideEntityCompleteEventArgs::EventId, EventHandler([this](std::any, GameEventArgs& e) {
                              auto& args = static_cast<HideEntityCompleteEventArgs&>(e);
                              answers.push_back({args.Id(),
                                                 args.EntityId(),
                                                 {},
                                                 "",
                                                 args.EntityAssetName(),
                                                 args.EntityGroupName(),
                                                 "",
                                                 args.UserData()});
                          }));
        // A has a position of its own and B has a socket away from its origin, so the attach test
        // can tell a kept world position from a kept local one.
        WriteFile("Entities/A.template", R"({"name": "A", "transform": {"localPosition": [1, 2, 0]}})");
        WriteFile("Entities/B.template", R"({"name": "B", "children": [{"name": "Socket",
                  "transform": {"localPosition": [10, 0, 0]}}]})");
        entities->AddEntityGroup("Effects");
    }

    // A destructor's body runs before the members are destroyed, so the scene is reset while the
    // world and the components still exist.
    ~EntityComponentTest() override { engine::Scene::Reset(); }

    void WriteFile(const std::string& relative, const std::string& text) {
        const auto path = content / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before anything loads it. Binary mode keeps line ends as written.
        std::ofstream(path, std::ios::binary) << text;
    }

    void Show(int id, const std::string& name = "A", std::any userData = {},
              const std::string& logic = "RecordingEntity", const std::string& group = "Effects") {
        entities->ShowEntity(id, logic, AssetName(name), group, 0, std::move(userData));
    }

    // Frames until nothing is loading, then a few more so that the queued events are dispatched.
    void Settle() {
        // Settle asserts nothing itself. If a load is still pending when the limit is reached, the
        // expectations after the call have to show it.
        world.RunUntil([&] { return entities->GetAllLoadingEntityIds().empty(); }, 2.0f);
        world.RunFor(0.05f);
    }

    void ShowNow(int id, const std::string& name = "A") {
        Show(id, name);
        Settle();
    }

    Ref<RecordingEntity> Logic(int id) const {
        Ref<Entity> entity = entities->GetEntity(id);
        // An id that is not shown gives a null Ref here instead of a call through a null entity.
        return entity ? entity->Logic().As<RecordingEntity>() : Ref<RecordingEntity>();
    }

    Ref<engine::Transform> Holder() const { return entities->GetEntityGroup("Effects")->Holder(); }

    int Uses(const std::string& name) const {
        // No pooled asset object and an object that nobody uses both read as 0, so a test needn't
        // care whether the resource pool has already dropped it.
        auto object = resources->GetAssetObject(AssetName(name));
        return object ? object->SpawnCount() : 0;
    }

    int Count(int eventId) const {
        int count = 0;
        for (const Answer& answer : answers)
            count += answer.EventId == eventId ? 1 : 0;
        return count;
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // records in answers, which hold entity references, are gone before the world is.
    engine::testing::World world;
    std::filesystem::path content;
    std::shared_ptr<EntityComponent> entities;
    std::shared_ptr<ResourceComponent> resources;
    std::shared_ptr<EventComponent> events;
    std::vector<Answer> answers;
};

using Journal = std::vector<std::string>;

TEST_F(EntityComponentTest, ShowLoadsOnALaterFrameAndPlacesTheInstanceUnderItsGroupHolder) {
    Show(-1, "A", std::string("hello"));
    // Until a frame has passed the id is loading but not shown, and no hook has run.
    EXPECT_TRUE(entities->IsLoadingEntity(-1));
    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_TRUE(RecordingEntity::journal.empty());

    Settle();

    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    ASSERT_TRUE(entities->HasEntity(-1));
    EXPECT_EQ(entities->GetEntityStatus(-1), EntityStatus::Showed);
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-1:Init", "-1:Show"}));
    Ref<Entity> entity = entities->GetEntity(-1);
    EXPECT_EQ(entity->EntityAssetName(), AssetName("A"));
    EXPECT_EQ(entity->EntityGroup()->Name(), "Effects");
    EXPECT_EQ(entity->transform()->parent(), Holder());
    EXPECT_EQ(Holder()->gameObject()->name(), "Entity Group - Effects");
    EXPECT_TRUE(entity->Handle()->activeSelf());
    EXPECT_EQ(std::any_cast<std::string>(Logic(-1)->showData), "hello");
    // The lookup by asset name has to find the same entity as the lookup by id.
    EXPECT_EQ(entities->GetEntity(AssetName("A")), entity);

    // Guards the indexing below and also rules out a second event for the same show.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].EventId, ShowEntitySuccessEventArgs::EventId);
    EXPECT_EQ(answers[0].EntityId, -1);
    EXPECT_EQ(answers[0].Shown, entity);
    EXPECT_EQ(answers[0].LogicType, "RecordingEntity");
    EXPECT_EQ(std::any_cast<std::string>(answers[0].UserData), "hello");
}

TEST_F(EntityComponentTest, AHiddenInstanceIsRecycledAndReusedWithoutASecondInit) {
    ShowNow(-1);
    const Ref<Entity> first = entities->GetEntity(-1);
    // Kept only to compare addresses later. The pool still holds the instance, so an equal address
    // means the same object and not a new one in its place.
    const engine::Object* object = first->Handle().Identity();

    // The hide hook runs inside this call and the entity can no longer be found after it, though
    // the instance itself lives on. Recycling and the completion event come with the next step.
    entities->HideEntity(-1, std::string("bye"));
    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_FALSE(first->Handle()->activeSelf());
    EXPECT_EQ(std::any_cast<std::string>(first->Logic().As<RecordingEntity>()->hideData), "bye");
    EXPECT_EQ(RecordingEntity::journal.back(), "-1:Hide");

    world.Step();
    EXPECT_EQ(RecordingEntity::journal.back(), "-1:Recycle");
    EXPECT_EQ(entities->FreeEntityInstanceCount(), 1);
    ASSERT_EQ(Count(HideEntityCompleteEventArgs::EventId), 1);
    EXPECT_EQ(answers.back().EntityId, -1);
    EXPECT_EQ(answers.back().GroupName, "Effects");
    EXPECT_EQ(std::any_cast<std::string>(answers.back().UserData), "bye");

    RecordingEntity::journal.clear();
    Show(-2);
    // A pooled instance is shown inside the call.
    ASSERT_TRUE(entities->HasEntity(-2));
    EXPECT_EQ(entities->GetEntity(-2)->Handle().Identity(), object);
    EXPECT_TRUE(entities->GetEntity(-2)->Handle()->activeSelf());
    // Only "Show" appears, without "Init", because the instance already has a logic of the
    // requested type.
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-2:Show"}));
    EXPECT_EQ(entities->FreeEntityInstanceCount(), 0);
    // The asset is used once per instance, shown or pooled, so taking the instance from the pool
    // adds no use.
    EXPECT_EQ(Uses("A"), 1);
}

TEST_F(EntityComponentTest, AReusedInstanceShownWithAnotherLogicTypeGetsThatLogicAndItsInit) {
    ShowNow(-1);
    entities->HideEntity(-1);
    // Lets the hidden instance be recycled; the next Show can then take it from the pool and
    // finish inside the call.
    world.Step();
    RecordingEntity::journal.clear();

    Show(-2, "A", {}, "OtherEntity");
    ASSERT_TRUE(entities->HasEntity(-2));
    EXPECT_TRUE(entities->GetEntity(-2)->Logic().As<OtherEntity>());
    // OtherEntity is itself an EntityLogic, so a count of 1 means that the former logic component
    // was removed and not left beside the new one.
    EXPECT_EQ(entities->GetEntity(-2)->Handle()->GetComponents<EntityLogic>().size(), 1u);
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-2:Init", "-2:OtherInit", "-2:Show"}));
}

TEST_F(EntityComponentTest, AFailedLoadFiresTheFailureEventAndLogsAWarning) {
    // No template of this name is written, so the request is accepted and fails only when the load
    // does.
    Show(-5, "Missing", 42);
    Settle();

    EXPECT_FALSE(entities->IsLoadingEntity(-5));
    EXPECT_FALSE(entities->HasEntity(-5));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].EventId, ShowEntityFailureEventArgs::EventId);
    EXPECT_EQ(answers[0].EntityId, -5);
    EXPECT_EQ(answers[0].AssetName, AssetName("Missing"));
    EXPECT_EQ(answers[0].GroupName, "Effects");
    EXPECT_EQ(answers[0].LogicType, "RecordingEntity");
    // Searches for the status word only, so the rest of the message may change without breaking
    // the test.
    EXPECT_NE(answers[0].ErrorMessage.find("NotExist"), std::string::npos) << answers[0].ErrorMessage;
    EXPECT_EQ(std::any_cast<int>(answers[0].UserData), 42);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Show entity failure, entity id '-5'"));
    EXPECT_EQ(Holder()->childCount(), 0);
}

// The message is checked twice: as the exact text in the event and as a part of the logged
// warning.
struct RefusedCase {
    const char* name;
    const char* asset;
    const char* logic;
    const char* group;
    const char* message;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class EntityShowRefused : public EntityComponentTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(EntityShowRefused, FiresTheFailureEventAndLeavesNothingLoading) {
    const RefusedCase& c = GetParam();
    // Calls the component directly, because the Show helper would wrap the asset name and could
    // never pass an empty one.
    entities->ShowEntity(-3, c.logic, c.asset, c.group, 0, std::string("data"));
    Settle();

    EXPECT_FALSE(entities->IsLoadingEntity(-3));
    EXPECT_FALSE(entities->HasEntity(-3));
    // Looks at the "Effects" holder in all cases, including the one that asks for a group that
    // does not exist.
    EXPECT_EQ(Holder()->childCount(), 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].EventId, ShowEntityFailureEventArgs::EventId);
    EXPECT_EQ(answers[0].EntityId, -3);
    EXPECT_EQ(answers[0].ErrorMessage, c.message);
    EXPECT_EQ(std::any_cast<std::string>(answers[0].UserData), "data");
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, c.message));
    EXPECT_EQ(entities->FreeEntityInstanceCount(), 0);
}

// The last argument names each case after its struct entry. GoogleTest accepts only unique names
// made of letters, digits and underscores, so a new entry has to keep to that.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntityShowRefused,
    ::testing::Values(RefusedCase{"EmptyAssetName", "", "RecordingEntity", "Effects", "Entity asset name is invalid."},
                      RefusedCase{"UnknownGroup", "Assets/GameMain/Entities/A.template", "RecordingEntity", "Nope",
                                  "Entity group 'Nope' is not exist."},
                      RefusedCase{"UnregisteredLogic", "Assets/GameMain/Entities/A.template", "NoSuchLogic", "Effects",
                                  "Entity logic type 'NoSuchLogic' is not registered."},
                      RefusedCase{"NotAnEntityLogic", "Assets/GameMain/Entities/A.template", "NotALogic", "Effects",
                                  "Entity logic type 'NotALogic' is not an entity logic."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(EntityComponentTest, AnIdAlreadyShownOrLoadingIsRefusedWithoutTouchingItsEntity) {
    ShowNow(-1);
    Show(-2);
    // Forgets the success event of -1. At this point -1 is shown and -2 is still loading, the two
    // states in which an id is taken.
    answers.clear();

    Show(-1, "B");
    Show(-2, "B");
    Settle();

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Entity id '-1' is already exist."));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Entity '-2' is already being loaded."));
    EXPECT_EQ(entities->GetEntity(-1)->EntityAssetName(), AssetName("A"));
    EXPECT_EQ(entities->GetEntity(-2)->EntityAssetName(), AssetName("A"));
    // An id in use is logged as an error without a failure event, unlike the refused requests
    // above, which fire one and log a warning.
    EXPECT_EQ(Count(ShowEntityFailureEventArgs::EventId), 0);
    EXPECT_EQ(Uses("B"), 0);
}

TEST_F(EntityComponentTest, HidingWhileLoadingLeavesNoInstanceAndFiresNothing) {
    Show(-1);
    // Cancels the show at once. The load may still finish during Settle, but it must not create an
    // instance, run a hook or keep a use of the asset, and there is no completion event since
    // nothing was shown.
    entities->HideEntity(-1);
    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    Settle();

    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_TRUE(RecordingEntity::journal.empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Holder()->childCount(), 0);
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(EntityComponentTest, AnIdHiddenWhileLoadingCanBeShownAgainBeforeTheFirstLoadArrives) {
    Show(-1, "A", std::string("first"));
    // Frees the id straight away, so it can be requested again in the same frame. The user data
    // tells the requests apart: only "second" may arrive, with one instance and one use of the
    // asset.
    entities->HideEntity(-1);
    Show(-1, "A", std::string("second"));
    Settle();

    ASSERT_TRUE(entities->HasEntity(-1));
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-1:Init", "-1:Show"}));
    EXPECT_EQ(std::any_cast<std::string>(Logic(-1)->showData), "second");
    EXPECT_EQ(Holder()->childCount(), 1);
    EXPECT_EQ(Uses("A"), 1);
}

TEST_F(EntityComponentTest, HidingAnUnknownIdLogsAnError) {
    entities->HideEntity(-9);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Can not find entity '-9'."));
}

TEST_F(EntityComponentTest, AttachMovesTheChildUnderTheParentPathAndDetachBringsItBack) {
    ShowNow(-1, "B");
    ShowNow(-2, "A");
    RecordingEntity::journal.clear();
    const Ref<engine::Transform> child = entities->GetEntity(-2)->transform();
    // Read before attaching, as attaching has to leave it unchanged. Socket is at local x 10, so a
    // child that kept its local position would land 10 further along x.
    const engine::Vector3 world_position = child->position();

    entities->AttachEntity(-2, -1, "Socket");
    // The parent hears of the change before the child does, and detaching below keeps the same
    // order.
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-1:Attached(-2)", "-2:AttachTo(-1)"}));
    EXPECT_EQ(child->parent(), entities->GetEntity(-1)->transform()->Find("Socket"));
    EXPECT_FLOAT_EQ(child->position().x, world_position.x);
    EXPECT_EQ(entities->GetParentEntity(-2), entities->GetEntity(-1));
    EXPECT_EQ(entities->GetChildEntities(-1), (std::vector<Ref<Entity>>{entities->GetEntity(-2)}));

    RecordingEntity::journal.clear();
    entities->DetachEntity(-2);
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-1:Detached(-2)", "-2:DetachFrom(-1)"}));
    // A detached entity goes back under the holder of its group, not to the root of the scene.
    EXPECT_EQ(child->parent(), Holder());
    EXPECT_FALSE(entities->GetParentEntity(-2));
    EXPECT_TRUE(entities->GetChildEntities(-1).empty());
}

TEST_F(EntityComponentTest, AnUnknownParentPathAttachesUnderTheParentItselfWithAWarning) {
    ShowNow(-1, "B");
    ShowNow(-2, "A");
    entities->AttachEntity(-2, -1, "No/Such");
    // A wrong path does not cancel the attachment: the child ends up directly under the parent,
    // and only the warning tells of it.
    EXPECT_EQ(entities->GetEntity(-2)->transform()->parent(), entities->GetEntity(-1)->transform());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Can not find transform path 'No/Such'"));
}

TEST_F(EntityComponentTest, HidingAParentHidesItsChildrenFirst) {
    ShowNow(-1, "B");
    ShowNow(-2, "A");
    ShowNow(-3, "A");
    // Builds the chain -1, -2, -3 from parent to child, so that hiding has to work through more
    // than one level.
    entities->AttachEntity(-2, -1);
    entities->AttachEntity(-3, -2);
    RecordingEntity::journal.clear();

    entities->HideEntity(-1);

    // The deepest entity goes first. -3 is detached from -2 and hidden, then -2 is detached from
    // -1 and hidden, and -1 comes last, so no entity is hidden while it still has children
    // attached.
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-2:Detached(-3)", "-3:DetachFrom(-2)", "-3:Hide", "-1:Detached(-2)",
                                                 "-2:DetachFrom(-1)", "-2:Hide", "-1:Hide"}));
    EXPECT_EQ(entities->EntityCount(), 0);
    world.Step();
    EXPECT_EQ(entities->FreeEntityInstanceCount(), 3);
    // Every instance is back under the holder, waiting for its next showing.
    EXPECT_EQ(Holder()->childCount(), 3);
}

TEST_F(EntityComponentTest, AttachRefusesItselfItsOwnDescendantAndUnknownIds) {
    ShowNow(-1, "B");
    ShowNow(-2, "A");
    entities->AttachEntity(-2, -1);
    RecordingEntity::journal.clear();

    // Four refusals in turn: an entity under itself, a parent under its own child, which would
    // close a loop, an unknown child and an unknown parent. Each logs its own error and runs no
    // hook.
    entities->AttachEntity(-1, -1);
    entities->AttachEntity(-1, -2);
    entities->AttachEntity(-7, -1);
    entities->AttachEntity(-1, -8);

    EXPECT_TRUE(RecordingEntity::journal.empty());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "child entity id equals to parent entity id '-1'"));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "under its own descendant '-2'"));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Can not find child entity '-7'."));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Can not find parent entity '-8'."));
    // The link made before the refused calls is still in place, in the same direction.
    EXPECT_EQ(entities->GetParentEntity(-2), entities->GetEntity(-1));
    EXPECT_FALSE(entities->GetParentEntity(-1));
}

TEST_F(EntityComponentTest, HideAllHidesTheShownAndDropsTheLoading) {
    ShowNow(-1);
    ShowNow(-2, "B");
    Show(-3);
    // Drops the two success events so far. A success counted after this could only come from -3,
    // which is still loading.
    answers.clear();

    // Shown and loading entities are dropped by separate calls. Only the two that were shown get a
    // completion event and end up in the pool.
    entities->HideAllLoadedEntities(std::string("all"));
    entities->HideAllLoadingEntities();
    Settle();

    EXPECT_EQ(entities->EntityCount(), 0);
    EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
    EXPECT_EQ(Count(HideEntityCompleteEventArgs::EventId), 2);
    EXPECT_EQ(Count(ShowEntitySuccessEventArgs::EventId), 0);
    EXPECT_EQ(entities->FreeEntityInstanceCount(), 2);
    EXPECT_EQ(Holder()->childCount(), 2);
}

TEST_F(EntityComponentTest, UpdateReachesShownEntitiesOnly) {
    ShowNow(-1);
    ShowNow(-2);
    // Taken before the hide, because Logic finds nothing for an id that is no longer shown.
    Ref<RecordingEntity> hidden = Logic(-2);
    entities->HideEntity(-2);
    const int before = Logic(-1)->updates;
    const int hiddenBefore = hidden->updates;

    world.Step();
    world.Step();

    // Exactly one update per step, while the hidden entity's counter stands still although its
    // logic still exists.
    EXPECT_EQ(Logic(-1)->updates, before + 2);
    EXPECT_EQ(hidden->updates, hiddenBefore);
}

TEST_F(EntityComponentTest, ThePoolKeepsItsCapacityAndLetsExpiredInstancesGo) {
    // A group that keeps one free instance and lets it expire after 5 seconds.
    entities->AddEntityGroup("Small", 1, 5.0f);
    for (int id : {-1, -2})
        Show(id, "A", {}, "RecordingEntity", "Small");
    Settle();
    entities->HideEntity(-1);
    entities->HideEntity(-2);
    world.Step();
    // Two instances come back and the capacity is 1, so one stays free and the other is released
    // along with its use of the asset.
    EXPECT_EQ(entities->GetEntityGroup("Small")->FreeInstanceCount(), 1);
    EXPECT_EQ(Uses("A"), 1);

    // Longer than the expire time of 5, so the last free instance goes too and the asset has no
    // user left.
    world.RunFor(6.0f);
    EXPECT_EQ(entities->GetEntityGroup("Small")->FreeInstanceCount(), 0);
    EXPECT_EQ(Uses("A"), 0);
}

TEST_F(EntityComponentTest, AHookThatThrowsIsLoggedAndTheEntityStillShows) {
    Show(-1, "A", {}, "ThrowingEntity");
    Settle();
    EXPECT_TRUE(entities->HasEntity(-1));
    // The message names the hook and repeats the text of the exception. The exception does not
    // reach the caller, and the success event is still fired.
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "OnShow with exception 'broken show'"));
    EXPECT_EQ(Count(ShowEntitySuccessEventArgs::EventId), 1);
}

TEST_F(EntityComponentTest, ShutdownHidesWithTheShutdownFlagAndGivesEveryAssetBack) {
    ShowNow(-1);
    ShowNow(-2, "B");
    entities->HideEntity(-2);
    // Puts -2 into the pool before the shutdown, so that one shown and one pooled instance are
    // there to be given back.
    world.Step();
    RecordingEntity::journal.clear();

    entities->Shutdown();

    // Only the shown entity gets a hook. The pooled one was hidden before, and neither is told of
    // a recycle during shutdown.
    EXPECT_EQ(RecordingEntity::journal, (Journal{"-1:Hide(shutdown)"}));
    EXPECT_EQ(entities->EntityGroupCount(), 0);
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(Uses("B"), 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Groups from the first scene's configuration

struct GroupSettingsCase {
    const char* Name;
    const char* Text;
    // "name:capacity:expire" of every group read.
    std::vector<std::string> Groups;
    // How many errors the reading logs. An entry that is left out costs one, while absent keys or
    // an absent section cost none.
    std::size_t Errors;
};

// Writes the expire time in tenths, so that 2.5 becomes 25 and the text holds no decimals: a group
// "UI" with capacity 4 reads "UI:4:25".
std::vector<std::string> Describe(const EntityComponentSettings& settings) {
    std::vector<std::string> groups;
    for (const EntityGroupSetting& group : settings.EntityGroups)
        groups.push_back(group.Name + ":" + std::to_string(group.InstanceCapacity) + ":" +
                         std::to_string(static_cast<int>(group.InstanceExpireTime * 10.0f)));
    return groups;
}

// In the case with bad entries, nine of eleven are left out: the repeated "UI", the one without a
// name, the one with an empty name, the number 7, the negative capacity, the capacity 3000000000,
// which does not fit a 32-bit int, the capacity given as text, the negative expire time and the
// one given as text. The first "UI" wins with its defaults, and zero is accepted for both values.
// Where the text, the section or the list as a whole has the wrong form, there is one error and no
// group.
const GroupSettingsCase kGroupSettings[] = {
    {"AllKeys",
     R"({"EntityComponent": {"EntityGroups": [{"Name": "UI", "InstanceCapacity": 4,
                                                         "InstanceExpireTime": 2.5}]}})",
     {"UI:4:25"},
     0},
    {"AbsentKeysTakeTheManagersDefaults",
     R"({"EntityComponent": {"EntityGroups": [{"Name": "UI"}]}})",
     {"UI:16:600"},
     0},
    {"NoSectionMakesNoGroup", R"({"UIComponent": {}})", {}, 0},
    {"BadEntriesAreLeftOutAndTheRestKept",
     R"({"EntityComponent": {"EntityGroups": [
         {"Name": "UI"}, {"Name": "UI", "InstanceCapacity": 2}, {"InstanceCapacity": 2}, {"Name": ""}, 7,
         {"Name": "Minus", "InstanceCapacity": -1}, {"Name": "Huge", "InstanceCapacity": 3000000000},
         {"Name": "Text", "InstanceCapacity": "many"}, {"Name": "Past", "InstanceExpireTime": -1},
         {"Name": "Late", "InstanceExpireTime": "soon"}, {"Name": "Zero", "InstanceCapacity": 0,
                                                          "InstanceExpireTime": 0}]}})",
     {"UI:16:600", "Zero:0:0"},
     9},
    {"ASectionThatIsNoObject", R"({"EntityComponent": []})", {}, 1},
    {"GroupsThatAreNoArray", R"({"EntityComponent": {"EntityGroups": {"Name": "UI"}}})", {}, 1},
    {"NotJson", "{", {}, 1},
    {"NotAnObject", "[]", {}, 1},
};

class EntityComponentSettingsRead : public ::testing::TestWithParam<GroupSettingsCase> {};

TEST_P(EntityComponentSettingsRead, ReadsTheGroupsAndLeavesOutBadOnes) {
    const GroupSettingsCase& c = GetParam();
    // Has to exist before the settings are read, as the errors are counted in its log. This suite
    // does not use the entity fixture and so makes its own.
    engine::testing::World world;
    EXPECT_EQ(Describe(EntityComponentSettings::Read(c.Text, "test")), c.Groups);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), c.Errors);
}

INSTANTIATE_TEST_SUITE_P(Settings, EntityComponentSettingsRead, ::testing::ValuesIn(kGroupSettings),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EntityComponentStart, TheShippedConfigurationMakesTheUIGroup) {
    // The option creates the framework components along with the world. No content root is set in
    // this test, so the configuration that is found by default applies.
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    auto entities = Framework::Get<EntityComponent>();
    // The groups are looked for only after a step, since the component makes them from its
    // configuration when it starts and not when it is created.
    world.Step();
    ASSERT_EQ(entities->EntityGroupCount(), 1);
    std::shared_ptr<EntityGroup> group = entities->GetEntityGroup("UI");
    ASSERT_TRUE(group);
    // The capacity 16 and the expire time 60 equal the defaults that a group given by name alone
    // gets in the settings cases.
    EXPECT_EQ(group->InstanceCapacity(), 16);
    EXPECT_EQ(group->InstanceExpireTime(), 60.0f);
    EXPECT_EQ(group->Holder()->parent(), entities->InstanceRoot());
    EXPECT_EQ(group->Holder()->gameObject()->name(), "Entity Group - UI");
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST(EntityComponentStart, GivenSettingsReplaceTheConfigurationAndKeepGroupsAlreadyMade) {
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    auto entities = Framework::Get<EntityComponent>();
    // Made by hand before the first step, with a capacity that differs from the one given for the
    // same name below.
    ASSERT_TRUE(entities->AddEntityGroup("Small", 1, 5.0f));
    EntityComponentSettings settings;
    settings.EntityGroups = {{"Small", 8, 30.0f}, {"Big", 32, 120.0f}};
    // Handed over before the first step, while the groups from the configuration have not been
    // made yet.
    entities->SetSettings(settings);
    world.Step();
    std::vector<std::string> groups;
    for (const auto& group : entities->GetAllEntityGroups())
        groups.push_back(group->Name() + ":" + std::to_string(group->InstanceCapacity()));
    // "Small" keeps its capacity of 1 and does not take the 8 from the settings. The list has no
    // "UI" either, so the given settings take the place of the configuration and are not added to
    // it.
    EXPECT_EQ(groups, (std::vector<std::string>{"Small:1", "Big:32"}));
    EXPECT_EQ(entities->GetEntityGroup("Big")->InstanceExpireTime(), 120.0f);
}

TEST(EntityComponentStart, AContentRootWithoutConfigurationMakesNoGroup) {
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    // Nothing is written to this folder. The root is changed after the components are created but
    // before the first step, which is early enough for the groups.
    engine::Application::SetContentRoot((world.DataPath() / "empty").string());
    auto entities = Framework::Get<EntityComponent>();
    world.Step();
    EXPECT_EQ(entities->EntityGroupCount(), 0);
    // A missing configuration counts as having no groups and logs nothing, whereas a text that
    // can't be parsed logs an error.
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

} // namespace
