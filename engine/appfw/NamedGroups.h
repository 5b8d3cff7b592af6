#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// The groups of a manager (entity groups, UI groups) under their names, in the order they were added.
template <class Group> class NamedGroups {
public:
    int Count() const { return static_cast<int>(m_Groups.Count()); }
    bool Has(const std::string& name) const { return m_Groups.ContainsKey(name); }
    // Null for a name no group has.
    std::shared_ptr<Group> Get(const std::string& name) const {
        const std::shared_ptr<Group>* group = m_Groups.Find(name);
        return group ? *group : nullptr;
    }
    std::vector<std::shared_ptr<Group>> All() const { return m_Groups.Values(); }
    // A group may be added under the name: it is not empty and no group has it.
    bool IsFree(const std::string& name) const { return !name.empty() && !Has(name); }
    void Add(const std::string& name, std::shared_ptr<Group> group) { m_Groups.Add(name, std::move(group)); }
    void Clear() { m_Groups.Clear(); }

    auto begin() const { return m_Groups.begin(); }
    auto end() const { return m_Groups.end(); }

private:
    OrderedMap<std::string, std::shared_ptr<Group>> m_Groups;
};

// The groups a manager's configuration lists in the array `groups` (named arrayKey in messages), as settings with
// a Name. An entry that is no object with a non-empty text "Name", one whose other keys `read` refuses, and one
// that repeats an earlier name are logged through `error` and left out. read(entry, setting, where) fills the
// other members of the setting (its Name is set) and answers false, after logging why through `error`, to leave
// the entry out; `where` names the entry ("'<arrayKey>[i]' ('<name>')").
template <class Setting, class Read>
std::vector<Setting> ReadNamedGroupSettings(const engine::json::Json& groups, const std::string& arrayKey,
                                            const std::function<void(const std::string&)>& error, Read read) {
    std::vector<Setting> settings;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const engine::json::Json& entry = groups[i];
        const std::string where = "'" + arrayKey + "[" + std::to_string(i) + "]'";
        auto name = entry.is_object() ? entry.find("Name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            error(where + " is not an object with a text 'Name'; it is left out.");
            continue;
        }
        Setting setting;
        setting.Name = name->get<std::string>();
        if (!read(entry, setting, where + " ('" + setting.Name + "')"))
            continue;
        const bool repeated = std::any_of(settings.begin(), settings.end(),
                                          [&](const Setting& earlier) { return earlier.Name == setting.Name; });
        if (repeated) {
            error(where + " repeats the name '" + setting.Name + "'; it is left out.");
            continue;
        }
        settings.push_back(std::move(setting));
    }
    return settings;
}

} // namespace engine::appfw
