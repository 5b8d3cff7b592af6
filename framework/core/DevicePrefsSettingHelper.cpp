/*
 * Maps the settings interface onto the static device preference store. No value is held here, so
 * each read or change goes straight to the store and all instances see the same settings. Save
 * asks the store to flush.
 */
#include "framework/core/DevicePrefsSettingHelper.h"

#include "engine/appfw/DevicePrefs.h"
#include "engine/base/Log.h"

using engine::appfw::DevicePrefs;

bool DevicePrefsSettingHelper::Save() {
    return DevicePrefs::Save();
}

bool DevicePrefsSettingHelper::HasSetting(const std::string& settingName) const {
    return DevicePrefs::HasKey(settingName);
}

bool DevicePrefsSettingHelper::RemoveSetting(const std::string& settingName) {
    // Tested before the delete, since afterwards the key's earlier existence could no longer be
    // reported.
    if (!DevicePrefs::HasKey(settingName))
        return false;
    DevicePrefs::DeleteKey(settingName);
    return true;
}

// Reaches beyond the settings: the records that Data<T> saves live in the same store and go with
// them.
void DevicePrefsSettingHelper::RemoveAllSettings() {
    DevicePrefs::DeleteAll();
}

std::vector<std::string> DevicePrefsSettingHelper::GetAllSettingNames() const {
    engine::Log::Write(engine::LogLevel::Warning, "GetAllSettingNames is not supported.");
    return {};
}

void DevicePrefsSettingHelper::GetAllSettingNames(std::vector<std::string>& results) const {
    engine::Log::Write(engine::LogLevel::Warning, "GetAllSettingNames is not supported.");
    // Cleared so that names left from an earlier call are not taken for stored keys.
    results.clear();
}

bool DevicePrefsSettingHelper::GetBool(const std::string& settingName) const {
    // Any non-zero int reads as true, so a 2 written by SetInt does as well.
    return DevicePrefs::GetInt(settingName) != 0;
}

bool DevicePrefsSettingHelper::GetBool(const std::string& settingName, bool defaultValue) const {
    // The default travels as an int: for a missing key, true becomes 1 and comes back as true.
    return DevicePrefs::GetInt(settingName, defaultValue ? 1 : 0) != 0;
}

void DevicePrefsSettingHelper::SetBool(const std::string& settingName, bool value) {
    DevicePrefs::SetInt(settingName, value ? 1 : 0);
}

int DevicePrefsSettingHelper::GetInt(const std::string& settingName) const {
    return DevicePrefs::GetInt(settingName);
}

int DevicePrefsSettingHelper::GetInt(const std::string& settingName, int defaultValue) const {
    return DevicePrefs::GetInt(settingName, defaultValue);
}

void DevicePrefsSettingHelper::SetInt(const std::string& settingName, int value) {
    DevicePrefs::SetInt(settingName, value);
}

float DevicePrefsSettingHelper::GetFloat(const std::string& settingName) const {
    return DevicePrefs::GetFloat(settingName);
}

float DevicePrefsSettingHelper::GetFloat(const std::string& settingName, float defaultValue) const {
    return DevicePrefs::GetFloat(settingName, defaultValue);
}

void DevicePrefsSettingHelper::SetFloat(const std::string& settingName, float value) {
    DevicePrefs::SetFloat(settingName, value);
}

std::string DevicePrefsSettingHelper::GetString(const std::string& settingName) const {
    return DevicePrefs::GetString(settingName);
}

std::string DevicePrefsSettingHelper::GetString(const std::string& settingName, const std::string& defaultValue) const {
    return DevicePrefs::GetString(settingName, defaultValue);
}

// Keys are shared with Data<T>, so a setting named like a record's name() overwrites that record's
// text.
void DevicePrefsSettingHelper::SetString(const std::string& settingName, const std::string& value) {
    DevicePrefs::SetString(settingName, value);
}
