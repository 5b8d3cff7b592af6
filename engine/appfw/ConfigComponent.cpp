/*
 * Reads "name = value" lines into a table of strings and converts an entry to a bool, int or float
 * each time it is asked for. ParseData splits the text and stores the pairs through AddConfig,
 * which refuses empty and repeated names. Getters without a default throw when the stored text
 * does not convert, while those with a default fall back to it.
 */
#include "engine/appfw/ConfigComponent.h"

#include "engine/appfw/DefaultSetting.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <sstream>

namespace engine::appfw {

namespace {

// Carriage return is in the set because std::getline stops at the line feed, leaving a '\r' at the
// end of lines from Windows-style text. Blank text gives an empty string.
std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Text that is not a bool by ParseSettingBool may still count as a number: one read as 7 gives
// true, one read as 0 gives false.
std::optional<bool> ParseConfigBool(const std::string& text) {
    if (auto value = ParseSettingBool(text))
        return value;
    if (auto number = ParseSettingInt(text))
        return *number != 0;
    return std::nullopt;
}

// Marked noreturn so that the getters can end with this call and need no return value after it.
[[noreturn]] void FailKind(const std::string& name, const std::string& text, const char* kind) {
    throw FormatException("Config '" + name + "' holds '" + text + "', which is not " + kind + ".");
}

} // namespace

// Stops at the first bad line and returns false, but pairs added from earlier lines stay in the
// table.
bool ConfigComponent::ParseData(const std::string& configString) {
    std::istringstream lines(configString);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        // Only the first '=' splits the line, so "a = b=c" stores "b=c" under "a".
        const auto equals = trimmed.find('=');
        // A line without '=' gets an empty name, so it fails in the same branch as one like "=5".
        const std::string name = equals == std::string::npos ? "" : Trim(trimmed.substr(0, equals));
        if (name.empty()) {
            Log::Write(LogLevel::Error,
                       "Can not parse config line " + std::to_string(lineNumber) + ": '" + trimmed + "'.");
            return false;
        }
        // "name=" is accepted and stores an empty value, as substr may start exactly at the end of
        // the string.
        if (!AddConfig(name, Trim(trimmed.substr(equals + 1)))) {
            Log::Write(LogLevel::Error, "Can not add config with config name '" + name + "' which may be duplicate.");
            return false;
        }
    }
    return true;
}

// The first value stays: a repeated name is refused, including one left by an earlier ParseData
// call.
bool ConfigComponent::AddConfig(const std::string& configName, const std::string& value) {
    if (configName.empty() || m_Configs.ContainsKey(configName))
        return false;
    m_Configs.Add(configName, value);
    return true;
}

bool ConfigComponent::GetBool(const std::string& configName) const {
    const std::string& text = m_Configs.At(configName);
    if (auto value = ParseConfigBool(text))
        return *value;
    FailKind(configName, text, "a bool");
}

// The default covers both a missing name and text that does not convert, so a mistyped value
// passes without an error. The int and float versions do the same.
bool ConfigComponent::GetBool(const std::string& configName, bool defaultValue) const {
    const std::string* text = m_Configs.Find(configName);
    if (!text)
        return defaultValue;
    return ParseConfigBool(*text).value_or(defaultValue);
}

int ConfigComponent::GetInt(const std::string& configName) const {
    const std::string& text = m_Configs.At(configName);
    if (auto value = ParseSettingInt(text))
        return *value;
    FailKind(configName, text, "an int");
}

int ConfigComponent::GetInt(const std::string& configName, int defaultValue) const {
    const std::string* text = m_Configs.Find(configName);
    if (!text)
        return defaultValue;
    return ParseSettingInt(*text).value_or(defaultValue);
}

float ConfigComponent::GetFloat(const std::string& configName) const {
    const std::string& text = m_Configs.At(configName);
    if (auto value = ParseSettingFloat(text))
        return *value;
    FailKind(configName, text, "a float");
}

float ConfigComponent::GetFloat(const std::string& configName, float defaultValue) const {
    const std::string* text = m_Configs.Find(configName);
    if (!text)
        return defaultValue;
    return ParseSettingFloat(*text).value_or(defaultValue);
}

std::string ConfigComponent::GetString(const std::string& configName) const {
    return m_Configs.At(configName);
}

// The default is used only when the name is missing; an entry stored as empty text is returned as
// it is.
std::string ConfigComponent::GetString(const std::string& configName, const std::string& defaultValue) const {
    const std::string* text = m_Configs.Find(configName);
    return text ? *text : defaultValue;
}

} // namespace engine::appfw
