#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/base/OrderedMap.h"

#include <string>

namespace engine::appfw {

// The framework's own configuration: named values kept as text and read typed, filled from a config table.
//
// Table text: one entry per line, "name=value"; spaces around the name and the value are trimmed; empty lines
// and lines starting with '#' are skipped. Bools read "true"/"false" (any case) or an integer (non-zero is
// true); numbers in the invariant culture.
class ConfigComponent : public FrameworkComponent {
public:
    // Adds the table's entries. A line without '=', an empty name or a name already present logs an error and
    // fails the parse; entries before it stay.
    bool ParseData(const std::string& configString);

    bool HasConfig(const std::string& configName) const { return m_Configs.ContainsKey(configName); }
    // False (nothing changed) when the name is empty or already present.
    bool AddConfig(const std::string& configName, const std::string& value);
    bool RemoveConfig(const std::string& configName) { return m_Configs.Remove(configName); }
    void RemoveAllConfigs() { m_Configs.Clear(); }
    int Count() const { return static_cast<int>(m_Configs.Count()); }

    // Without a default, an absent name throws KeyNotFoundException and a text of another kind FormatException.
    // With a default, both answer the default.
    bool GetBool(const std::string& configName) const;
    bool GetBool(const std::string& configName, bool defaultValue) const;
    int GetInt(const std::string& configName) const;
    int GetInt(const std::string& configName, int defaultValue) const;
    float GetFloat(const std::string& configName) const;
    float GetFloat(const std::string& configName, float defaultValue) const;
    std::string GetString(const std::string& configName) const;
    std::string GetString(const std::string& configName, const std::string& defaultValue) const;

    void Shutdown() override { RemoveAllConfigs(); }

private:
    OrderedMap<std::string, std::string> m_Configs;
};

} // namespace engine::appfw
