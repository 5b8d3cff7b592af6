/*
 * Checks how a skinned part of a model is put onto a character's renderer: the mesh is taken over
 * and the bones are looked up by name among the character's own. A temporary content folder
 * supplies the model for the forms that load it, and those finish only once the world has run, so
 * their tests call first, then run the loads, then check. Forms given a model already in the scene
 * act at once and need no such step.
 */
#include "framework/core/VexaMeshRendererUtils.h"

#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SkinnedMeshRenderer;
using ::testing::ElementsAre;

// A content root of the test's own with one model: a skeleton and two skinned parts, "Hair" bound to Head, Tail
// and Spine (in that order) and "Body/Shirt" bound to Spine.
struct ModelContent {
    ModelContent() {
        // mkdtemp overwrites the trailing XXXXXX in this buffer, so it must be a writable string
        // and holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-model-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Can not create a temporary content folder.");
        root = pattern;
        std::filesystem::create_directories(root / "VexaResources/Model");
        // The stream is a temporary that closes at the end of this statement, so the model is
        // fully written before a test loads it. Bones are named by their path from the model's
        // root.
        std::ofstream(root / "VexaResources/Model/Hero.FBX") << R"({"name": "Hero", "children": [
            {"name": "Skeleton", "children": [{"name": "Spine"}, {"name": "Head"}, {"name": "Tail"}]},
            {"name": "Hair", "components": [{"type": "SkinnedMeshRenderer",
                "properties": {"sharedMesh": "HairMesh"},
                "refs": {"bones": ["Hero/Skeleton/Head", "Hero/Skeleton/Tail", "Hero/Skeleton/Spine"]}}]},
            {"name": "Body", "children": [{"name": "Shirt",
                "transform": {"localPosition": [1, 2, 3], "localEulerAngles": [0, 0, 45]},
                "components": [{"type": "SkinnedMeshRenderer", "properties": {"sharedMesh": "ShirtMesh"},
                    "refs": {"bones": ["Hero/Skeleton/Spine"]}}]}]},
            {"name": "Prop"}]})";
    }
    ~ModelContent() {
        // The overload with an error code keeps a failed removal from throwing, which inside a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

// Supplies the one custom setting that points asset loading at the folder ModelContent creates.
engine::appfw::SceneConfig WithAssetRoot() {
    engine::appfw::SceneConfig scene;
    engine::appfw::SceneConfigCell cell;
    cell.Name = "CustomVexaResources";
    cell.StrValue = "VexaResources";
    scene.mCustomDic.Add(cell.Name, cell);
    return scene;
}

// The content comes first, so that the world can be given its root.
struct WithModelContent {
    // Bases are built in the order they are listed, so holding the folder in the first base makes
    // its path ready for the world's constructor; a plain member would come too late. Destruction
    // runs in reverse, so the folder also outlives the world.
    ModelContent content;
};

// A character in the scene: a skeleton whose "Head" appears twice and which has no "Tail", and a renderer to
// take a part.
class MeshRendererUtilsTest : protected WithModelContent, public FrameworkWorldTest {
protected:
    MeshRendererUtilsTest() : FrameworkWorldTest({.ContentRoot = content.root}) {
        StartEntry(WithAssetRoot());
        auto character = GameObject::Create("Character");
        // The order fixes the indexes used in the expectations: Hip 0, Head 1, Spine 2, Head 3.
        for (const char* name : {"Hip", "Head", "Spine", "Head"})
            allBones.push_back(GameObject::Create(name, character->transform())->transform());
        auto part = GameObject::Create("Slot", character->transform());
        renderer = part->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("Sprites/Default"));
    }

    // The indexes into allBones of the renderer's bones.
    std::vector<int> BoundIndexes(const Ref<SkinnedMeshRenderer>& target) const {
        std::vector<int> indexes;
        for (const auto& bone : target->bones()) {
            // Stays -1 for a bone outside allBones, such as one still belonging to the source
            // model. Bones are matched by reference, not by name, which keeps the two Heads apart.
            int index = -1;
            for (std::size_t i = 0; i < allBones.size(); ++i)
                if (allBones[i] == bone)
                    index = static_cast<int>(i);
            indexes.push_back(index);
        }
        return indexes;
    }
    // Gives pending loads time to finish; without it no callback of the loading forms would have
    // run.
    void RunLoads() { world.RunFor(0.1f); }

    VexaMeshRendererUtils::Bones allBones;
    Ref<SkinnedMeshRenderer> renderer;
};

TEST_F(MeshRendererUtilsTest, APartTakesItsMeshAndTheNamesakeBonesInTheSourceOrder) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Switched off first, so that the last check can show that the swap turns the object on.
    renderer->gameObject()->SetActive(false);
    int calls = 0;
    VexaMeshRendererUtils::UpdateSkeleton(allBones, renderer, "Hero", "Hair", texture, [&calls] { ++calls; });
    // The call itself must only start the load; the callback belongs to a later update.
    EXPECT_EQ(calls, 0);
    RunLoads();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(renderer->sharedMesh());
    EXPECT_EQ(renderer->sharedMesh()->name(), "HairMesh");
    // Head matches twice, Tail not at all, then Spine.
    EXPECT_THAT(BoundIndexes(renderer), ElementsAre(1, 3, 2));
    EXPECT_EQ(renderer->material()->mainTexture(), texture);
    EXPECT_TRUE(renderer->gameObject()->activeSelf());
}

struct FailureCase {
    std::string name;
    const char* model;
    const char* part;
    const char* logged;
};

