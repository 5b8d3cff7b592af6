/*
 * Checks entities shown inside a UI form: they are parented to it, their sorting orders are raised
 * by the form's depth, and despawning undoes both. The fixture writes a form and an entity
 * template, fills the entity table, opens the form as board and waits for it to load. ShowInBoard
 * then shows an entity through EntityExtension, and Orders compared with Raised tells whether the
 * offset was added once, twice or not at all. Hidden instances go back under the holder of the
 * entity group, where they can be inspected or reused.
 */
#include "framework/ui/UIEntity.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/EntityGroup.h"
#include "engine/appfw/UIForm.h"
#include "engine/base/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/ui/AttachEntityUI.h"
#include "framework/ui/EffectEntityData.h"
#include "framework/ui/EntityExtension.h"
#include "framework/ui/VexaEntityInfo.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;

// A form entity that notes the order in which form entities are despawned.
class RecordingUIEntity : public UIEntity {
public:
    RecordingUIEntity() = default;
    RecordingUIEntity(const RecordingUIEntity& other) : UIEntity(other) {}

    // Shared by all instances and outlives a test, so the fixture's constructor clears it.
    inline static std::vector<int> despawned;

    // Notes the id before the base class takes the entity down, so the list shows the order in
    // which despawning began.
    void Despawn() override {
        despawned.push_back(Id());
        UIEntity::Despawn();
    }
};

// Must match the id in the table row that the fixture parses, which leads to the asset
// Entity/Sparkle.
constexpr int kSparkle = 9001;
constexpr const char* kBoard = "Assets/GameMain/VexaResources/UI/Board.template";
// The form canvas in the group "First" (depth 1) at place 1, with its template order 0.
constexpr int kBoardOrder = 10000 + 100;

// A form "Board" (AttachEntityUI, child "Slot") and the entity 9001 "Sparkle" in a content root of the test's own:
// the entity's own canvas (order 3), particle renderers "Sparks" (2) and "Sparks/Dust" (4), and an inactive one
// "Spare" (1) that is not collected.
class UIEntityTest : public GameUIWorldTest {
protected:
    // Component types, table row and templates are all in place before the form is opened, since
    // loading looks them up by name.
    UIEntityTest() {
        content = world.DataPath() / "content";
        engine::Application::SetContentRoot(content.string());
        AttachEntityUI::RegisterComponentType();
        UIEntity::RegisterComponentType();
        engine::appfw::EntityComponent::RegisterEntityLogicType<RecordingUIEntity>("RecordingUIEntity");
        // Makes sortingOrder settable from a template; the particle renderers in the Sparkle
        // template name this type and property.
        engine::appfw::ComponentRegistry::Register<engine::ParticleSystemRenderer>("ParticleSystemRenderer")
            .Property("sortingOrder", &engine::Renderer::sortingOrder, &engine::Renderer::SetSortingOrder);
        RecordingUIEntity::despawned.clear();
        // One row with tabs between its columns: an empty first column, the id 9001 and the asset
        // name without folder prefix or extension.
        EXPECT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaEntityInfo>()->ParseData(
            std::string_view("\t9001\tEntity/Sparkle\n")));
        Write("UI/Board.template", R"({"name": "Board", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "AttachEntityUI"}],
            "children": [{"name": "Slot", "rect": {}}]})");
        Write("Entity/Sparkle.template", R"({"name": "Sparkle", "rect": {"anchoredPosition": [30, 40]},
            "components": [{"type": "Canvas", "properties": {"overrideSorting": true, "sortingOrder": 3}}],
            "children": [
                {"name": "Sparks", "components": [{"type": "ParticleSystemRenderer", "properties": {"sortingOrder": 2}}],
                 "children": [{"name": "Dust",
                     "components": [{"type": "ParticleSystemRenderer", "properties": {"sortingOrder": 4}}]}]},
                {"name": "Spare", "active": false,
                 "components": [{"type": "ParticleSystemRenderer", "properties": {"sortingOrder": 1}}]}]})");
        entities = VexaGameEntryBase::Entity();
        // The managers make their groups on the first frame.
        world.Step();
        const int serialId = ui->OpenUIForm(kBoard, "First");
        EXPECT_TRUE(world.RunUntil([this] { return ui->GetAllLoadingUIFormSerialIds().empty(); }, 2.0f));
        board = ui->GetUIForm(serialId)->Logic().As<AttachEntityUI>();
        // Drops what set-up logged, so a count of errors in a test covers that test alone.
        world.Logs().Clear();
    }

    // Adds VexaResources to the path, matching kBoard, and creates folders as needed.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = content / "VexaResources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Shows a Sparkle inside the board and waits for it; answers it, or null when it is not shown.
    Ref<UIEntity> ShowInBoard(const std::string& logic = "UIEntity") {
        // Each call makes new data with the board as parent. The shown entity is found by
        // data->Id(), while kSparkle just picks the table row.
        auto data = std::make_shared<UIEntityData>(board, kSparkle);
        EntityExtension::ShowEntity(entities, logic, EntityExtension::UIGroupName, 0, data);
        EXPECT_TRUE(world.RunUntil([this] { return entities->GetAllLoadingEntityIds().empty(); }, 2.0f));
        return EntityExtensionBase::GetGameEntity(entities, data->Id()).As<UIEntity>();
    }

    // Sorting orders of the entity's own canvas, "Sparks", "Sparks/Dust" and "Spare".
    static std::vector<int> Orders(const Ref<UIEntity>& entity) {
        const Ref<engine::Transform> root = entity->transform();
        auto order = [&](const char* path) {
            return root->Find(path)->GetComponent<engine::Renderer>()->sortingOrder();
        };
        // Reads the canvas's own order rather than an effective one, so the result shows what was
        // written to this canvas.
        return {root->GetComponent<engine::Canvas>()->ownSortingOrder(), order("Sparks"), order("Sparks/Dust"),
                order("Spare")};
    }

    // The orders expected after adding an offset. For 10100 they are 10103, 10102, 10104 and 1:
    // the inactive "Spare" is not collected and keeps its template order.
    static std::vector<int> Raised(int by) { return {3 + by, 2 + by, 4 + by, 1}; }

    Ref<engine::Transform> Holder() const { return entities->GetEntityGroup(EntityExtension::UIGroupName)->Holder(); }

    std::filesystem::path content;
    std::shared_ptr<engine::appfw::EntityComponent> entities;
    Ref<AttachEntityUI> board;
};

