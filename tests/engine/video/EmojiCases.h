/*
 * Holds a table of emoji strings, from a single code point to a sequence of seven, and a function
 * that names the cases for parameterised tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace video_test {

// Emoji sequences of each kind that draw as one picture.
struct EmojiCase {
    const char* Name;
    const char* Text;
};

inline const EmojiCase emojiCases[] = {
    {"Face", "\U0001F600"},
    {"HeartWithSelector16", "\u2764\uFE0F"},
    {"SkinTone", "\U0001F44D\U0001F3FD"},
    {"Family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
    {"Flag", "\U0001F1EF\U0001F1F5"},
    {"Keycap", "1\uFE0F\u20E3"},
    {"TagFlag", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
};

// GoogleTest needs these names to be unique and made of ASCII letters, digits or underscores.
inline std::string EmojiCaseName(const ::testing::TestParamInfo<EmojiCase>& info) {
    return info.param.Name;
}

} // namespace video_test
