#pragma once

#include "tools/ContentCheck.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Table texts by table name, as a content check test hands them to the check.
using TableTexts = std::map<std::string, std::string, std::less<>>;

inline std::vector<ContentCheck::Fault> CheckTexts(const TableTexts& tables) {
    return ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        const auto it = tables.find(name);
        return it == tables.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

inline std::string Describe(const std::vector<ContentCheck::Fault>& faults) {
    std::string text;
    for (const auto& fault : faults)
        text += fault.ToString() + "\n";
    return text;
}

// A fault of the table, line and column whose message holds the text.
inline bool HasFault(const std::vector<ContentCheck::Fault>& faults, const std::string& table, int line,
                     const std::string& column, const std::string& message) {
    for (const auto& fault : faults) {
        if (fault.Table == table && fault.Line == line && fault.Column == column &&
            fault.Message.find(message) != std::string::npos)
            return true;
    }
    return false;
}
