/*
 * Shows each of two save notices at most once per watch and holds back those raised before the
 * first screen opens. Watch resets the state and raises notices, FirstScreenOpened lifts the hold,
 * and both paths end in ShowIfDue, which decides.
 */
#include "game/shell/SaveNotices.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"

#include <string>

namespace save_notices {

namespace {

struct Notice {
    const char* Key;
    bool Raised = false;
    bool Shown = false;
};

struct Notices {
    bool Ready = false;
    Notice SaveFailed{SaveFailedKey};
    Notice KeptAside{KeptAsideKey};
};

Notices& State() {
    static Notices notices;
    return notices;
}

void ShowIfDue(Notice& notice) {
    if (!notice.Raised || notice.Shown || !State().Ready)
        return;
    // Marked before the dialog opens, so a repeated failure does not open another one.
    notice.Shown = true;
    const auto& localization = VexaGameEntryBase::Localization();
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog,
                            localization ? localization->GetString(notice.Key) : std::string(notice.Key));
}

void Raise(Notice& notice) {
    notice.Raised = true;
    ShowIfDue(notice);
}

} // namespace

void Watch(engine::appfw::SettingComponent& settings) {
    // The reset has to precede the handler and the load check, or it would wipe a notice they
    // raise.
    State() = Notices{};
    settings.SetSaveFailedHandler([] { Raise(State().SaveFailed); });
    if (settings.LoadFailed())
        Raise(State().KeptAside);
}

void FirstScreenOpened() {
    auto& state = State();
    state.Ready = true;
    ShowIfDue(state.KeptAside);
    ShowIfDue(state.SaveFailed);
}

} // namespace save_notices
