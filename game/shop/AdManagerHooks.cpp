/*
 * Routes a form request to the hook when one is set, which bypasses the row check, and otherwise
 * to the game's UI manager.
 */
#include "game/shop/AdManagerHooks.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIExtension.h"

#include <string>

void AdManagerHooks::OpenForm(int formId, bool tellWhenMissing) {
    if (OpenUIForm) {
        OpenUIForm(formId);
        return;
    }
    if (!tellWhenMissing && !UIExtension::GetUIFormInfo(formId)) {
        VexaDebug::Log("Form " + std::to_string(formId) + " is not in this build; the ad goes on without it.");
        return;
    }
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), formId);
}
