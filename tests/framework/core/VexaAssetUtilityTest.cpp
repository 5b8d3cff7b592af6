#include "framework/core/VexaAssetUtility.h"

#include "TestGameEntry.h"
#include "engine/appfw/Language.h"
#include "engine/appfw/LocalizationComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using T = VexaLoadType;

class VexaAssetUtilityTest : public FrameworkWorldTest {
protected:
    void SetUp() override {
        engine::appfw::SceneConfig scene;
        engine::appfw::SceneConfigCell root;
        root.Name = "CustomVexaResources";
        root.StrValue = "VexaResources";
        scene.mCustomDic.Add(root.Name, root);
        StartEntry(scene);
        VexaGameEntryBase::Localization()->SetLanguage(engine::appfw::Language::English);
    }
};

struct PathCase {
    const char* name;
    std::function<std::string()> build;
    const char* expected;
};

TEST_F(VexaAssetUtilityTest, TemplatesPutTheAssetRootAndTheirPartsInPlace) {
    using A = VexaAssetUtility;
    const PathCase cases[] = {
        {"config ignores the root", [] { return A::GetConfigAsset("Game", T::Bytes); },
         "Assets/GameMain/Configs/Game.bytes"},
        {"config as text", [] { return A::GetConfigAsset("Game", T::Text); }, "Assets/GameMain/Configs/Game.txt"},
        {"config as json", [] { return A::GetConfigAsset("Game", T::Json); }, "Assets/GameMain/Configs/Game.bytes"},
        {"data table as text", [] { return A::GetDataTableAsset("Level", T::Text); },
         "Assets/GameMain/VexaResources/DataTables/Txt/Level.txt"},
        {"data table editor-only is binary", [] { return A::GetDataTableAsset("Level", T::OnlyTextInEditor); },
         "Assets/GameMain/VexaResources/DataTables/Bytes/Level.bytes"},
        {"dictionary json", [] { return A::GetDictionaryAsset("Default", T::Json); },
         "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Default.json"},
        {"dictionary text", [] { return A::GetDictionaryAsset("Default", T::Text); },
         "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Default.xml"},
        {"dictionary bytes", [] { return A::GetDictionaryAsset("Default", T::Bytes); },
         "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Default.bytes"},
        {"dictionary editor-only", [] { return A::GetDictionaryAsset("Default", T::OnlyTextInEditor); },
         "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Default.bytes"},
        {"font", [] { return A::GetFontAsset("Main"); }, "Assets/GameMain/VexaResources/Fonts/Main.ttf"},
        {"scene", [] { return A::GetSceneAsset("Home"); }, "Assets/GameMain/VexaResources/Scenes/Home.scene"},
        {"sound", [] { return A::GetSoundAsset("Click", "mp3"); }, "Assets/GameMain/VexaResources/Sounds/Click.mp3"},
        {"custom entity", [] { return A::GetEntityAsset("Fx/Star", true); },
         "Assets/GameMain/VexaResources/Fx/Star.template"},
        {"entity", [] { return A::GetEntityAsset("Star", false); },
         "Assets/GameMain/VexaResources/Entity/Star.template"},
        {"form without module", [] { return A::GetUIFormAsset("HomeForm", "", "UI"); },
         "Assets/GameMain/VexaResources/UI/HomeForm.template"},
        {"form in a module", [] { return A::GetUIFormAsset("ShopForm", "Shop", "Modules"); },
         "Assets/GameMain/VexaResources/Modules/Shop/Templates/ShopForm.template"},
        {"sprite without module", [] { return A::GetUISpriteAsset("icon", "", "UI"); },
         "Assets/GameMain/VexaResources/UI/icon.png"},
        {"sprite in a module", [] { return A::GetUISpriteAsset("icon", "Shop", "Modules"); },
         "Assets/GameMain/VexaResources/Modules/Shop/Sprites/icon.png"},
        {"ui picture", [] { return A::GetUIAsset("bg", "UI"); }, "Assets/GameMain/VexaResources/UI/bg.png"},
        {"ui full path", [] { return A::GetUIFullPathAsset("Common/bg.jpg", "UI"); },
         "Assets/GameMain/VexaResources/UI/Common/bg.jpg"},
        {"module full path", [] { return A::GetModuleFullPathAsset("Shop/a.png", "Modules"); },
         "Assets/GameMain/VexaResources/Modules/Shop/a.png"},
        {"other material", [] { return A::GetMaterialAsset("Glow", true); }, "Assets/GameMain/VexaResources/Glow.mat"},
        {"material", [] { return A::GetMaterialAsset("Glow", false); },
         "Assets/GameMain/VexaResources/Material/Glow.mat"},
        {"ui material", [] { return A::GetUIMaterialAsset("Gray", "UI"); },
         "Assets/GameMain/VexaResources/UI/Material/Gray.mat"},
        {"texture", [] { return A::GetTextureAsset("sky", "Texture"); },
         "Assets/GameMain/VexaResources/Texture/sky.png"},
        {"template", [] { return A::GetTemplateAsset("Cell", "UI"); },
         "Assets/GameMain/VexaResources/UI/Templates/Cell.template"},
        {"effect template", [] { return A::GetEffectTemplateAsset("Burst"); },
         "Assets/GameMain/VexaResources/Effects/Templates/Burst.template"},
        {"model", [] { return A::GetModelAsset("Cat", "Model"); }, "Assets/GameMain/VexaResources/Model/Cat.FBX"},
        {"animation", [] { return A::GetAnimationAsset("Jump", "Model"); },
         "Assets/GameMain/VexaResources/Model/Jump.anim"},
        {"asset file", [] { return A::GetAssetFile("Settings"); }, "Assets/GameMain/VexaResources/Settings.asset"},
        {"hot-fix library", [] { return A::GetHotfixDLLAsset("Game"); },
         "Assets/GameMain/VexaResources/HotfixDLL/Game.bytes"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(c.build(), c.expected) << c.name;
}

TEST_F(VexaAssetUtilityTest, TheAtlasModuleIsTheNameBeforeItsFirstUnderscore) {
    const std::pair<const char*, const char*> cases[] = {
        {"Home_Main", "Assets/GameMain/VexaResources/Modules/Home/Atlas/Home_Main.spriteatlas"},
        {"Home_Main_2", "Assets/GameMain/VexaResources/Modules/Home/Atlas/Home_Main_2.spriteatlas"},
        {"Common", "Assets/GameMain/VexaResources/Modules/Common/Atlas/Common.spriteatlas"},
        {"_x", "Assets/GameMain/VexaResources/Modules/_x/Atlas/_x.spriteatlas"},
    };
    for (const auto& [atlas, expected] : cases)
        EXPECT_EQ(VexaAssetUtility::GetAtlasAsset(atlas, "Modules"), expected);
}

TEST_F(VexaAssetUtilityTest, TheDictionaryPathFollowsTheCurrentLanguage) {
    VexaGameEntryBase::Localization()->SetLanguage(engine::appfw::Language::PortugueseBrazil);
    EXPECT_EQ(VexaAssetUtility::GetDictionaryAsset("Default", T::Json),
              "Assets/GameMain/VexaResources/Localization/PortugueseBrazil/Dictionaries/Default.json");
}

TEST(VexaAssetUtilityPaths, CombinePathJoinsWithSlashes) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"a", "b", "c.txt"}, "a/b/c.txt"},
        {{"a\\b", "c"}, "a/b/c"},
        {{"a/", "b"}, "a/b"},
        {{"a", "", "b"}, "a/b"},
        {{"a", "/root", "b"}, "/root/b"},
        {{}, ""},
    };
    for (const auto& [parts, expected] : cases)
        EXPECT_EQ(VexaAssetUtility::GetCombinePath(parts), expected);
}

TEST(VexaAssetUtilityPaths, WithoutAConfigurationTheRootIsEmpty) {
    EXPECT_EQ(VexaAssetUtility::GetFontAsset("Main"), "Assets/GameMain//Fonts/Main.ttf");
}

} // namespace
