#include "game/shell/MissingScreens.h"

#include "framework/core/VexaDebug.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/shell/GameEntry.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

namespace {

bool IsBuilt(int id) {
    return UIExtension::GetUIFormInfo(id) != nullptr;
}

// What the result screen does for the timed features before the next level: the won level's merges reach the
// daily track, the seven-day event opens once its level is reached (its popup has no screen yet) and its round rolls.
void FeedTimedFeatures() {
    auto& daily = *DailyTaskManager::Instance();
    if (daily.CheckIsActive())
        daily.AddProgress(LevelManager::MergeCount());
    auto& tasks = *SevenDaysTaskManager::Instance();
    if (tasks.CheckCanForcePop())
        tasks.MarkHaveForcePop();
    tasks.TryRefreshRound();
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
        FeedTimedFeatures();
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        return true;
    };
    LevelFlowHooks::ReplaceHomeForm = [](int homeForm) { OpenInPlaceOf(homeForm); };
}
