#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::testing {

// A case name GoogleTest accepts, made from any text: each run of characters other than ASCII letters and digits
// becomes one '_'. Empty text reads "Empty".
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!keep) {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "Empty" : name;
}

// The same, numbered with the case's index, for texts that may fold to the same name.
inline std::string CaseName(std::string_view text, std::size_t index) {
    return std::to_string(index) + "_" + CaseName(text);
}

// A name generator for cases that carry their own name in a field `name`.
struct NameField {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

} // namespace engine::testing
