/*
 * Looks up shop texts and shows them through the UI hook, asking for the bound component at each
 * call.
 */
#include "game/shop/ShopText.h"

#include "engine/appfw/LocalizationComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

namespace shop_text {

std::string Localized(const std::string& key) {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->GetString(key) : key;
}

std::string Localized(const std::string& key, int arg) {
    const auto& localization = VexaGameEntryBase::Localization();
    // In the fallback the number is lost, as the bare key is returned.
    return localization ? localization->GetString(key, arg) : key;
}

void TellPlayer(const std::string& key) {
    // A missing dialog costs only a warning, so purchase handling carries on.
    const auto& open = VexaGameEntryBase::GetUIHooks().OpenMessageDialog;
    if (!open) {
        VexaDebug::LogWarning0("ShopManager: no message dialog is bound for '" + key + "'");
        return;
    }
    open(Localized(key));
}

} // namespace shop_text
