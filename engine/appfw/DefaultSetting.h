#pragma once

#include "engine/base/OrderedMap.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine::appfw {

// The framework's in-memory settings: an insertion-ordered map of names to texts. Typed values are stored as
// text: bools as "True"/"False", ints in decimal, floats in the shortest invariant text that reads back to the
// same value. A stored text that does not read as the asked type logs an error and answers the default.
class DefaultSetting {
public:
    std::size_t Count() const { return m_Settings.Count(); }
    std::vector<std::string> GetAllSettingNames() const { return m_Settings.Keys(); }
    void GetAllSettingNames(std::vector<std::string>& results) const;
    bool HasSetting(const std::string& settingName) const { return m_Settings.ContainsKey(settingName); }
    bool RemoveSetting(const std::string& settingName) { return m_Settings.Remove(settingName); }
    void RemoveAllSettings() { m_Settings.Clear(); }

    bool GetBool(const std::string& settingName, bool defaultValue = false) const;
    void SetBool(const std::string& settingName, bool value);
    int GetInt(const std::string& settingName, int defaultValue = 0) const;
    void SetInt(const std::string& settingName, int value);
    float GetFloat(const std::string& settingName, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& settingName, float value);
    std::string GetString(const std::string& settingName, const std::string& defaultValue = "") const;
    std::optional<std::string> TryGetString(const std::string& settingName) const;
    void SetString(const std::string& settingName, const std::string& value);

    const OrderedMap<std::string, std::string>& Settings() const { return m_Settings; }

    // Body of the version-0 stream (after the serialiser's header): a 32-bit little-endian count, then per
    // setting the name and the value, each a 32-bit little-endian byte length followed by that many UTF-8 bytes.
    void Serialize(std::ostream& stream) const;
    // Reads a body written by Serialize into a fresh map and replaces this one only when the whole body read
    // well. A truncated or inconsistent body (short read, duplicate name, length past the end) throws
    // engine::IOException or engine::FormatException and leaves this map untouched.
    void Deserialize(std::istream& stream);
    // Reads a body as Deserialize does but stops quietly at the first damage, keeping every setting that came
    // whole before it (of a repeated name, the first). Answers false when the body was damaged. For what can
    // still be saved of a file that Deserialize refused.
    bool DeserializeReadable(std::istream& stream);

    bool operator==(const DefaultSetting& other) const { return m_Settings == other.m_Settings; }

private:
    OrderedMap<std::string, std::string> m_Settings;
};

// Text forms shared by the settings back ends.
std::string SettingBoolText(bool value);
std::string SettingIntText(int value);
std::string SettingFloatText(float value);
std::optional<bool> ParseSettingBool(const std::string& text);
std::optional<int> ParseSettingInt(const std::string& text);
std::optional<float> ParseSettingFloat(const std::string& text);

} // namespace engine::appfw
