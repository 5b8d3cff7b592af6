#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/UIComponent.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaTopBarStateInfo.h"
#include "framework/ui/VexaUGuiGroupHelper.h"
#include "framework/ui/VexaUIExtensionBase.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "framework/ui/VexaUILocalization.h"
#include "tests/framework/core/TestGameEntry.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A form that counts its hooks.
class ProbeForm : public UGuiForm {
public:
    ProbeForm() = default;
    ProbeForm(const ProbeForm& other) = default;

    void OnInit(std::any userData) override {
        UGuiForm::OnInit(userData);
        ++Inits;
    }
    void OnOpen(std::any userData) override {
        UGuiForm::OnOpen(userData);
        ++Opens;
        LastUserData = userData;
    }
    void OnClose(bool isShutdown, std::any userData) override {
        UGuiForm::OnClose(isShutdown, userData);
        ++Closes;
    }
    void OnPause() override {
        UGuiForm::OnPause();
        ++Pauses;
    }
    void OnResume() override {
        UGuiForm::OnResume();
        ++Resumes;
    }

    int Inits = 0;
    int Opens = 0;
    int Closes = 0;
    int Pauses = 0;
    int Resumes = 0;
    std::any LastUserData;
};

// The game's UI on a bound registry: both copies of the form operations cleared, and the groups "First" (depth 1),
// "Second" (depth 2) and "Third" (depth 3) with the game's group helper. Answers the bound UI component.
inline std::shared_ptr<engine::appfw::UIComponent> SetUpGameUI() {
    VexaUILocalization::RegisterComponentType();
    VexaUGuiGroupHelper::RegisterComponentType();
    UIExtension::Init();
    VexaUIExtensionBase::Init();

    auto ui = VexaGameEntryBase::UI();
    engine::appfw::UIComponentSettings settings;
    settings.UIGroupHelperTypeName = "VexaUGuiGroupHelper";
    settings.UIGroups = {{"First", 1}, {"Second", 2}, {"Third", 3}};
    ui->SetSettings(settings);
    return ui;
}

// Clears what SetUpGameUI set up, and the scene.
inline void TearDownGameUI() {
    UIExtension::Init();
    VexaUIExtensionBase::Init();
    engine::Scene::Reset();
}

// The game's UI setup on the registry bound as the game binds it from the first scene.
class GameUIWorldTest : public FrameworkWorldTest {
protected:
    GameUIWorldTest() {
        engine::Scene::Reset();
        StartEntry(engine::appfw::SceneConfigLoader::LoadFirstScene());
        ui = SetUpGameUI();
    }

    ~GameUIWorldTest() override { TearDownGameUI(); }

    std::shared_ptr<engine::appfw::UIComponent> ui;
};

// The game's UI setup in a test content root of its own, with a form table whose forms are ProbeForm templates
// written by the test:
//   100 HomeForm     "Home"    First, canvas order 5
//   111 ShopForm     "Shop"    First, canvas order 0, pauses the forms it covers
//   104 SettingForm  "Setting" Second, canvas order 3, several instances
//   108 MsgDialog    "TipA"    Third
//   132 RatingForm   "TipB"    Third
//   103 FreeCoinForm "Missing" Third, no template: its load fails
// The top-bar table has rows for 100 (gold, add button) and 111 (gold, garden coins).
class FormWorldTest : public GameUIWorldTest {
protected:
    static constexpr const char* FormRows = "\t100\t\t\tHome\tFirst\tFalse\tFalse\n"
                                            "\t111\t\t\tShop\tFirst\tFalse\tTrue\n"
                                            "\t104\t\t\tSetting\tSecond\tTrue\tFalse\n"
                                            "\t108\t\t\tTipA\tThird\tFalse\tFalse\n"
                                            "\t132\t\t\tTipB\tThird\tFalse\tFalse\n"
                                            "\t103\t\t\tMissing\tThird\tFalse\tFalse\n";
    static constexpr const char* TopBarRows = "\t100\tTrue\tFalse\tFalse\tTrue\n"
                                              "\t111\tTrue\tFalse\tTrue\tFalse\n";

    FormWorldTest() {
        content = world.DataPath() / "content";
        engine::Application::SetContentRoot(content.string());
        VexaUGuiFormBase::RegisterFormType<ProbeForm>("ProbeForm");

        auto& tables = *VexaGameEntryBase::DataTable();
        EXPECT_TRUE(tables.CreateDataTable<VexaUIFormInfo>()->ParseData(std::string_view(FormRows)));
        EXPECT_TRUE(tables.CreateDataTable<VexaTopBarStateInfo>()->ParseData(std::string_view(TopBarRows)));

        WriteForm("Home", 5);
        WriteForm("Shop", 0);
        WriteForm("Setting", 3);
        WriteForm("TipA", 0);
        WriteForm("TipB", 0);
        world.Step();
        world.Logs().Clear();
    }

    void WriteForm(const std::string& name, int canvasOrder) {
        const std::string text = R"({"name": ")" + name + R"(", "rect": {},
            "components": [{"type": "Canvas", "properties": {"sortingOrder": )" +
                                 std::to_string(canvasOrder) + R"(}}, {"type": "ProbeForm"}]})";
        const auto path = content / "VexaResources" / "UI" / (name + ".template");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Frames until no form is loading.
    void Settle() {
        ASSERT_TRUE(world.RunUntil([this] { return ui->GetAllLoadingUIFormSerialIds().empty(); }, 2.0f));
    }

    std::optional<int> Open(UIFormId id, std::any userData = {}) {
        std::optional<int> serialId = UIExtension::OpenUIForm(ui, id, std::move(userData));
        Settle();
        return serialId;
    }

    void Close(UIFormId id) { UIExtension::CloseUIForm(ui, id); }

    engine::Ref<ProbeForm> Form(UIFormId id) const { return UIExtension::GetUIForm(ui, id).As<ProbeForm>(); }

    // The form canvas's sorting order, or -1 when the form is not open.
    int DepthOf(UIFormId id) const {
        engine::Ref<ProbeForm> form = Form(id);
        return form ? form->Depth() : -1;
    }

    std::filesystem::path content;
};
