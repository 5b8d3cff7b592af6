#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Equality that folds only the ASCII letters A-Z, for keywords such as "true" whose match must not follow any
// culture's casing rules.
inline bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace engine
