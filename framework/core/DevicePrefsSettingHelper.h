#pragma once

#include "engine/appfw/SettingHelperBase.h"

#include <string>
#include <vector>

// Settings back end over the device preference store, one entry per settings key. The store cannot list or
// count its keys. Bools are kept as the ints 1 and 0.
class DevicePrefsSettingHelper : public engine::appfw::SettingHelperBase {
public:
    bool Load() override { return true; }
    // Flushes the preference store; false when its file could not be written (the store keeps its values).
    bool Save() override;

    int Count() const override { return -1; }
    bool HasSetting(const std::string& settingName) const override;
    // True when the key existed.
    bool RemoveSetting(const std::string& settingName) override;
    void RemoveAllSettings() override;
    // Not supported: logs a warning and answers nothing.
    std::vector<std::string> GetAllSettingNames() const override;
    void GetAllSettingNames(std::vector<std::string>& results) const override;

    bool GetBool(const std::string& settingName) const override;
    bool GetBool(const std::string& settingName, bool defaultValue) const override;
    void SetBool(const std::string& settingName, bool value) override;
    int GetInt(const std::string& settingName) const override;
    int GetInt(const std::string& settingName, int defaultValue) const override;
    void SetInt(const std::string& settingName, int value) override;
    float GetFloat(const std::string& settingName) const override;
    float GetFloat(const std::string& settingName, float defaultValue) const override;
    void SetFloat(const std::string& settingName, float value) override;
    std::string GetString(const std::string& settingName) const override;
    std::string GetString(const std::string& settingName, const std::string& defaultValue) const override;
    void SetString(const std::string& settingName, const std::string& value) override;
};
