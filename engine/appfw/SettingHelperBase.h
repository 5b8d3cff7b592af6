#pragma once

#include "engine/json/JsonSerializer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::appfw {

// Base of the settings back ends: where the settings component keeps its name-to-text map and how it is loaded
// and saved. Records are stored as the compact JSON text of engine/json's field-based writer (GetObject and
// SetObject, templates over the virtual text accessors).
class SettingHelperBase {
public:
    virtual ~SettingHelperBase() = default;

    virtual bool Load() = 0;
    virtual bool Save() = 0;

    // Number of settings; -1 when the back end cannot count them.
    virtual int Count() const = 0;
    virtual bool HasSetting(const std::string& settingName) const = 0;
    virtual bool RemoveSetting(const std::string& settingName) = 0;
    virtual void RemoveAllSettings() = 0;
    virtual std::vector<std::string> GetAllSettingNames() const = 0;
    virtual void GetAllSettingNames(std::vector<std::string>& results) const = 0;

    virtual bool GetBool(const std::string& settingName) const = 0;
    virtual bool GetBool(const std::string& settingName, bool defaultValue) const = 0;
    virtual void SetBool(const std::string& settingName, bool value) = 0;
    virtual int GetInt(const std::string& settingName) const = 0;
    virtual int GetInt(const std::string& settingName, int defaultValue) const = 0;
    virtual void SetInt(const std::string& settingName, int value) = 0;
    virtual float GetFloat(const std::string& settingName) const = 0;
    virtual float GetFloat(const std::string& settingName, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& settingName, float value) = 0;
    // An absent setting reads as "" (or the given default).
    virtual std::string GetString(const std::string& settingName) const = 0;
    virtual std::string GetString(const std::string& settingName, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& settingName, const std::string& value) = 0;

    // The record stored under the name; a default-constructed T when the name is absent. Stored text that does
    // not read as a T never stops the game: it is logged at error level, kept aside under "<name>.corrupt"
    // (see KeepAside.h) and a default-constructed T is answered.
    template <typename T> T GetObject(const std::string& settingName) { return GetObject<T>(settingName, T{}); }
    // The same with defaultObj in place of the new T.
    template <typename T> T GetObject(const std::string& settingName, T defaultObj) {
        if (!HasSetting(settingName))
            return defaultObj;
        const std::string text = GetString(settingName);
        try {
            return engine::json::FromJson<T>(text);
        } catch (const std::exception& error) {
            KeepUnreadableObjectAside(settingName, text, error.what());
            return defaultObj;
        }
    }
    // Stores the record's compact field-based JSON text.
    template <typename T> void SetObject(const std::string& settingName, const T& obj) {
        SetString(settingName, engine::json::ToJson(obj));
    }

    // Logs an unreadable stored record and keeps its text under a sibling name.
    void KeepUnreadableObjectAside(const std::string& settingName, const std::string& text, const std::string& reason);
};

} // namespace engine::appfw
