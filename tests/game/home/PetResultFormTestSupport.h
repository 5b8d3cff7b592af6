#pragma once

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "game/home/PetHomeForm.h"
#include "game/home/PetResultForm.h"
#include "game/home/RatingManager.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/state/SaveManager.h"
#include "tests/game/home/ResultTestSupport.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pet_result_test {

using engine::Ref;

// A form that only notes what it was opened with: it stands for screens another piece of the game builds.
class NotingForm : public UGuiForm {
public:
    NotingForm() = default;
    NotingForm(const NotingForm& other) = default;
    static void Register() { RegisterFormType<NotingForm>("NotingForm"); }
    void OnOpen(std::any userData) override {
        UGuiForm::OnOpen(userData);
        Opened.push_back(userData);
    }
    inline static std::vector<std::any> Opened;
};

// The booted game on level 1's screen with pets unlocked from level 1 and their first draw done; the rating popup
// is not due. The pet result opens as the level flow opens it after a won level.
class PetResultTest : public level_screen_test::LevelScreenTest {
protected:
    ~PetResultTest() override {
        AutoPlay::Reset();
        NotingForm::Opened.clear();
    }

    bool StartWithPets(bool firstUnlock = false) {
        if (!StartToLevel())
            return false;
        auto& config = PetManager::Instance()->petConfigData.emplace();
        config.activeLevel = 1;
        PetManager::Instance()->_PetSaveData().IsFirstUnlock = firstUnlock;
        RatingManager::Instance()->_RatingData().ForcePopupTime = 2;
        return true;
    }
    static std::shared_ptr<SaveManager> Save() { return SaveManager::Instance(); }
    static Ref<PetResultForm> Pet() {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::PetResultForm).As<PetResultForm>();
    }
    static bool IsOpen(UIFormId id) { return UIExtension::HasUIForm(GameEntry::UI(), id); }
    // The result has handed over to the pet home.
    static bool AtPetHome() { return IsOpen(UIFormId::PetHomeForm) && !IsOpen(UIFormId::PetResultForm); }
    // The pet result after the level `won`: the player's level has already advanced.
    Ref<PetResultForm> OpenAfter(int won) {
        Save()->SetLevel(won + 1);
        EXPECT_TRUE(UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PetResultForm));
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Pet()); }, 3.0f));
        // The level flow closes the level screen once the result is open.
        if (IsOpen(UIFormId::GamePlayForm))
            UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        return Pet();
    }
    // Rows for forms of other pieces of the game: each opens a noting form in the group; with `loads` false its
    // template is missing and the form never opens.
    void AddNotingForms(const std::vector<std::pair<int, std::string>>& forms, bool loads = true) {
        NotingForm::Register();
        const auto folder = engine::appfw::AssetReader::UpdatedResourcesRoot() / "VexaResources/UI";
        std::filesystem::create_directories(folder);
        std::string rows;
        for (const auto& [id, group] : forms) {
            const std::string asset = "Noting" + std::to_string(id);
            rows += "\t" + std::to_string(id) + "\t\t\t" + asset + "\t" + group + "\tFalse\tFalse\n";
            if (!loads)
                continue;
            std::ofstream(folder / (asset + ".template"))
                << R"({"name":")" << asset
                << R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0.5,0.5],"anchoredPosition":[0,0],)"
                << R"("sizeDelta":[0,0]},"components":[{"type":"Canvas"},{"type":"NotingForm"}],"children":[]})";
        }
        // A form that ships with a row (the pet home) is replaced: the table is read again without that row.
        const auto table = VexaGameEntryBase::DataTable()->GetDataTable<VexaUIFormInfo>();
        const auto shipped = [&forms, &table](int id) {
            return table->HasDataRow(id) &&
                   std::any_of(forms.begin(), forms.end(), [id](const auto& form) { return form.first == id; });
        };
        if (std::any_of(forms.begin(), forms.end(), [&](const auto& form) { return shipped(form.first); })) {
            std::ifstream text(std::filesystem::path(VEXA_SOURCE_DIR) /
                               "content/VexaResources/DataTables/Txt/UIFormInfo.txt");
            std::string kept;
            for (std::string line; std::getline(text, line);) {
                const std::size_t start = line.find('\t') + 1;
                const std::string id = line.empty() || line[0] == '#' ? "" : line.substr(start, line.find('\t', start) - start);
                if (id.empty() || !shipped(std::stoi(id)))
                    kept += line + "\n";
            }
            table->RemoveAllDataRows();
            rows = kept + rows;
        }
        EXPECT_TRUE(table->ParseData(std::string_view(rows)));
    }
    std::string Errors() { return result_test::ErrorLines(world.Logs()); }
};

} // namespace pet_result_test