// Adds the parameter through WithParamInterface because the fixture already derives from a test
// class; TestWithParam would bring in a second one.
class MeshRendererFailureTest : public MeshRendererUtilsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MeshRendererFailureTest, AFailedSwapLogsAndDoesNotCallBack) {
    const auto& c = GetParam();
    engine::LogCapture logs;
    int calls = 0;
    // Three loading forms share one counter and one run of the loads, so a callback from any of
    // them fails the test.
    VexaMeshRendererUtils::UpdateSkeleton(allBones, renderer, c.model, c.part, nullptr, [&calls] { ++calls; });
    VexaMeshRendererUtils::UpdateSkeleton(allBones, true, renderer, c.model, c.part, [&calls] { ++calls; });
    VexaMeshRendererUtils::CreateSkeleton(allBones, renderer->transform(), c.model, c.part, nullptr,
                                          [&calls](Ref<GameObject>) { ++calls; });
    RunLoads();
    EXPECT_EQ(calls, 0);
    // The fixture gives the renderer no mesh, so an empty one here means the failed swaps left it
    // alone.
    EXPECT_FALSE(renderer->sharedMesh());
    std::vector<std::string> errors;
    for (const auto& message : logs.Messages())
        if (message.Level == engine::LogLevel::Error)
            errors.push_back(message.Text);
    // Without this check the loop below would pass on an empty list, and a silent failure would go
    // unnoticed.
    ASSERT_FALSE(errors.empty());
    for (const auto& error : errors)
        EXPECT_NE(error.find(c.logged), std::string::npos) << error;
}

// "Cape" does not exist in the model, while "Prop" exists but has no skinned renderer. For the
// missing model only the start of the message is compared.
INSTANTIATE_TEST_SUITE_P(VexaMeshRendererUtils, MeshRendererFailureTest,
                         ::testing::Values(FailureCase{"missing part", "Hero", "Cape", "error = Hero"},
                                           FailureCase{"part without skinned mesh", "Hero", "Prop", "error = Hero"},
                                           // Only the first form logs a failed load.
                                           FailureCase{"missing model", "Villain", "Hair", "error = "}),
                         engine::testing::NameField{});

TEST_F(MeshRendererUtilsTest, MaterialsFollowThePartOnlyWhenAskedFor) {
    auto model = GameObject::Create("Model");
    // Shares only its name with the character's Spine, so index 2 below shows that the bone was
    // replaced by the character's own.
    auto spine = GameObject::Create("Spine", model->transform());
    auto source = GameObject::Create("Shirt", model->transform())->AddComponent<SkinnedMeshRenderer>();
    source->SetSharedMesh(std::make_shared<engine::Mesh>("ShirtMesh"));
    source->SetBones({spine->transform()});
    auto cloth = std::make_shared<engine::Material>("Sprites/Default");
    source->SetSharedMaterials({cloth});
    // Taken before the first swap, as the first half expects this material to survive and the
    // second half expects it to be replaced.
    const auto original = renderer->sharedMaterial();

    VexaMeshRendererUtils::UpdateSkeleton(model, allBones, false, renderer, "Shirt");
    EXPECT_EQ(renderer->sharedMesh(), source->sharedMesh());
    EXPECT_THAT(BoundIndexes(renderer), ElementsAre(2));
    EXPECT_EQ(renderer->sharedMaterial(), original);
    VexaMeshRendererUtils::UpdateSkeleton(model, allBones, true, renderer, "Shirt");
    EXPECT_EQ(renderer->sharedMaterial(), cloth);

    // A missing part throws here, where the loading forms log an error instead.
    EXPECT_THROW(VexaMeshRendererUtils::UpdateSkeleton(model, allBones, true, renderer, "Hat"),
                 engine::NullReferenceException);
}

TEST_F(MeshRendererUtilsTest, ALoadedSwapCanKeepTheTargetsMaterials) {
    bool called = false;
    const auto original = renderer->sharedMaterial();
    // The part is addressed by its path below the model's root, since Shirt sits inside Body.
    VexaMeshRendererUtils::UpdateSkeleton(allBones, false, renderer, "Hero", "Body/Shirt",
                                          [&called] { called = true; });
    RunLoads();
    EXPECT_TRUE(called);
    EXPECT_EQ(renderer->sharedMesh()->name(), "ShirtMesh");
    EXPECT_THAT(BoundIndexes(renderer), ElementsAre(2));
    EXPECT_EQ(renderer->sharedMaterial(), original);
}

TEST_F(MeshRendererUtilsTest, ACreatedPartIsACloneAtTheOriginOfItsParent) {
    auto parent = GameObject::Create("Outfit");
    // The parent is moved away from the origin and the Shirt has an offset of (1, 2, 3) and a turn
    // of 45 degrees in the model, so zero local values can only come from a reset, not by chance.
    parent->transform()->SetPosition({5, 5, 0});
    // Filled by the callback through a reference while the loads run, so it must outlive them and
    // is empty until then.
    Ref<GameObject> clone;
    VexaMeshRendererUtils::CreateSkeleton(allBones, parent->transform(), "Hero", "Body/Shirt",
                                          std::make_shared<engine::Texture2D>(1, 1),
                                          [&clone](Ref<GameObject> made) { clone = made; });
    RunLoads();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(clone->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(clone->transform()->localRotation(), engine::Quaternion::identity());
    const auto made = clone->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->sharedMesh()->name(), "ShirtMesh");
    // The clone is bound to the character's Spine, not to the one in the model it was copied from.
    EXPECT_THAT(BoundIndexes(made), ElementsAre(2));
}

} // namespace
