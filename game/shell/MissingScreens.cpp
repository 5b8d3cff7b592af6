#include "game/shell/MissingScreens.h"

#include "framework/core/VexaDebug.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/shell/GameEntry.h"

namespace {

bool IsBuilt(int id) {
    return UIExtension::GetUIFormInfo(id) != nullptr;
}

} // namespace

bool MissingScreens::OpenInPlaceOf(int formId) {
    const auto id = static_cast<UIFormId>(formId);
    const bool home = id == UIFormId::HomeForm || id == UIFormId::PetHomeForm;
    if (IsBuilt(formId) || !(home || id == UIFormId::GuideForm))
        return false;
    if (home)
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    if (UIExtension::HasUIForm(GameEntry::UI(), UIFormId::LoadingForm))
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::LoadingForm);
    return true;
}

void MissingScreens::Install() {
    LevelFlowHooks::ReplaceResultForm = [](int resultForm) {
        if (IsBuilt(resultForm))
            return false;
        VexaDebug::Log0("No result screen yet: the next level opens.");
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        return true;
    };
    LevelFlowHooks::ReplaceHomeForm = [](int homeForm) { OpenInPlaceOf(homeForm); };
}
