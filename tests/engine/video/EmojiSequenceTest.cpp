/*
 * Checks how many code points at the start of a UTF-32 text form one emoji, with 0 when the text
 * does not begin with one. Each row of the table pairs a text with its expected length, and one
 * parameterised test runs them all.
 */
#include "engine/video/EmojiSequence.h"

#include <gtest/gtest.h>

#include <string>

using engine::video::EmojiSequenceLength;

namespace {

struct SequenceCase {
    const char* Name;
    std::u32string Text;
    // Counted in code points, not in bytes or UTF-16 units.
    std::size_t Length;
};

class EmojiSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(EmojiSequence, TakesWhatJoinsIntoOnePicture) {
    EXPECT_EQ(EmojiSequenceLength(GetParam().Text), GetParam().Length);
}

// What follows the sequence is not counted: of three regional indicators only the first pair is
// taken, giving 2, and a joiner with no emoji after it is left out, giving 1.
const SequenceCase sequenceCases[] = {
    {"Single", U"\U0001F600x", 1},
    {"TextByDefault", U"\u2764", 0},
    {"TextByDefaultWithSelector16", U"\u2764\uFE0F", 2},
    {"EmojiWithSelector15", U"\U0001F600\uFE0E", 0},
    {"Copyright", U"\u00A9", 0},
    {"SkinTone", U"\U0001F44D\U0001F3FDx", 2},
    {"TextBaseWithSkinTone", U"\u261D\U0001F3FD", 2},
    {"LoneSkinTone", U"\U0001F3FD", 1},
    {"Family", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 5},
    {"JoinedAfterSelector", U"\u2764\uFE0F\u200D\U0001F525", 4},
    {"TrailingJoiner", U"\U0001F600\u200D", 1},
    {"JoinerBeforeText", U"\U0001F600\u200Dx", 1},
    {"Flag", U"\U0001F1EF\U0001F1F5\U0001F1EF", 2},
    {"LoneRegionalIndicator", U"\U0001F1EF", 1},
    {"Keycap", U"1\uFE0F\u20E3", 3},
    {"KeycapWithoutSelector", U"#\u20E3", 2},
    {"Digits", U"12", 0},
    {"TagFlag", U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", 7},
    {"Letter", U"a\U0001F600", 0},
    {"Empty", U"", 0},
};

INSTANTIATE_TEST_SUITE_P(Sequences, EmojiSequence, ::testing::ValuesIn(sequenceCases),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.Name); });

} // namespace
