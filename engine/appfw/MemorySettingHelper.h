/*
 * Implements the settings back end by passing each read and write straight to one in-memory map.
 * Nothing is written anywhere else, so the settings last exactly as long as this object.
 */
#pragma once

#include "engine/appfw/DefaultSetting.h"
#include "engine/appfw/SettingHelperBase.h"

namespace engine::appfw {

// A settings back end that keeps the map in memory only: Load and Save succeed and touch nothing. The settings
// component's default back end, and the one tests use.
class MemorySettingHelper : public SettingHelperBase {
public:
    // Leaves the map as it is: settings made earlier are neither cleared nor brought back to a
    // saved state, and an empty map still counts as loaded.
    bool Load() override { return true; }
    bool Save() override { return true; }

    int Count() const override { return static_cast<int>(m_Settings.Count()); }
    bool HasSetting(const std::string& settingName) const override { return m_Settings.HasSetting(settingName); }
    bool RemoveSetting(const std::string& settingName) override { return m_Settings.RemoveSetting(settingName); }
    void RemoveAllSettings() override { m_Settings.RemoveAllSettings(); }
    std::vector<std::string> GetAllSettingNames() const override { return m_Settings.GetAllSettingNames(); }
    // The map receives the caller's vector directly, so it alone decides what happens to names
    // already in it.
    void GetAllSettingNames(std::vector<std::string>& results) const override {
        m_Settings.GetAllSettingNames(results);
    }

    // The typed reads add no rule of their own: how a missing name or a text of another type is
    // treated is settled in DefaultSetting, for the forms with and without a default alike.
    bool GetBool(const std::string& settingName) const override { return m_Settings.GetBool(settingName); }
    bool GetBool(const std::string& settingName, bool defaultValue) const override {
        return m_Settings.GetBool(settingName, defaultValue);
    }
    void SetBool(const std::string& settingName, bool value) override { m_Settings.SetBool(settingName, value); }
    int GetInt(const std::string& settingName) const override { return m_Settings.GetInt(settingName); }
    int GetInt(const std::string& settingName, int defaultValue) const override {
        return m_Settings.GetInt(settingName, defaultValue);
    }
    void SetInt(const std::string& settingName, int value) override { m_Settings.SetInt(settingName, value); }
    float GetFloat(const std::string& settingName) const override { return m_Settings.GetFloat(settingName); }
    float GetFloat(const std::string& settingName, float defaultValue) const override {
        return m_Settings.GetFloat(settingName, defaultValue);
    }
    void SetFloat(const std::string& settingName, float value) override { m_Settings.SetFloat(settingName, value); }
    std::string GetString(const std::string& settingName) const override { return m_Settings.GetString(settingName); }
    std::string GetString(const std::string& settingName, const std::string& defaultValue) const override {
        return m_Settings.GetString(settingName, defaultValue);
    }
    void SetString(const std::string& settingName, const std::string& value) override {
        m_Settings.SetString(settingName, value);
    }

    // A read-only view of the live map, not a snapshot: later changes show through it, and it must
    // not be used after the helper is destroyed.
    const DefaultSetting& Settings() const { return m_Settings; }

private:
    DefaultSetting m_Settings;
};

} // namespace engine::appfw