TEST_F(UIEntityTest, ShownInsideAFormItDrawsAboveTheFormAndJoinsItsList) {
    ASSERT_TRUE(board);
    ASSERT_EQ(board->Depth(), kBoardOrder);
    Ref<UIEntity> sparkle = ShowInBoard();
    ASSERT_TRUE(sparkle);

    EXPECT_EQ(sparkle->transform()->parent(), board->rectTransform());
    EXPECT_EQ(sparkle->changeOrder, kBoardOrder);
    EXPECT_EQ(Orders(sparkle), Raised(kBoardOrder));
    // "Sparks" and "Sparks/Dust"; a third entry would mean that the inactive "Spare" was
    // collected.
    EXPECT_EQ(sparkle->ParticleRenderers.size(), 2u);
    EXPECT_EQ(sparkle->Canvas.size(), 1u);
    EXPECT_EQ(board->AttachEntity(), (std::vector<Ref<UIEntity>>{sparkle}));
    // Passing true includes inactive nodes, so "Spare" must be on the UI layer even though its
    // order is left alone.
    for (const Ref<engine::Transform>& node : sparkle->GetComponentsInChildren<engine::Transform>(true))
        EXPECT_EQ(node->gameObject()->layer(), UIEntity::UILayer) << node->gameObject()->name();
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

// The show is done by hand instead of through ShowInBoard, because the data is needed afterwards
// to see that its Parent was cleared.
TEST_F(UIEntityTest, ShownInsideAnInactiveFormItIsHiddenAtOnce) {
    board->gameObject()->SetActive(false);
    auto data = std::make_shared<UIEntityData>(board, kSparkle);
    EntityExtension::ShowEntity(entities, "UIEntity", EntityExtension::UIGroupName, 0, data);
    ASSERT_TRUE(world.RunUntil([this] { return entities->GetAllLoadingEntityIds().empty(); }, 2.0f));

    EXPECT_FALSE(entities->HasEntity(data->Id()));
    EXPECT_TRUE(board->AttachEntity().empty());
    // The entity can no longer be found by id, but its instance is kept under the holder, which is
    // how the test gets at its orders.
    ASSERT_EQ(Holder()->childCount(), 1);
    Ref<UIEntity> sparkle = Holder()->GetChild(0)->GetComponent<UIEntity>();
    EXPECT_EQ(sparkle->changeOrder, 0);
    EXPECT_EQ(Orders(sparkle), Raised(0));
    EXPECT_FALSE(data->Parent);
}

// Shown again while its order is still added: by a second show (no hide in between), or after the manager hid it
// and gave its instance to a new showing.
enum class Again { ShowHookTwice, HiddenAndReused };

class UIEntityShownAgain : public UIEntityTest, public ::testing::WithParamInterface<Again> {};

// In both cases the entity already carries an offset of 10100 when it is shown again or has just
// been hidden. Adding it twice would give the canvas 20203 instead of 10103, and a single Despawn
// would then not bring it back to 3.
TEST_P(UIEntityShownAgain, AddsTheFormOrderOnceAndOneDespawnTakesItAllOff) {
    Ref<UIEntity> sparkle = ShowInBoard();
    ASSERT_TRUE(sparkle);
    if (GetParam() == Again::ShowHookTwice) {
        // Calls the show hook directly with the entity's current data, so nothing has been hidden
        // or reset in between.
        sparkle->OnShow(std::any(sparkle->EntityData()));
    } else {
        entities->HideEntity(sparkle->Id());
        EXPECT_TRUE(board->AttachEntity().empty()) << "a hidden entity leaves the form's list";
        world.Step();
        // Requires the same instance; a new one would start from the template orders and could not
        // show a leftover offset.
        ASSERT_EQ(ShowInBoard(), sparkle) << "the hidden instance is reused";
    }
    EXPECT_EQ(sparkle->changeOrder, kBoardOrder);
    EXPECT_EQ(Orders(sparkle), Raised(kBoardOrder));
    EXPECT_EQ(board->AttachEntity(), (std::vector<Ref<UIEntity>>{sparkle}));

    // Kept beforehand, as the id is needed to ask the manager about the entity once it is gone.
    const int id = sparkle->Id();
    sparkle->Despawn();
    EXPECT_FALSE(entities->HasEntity(id));
    EXPECT_EQ(sparkle->changeOrder, 0);
    EXPECT_EQ(Orders(sparkle), Raised(0));
    EXPECT_TRUE(board->AttachEntity().empty());
    EXPECT_EQ(sparkle->transform()->parent(), Holder());
    EXPECT_FALSE(sparkle->UIData->Parent);
}

// The generated names replace the default numbers, so a failing case can be told from its test
// name.
INSTANTIATE_TEST_SUITE_P(Twice, UIEntityShownAgain, ::testing::Values(Again::ShowHookTwice, Again::HiddenAndReused),
                         [](const auto& info) {
                             return std::string(info.param == Again::ShowHookTwice ? "ShowHookTwice"
                                                                                   : "HiddenAndReused");
                         });

// Three entities are shown at the same time, so none can reuse another's instance. Each despawn
// also takes its entity off the form's list, so the order in which they go is checked by id.
TEST_F(UIEntityTest, ClearAttachEntityDespawnsFromTheLastShownToTheFirst) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        Ref<UIEntity> shown = ShowInBoard("RecordingUIEntity");
        ASSERT_TRUE(shown);
        ids.push_back(shown->Id());
    }
    ASSERT_EQ(board->AttachEntity().size(), 3u);

    board->ClearAttachEntity();

    EXPECT_EQ(RecordingUIEntity::despawned, (std::vector<int>{ids[2], ids[1], ids[0]}));
    EXPECT_TRUE(board->AttachEntity().empty());
    EXPECT_EQ(entities->EntityCount(), 0);
    // Despawned instances are kept: all three are back under the holder although no entity is
    // left.
    EXPECT_EQ(Holder()->childCount(), 3);
}

// Exit does its work within the call, with no frames run before the checks. The entity must be
// back under the holder with its template orders, not left below the closed form, where its reuse
// would depend on that form.
TEST_F(UIEntityTest, ExitDespawnsTheEntitiesAndClosesTheForm) {
    Ref<UIEntity> sparkle = ShowInBoard("RecordingUIEntity");
    ASSERT_TRUE(sparkle);
    const int id = sparkle->Id();

    board->Exit();

    EXPECT_EQ(RecordingUIEntity::despawned, (std::vector<int>{id}));
    EXPECT_FALSE(entities->HasEntity(id));
    EXPECT_EQ(sparkle->transform()->parent(), Holder());
    // Asks by asset name this time, so it would also notice another open form made from the same
    // template.
    EXPECT_FALSE(ui->HasUIForm(kBoard));
    EXPECT_EQ(Orders(sparkle), Raised(0));
}

} // namespace
