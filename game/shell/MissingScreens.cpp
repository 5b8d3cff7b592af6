#include "game/shell/MissingScreens.h"

#include "framework/core/VexaDebug.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/home/ResultGains.h"
#include "game/shell/GameEntry.h"
#include "game/tasks/SevenDaysTaskManager.h"

namespace {

bool IsBuilt(int id) {
    return UIExtension::GetUIFormInfo(id) != nullptr;
}

// What the result screen does for the features before the next level: it commits the level's gains, opens the
// seven-day event once its level is reached (its popup has no screen yet) and rolls the timed rounds.
void FeedFeatures() {
    ResultGains::Commit();
    auto& tasks = *SevenDaysTaskManager::Instance();
    if (tasks.CheckCanForcePop())
        tasks.MarkHaveForcePop();
    ResultGains::RollRounds();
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
        FeedFeatures();
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        return true;
    };
    LevelFlowHooks::ReplaceHomeForm = [](int homeForm) { OpenInPlaceOf(homeForm); };
}
