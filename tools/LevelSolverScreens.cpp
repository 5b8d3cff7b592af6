#include "tools/LevelSolverScreens.h"

#include "engine/appfw/UIComponent.h"
#include "engine/appfw/UIForm.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/shell/GameEntry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>

namespace LevelSolver {

namespace {

// The screens of the main road and the layers that stay over them; every other open form is a popup the player
// closes.
constexpr const char* RoadForms[] = {"HomeForm",    "PetHomeForm",      "ResultForm", "PetResultForm",
                                     "GamePlayForm", "ReceiveAwardForm", "LoadingForm"};

// The form's name: its asset's file name without the folder and the extension.
std::string FormName(const std::string& assetName) {
    return std::filesystem::path(assetName).stem().string();
}

bool IsRoadForm(const std::string& assetName) {
    return std::any_of(std::begin(RoadForms), std::end(RoadForms),
                       [name = FormName(assetName)](const char* road) { return name == road; });
}

engine::Ref<engine::Button> ButtonOf(UIFormId form, const char* path) {
    const auto open = UIExtension::GetUIForm(GameEntry::UI(), form);
    if (!open)
        return {};
    const auto node = open->transform()->Find(path);
    if (!node || !node->gameObject()->activeInHierarchy())
        return {};
    auto button = node->gameObject()->GetComponent<engine::Button>();
    return button && button->IsInteractable() ? button : engine::Ref<engine::Button>();
}

// A player's click on the middle of the button; false when nothing can take it.
bool Click(const engine::Ref<engine::Button>& button) {
    const auto events = engine::EventSystem::current();
    if (!button || !events)
        return false;
    engine::Canvas::ForceUpdateCanvases();
    std::array<engine::Vector3, 4> corners;
    button->transform().As<engine::RectTransform>()->GetWorldCorners(corners);
    events->Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    return true;
}

} // namespace

std::string OpenFormNames() {
    std::string names;
    for (const auto& form : GameEntry::UI()->GetAllLoadedUIForms())
        names += (names.empty() ? "" : ", ") + FormName(form->UIFormAssetName());
    return names.empty() ? "none" : names;
}

ScreenWalk::Move ScreenWalk::Step() {
    // A popup in front is closed first, as the player would; one per frame, since a close may open the next.
    for (const auto& form : GameEntry::UI()->GetAllLoadedUIForms()) {
        if (!IsRoadForm(form->UIFormAssetName())) {
            ++PopupsClosed;
            GameEntry::UI()->CloseUIForm(form);
            return Move::ClosedPopup;
        }
    }
    if (UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm))
        return Move::LevelScreenOpen;
    if (Click(ButtonOf(UIFormId::HomeForm, StartButtonPath)) || Click(ButtonOf(UIFormId::PetHomeForm, StartButtonPath))) {
        ++HomesPassed;
        return Move::Clicked;
    }
    if (Click(ButtonOf(UIFormId::ResultForm, ResultHomeButtonPath))) {
        ++ResultsPassed;
        return Move::Clicked;
    }
    return Move::Waiting;
}

} // namespace LevelSolver
