/*
 * Supplies the parts of saved record reading that do not depend on the record's type. The
 * factories wrap each kind of storage in the same three functions, so the header's templates treat
 * them alike. BoundSettings finds the store for calls that name none, and KeepAside is where a
 * failed parse ends.
 */
#include "framework/core/VexaSettingRecord.h"

#include "engine/appfw/DevicePrefs.h"
#include "engine/appfw/KeepAside.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

// The lambdas capture a reference and own nothing, so the settings component must outlive the
// returned store and its copies.
VexaTextStore VexaTextStore::Of(engine::appfw::SettingComponent& settings) {
    return VexaTextStore{
        [&settings](const std::string& key) { return settings.HasSetting(key); },
        [&settings](const std::string& key) { return settings.GetString(key); },
        [&settings](const std::string& key, const std::string& text) { settings.SetString(key, text); },
    };
}

VexaTextStore VexaTextStore::Of(engine::appfw::SettingHelperBase& settings) {
    return VexaTextStore{
        [&settings](const std::string& key) { return settings.HasSetting(key); },
        [&settings](const std::string& key) { return settings.GetString(key); },
        [&settings](const std::string& key, const std::string& text) { settings.SetString(key, text); },
    };
}

VexaTextStore VexaTextStore::DevicePrefs() {
    using engine::appfw::DevicePrefs;
    // Nothing is captured because DevicePrefs is reached through static calls, so this store
    // depends on no other object's lifetime.
    return VexaTextStore{
        [](const std::string& key) { return DevicePrefs::HasKey(key); },
        [](const std::string& key) { return DevicePrefs::GetString(key); },
        [](const std::string& key, const std::string& text) { DevicePrefs::SetString(key, text); },
    };
}

std::string VexaSettingRecord::KeepAside(const VexaTextStore& store, const std::string& key, const std::string& text,
                                         const std::string& reason) {
    // The text is stored before the error is logged, since the message names the sibling key that
    // this call chose.
    const std::string aside =
        engine::appfw::KeepUnreadableTextAside({store.HasKey, store.GetText, store.SetText}, key, text);
    VexaDebug::Error("Saved record '" + key + "' can not be read (" + reason + "); its text is kept under '" + aside +
                     "' and a new record is used.");
    return aside;
}

// Callers must test for null: the header's overloads then answer their default record, or false
// when writing.
engine::appfw::SettingComponent* VexaSettingRecord::BoundSettings(const std::string& key) {
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings) {
        VexaDebug::LogWarning0("Saved record '" + key + "' is used before the settings component is bound.");
        return nullptr;
    }
    return settings.get();
}
