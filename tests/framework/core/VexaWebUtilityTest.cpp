/*
 * Checks percent-encoding in both directions: the first test also decodes each escaped text back
 * to its source, and the second decodes input that is malformed or written differently from
 * EscapeString's output.
 */
#include "framework/core/VexaWebUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(VexaWebUtility, EscapeStringKeepsOnlyUnreservedCharacters) {
    const std::vector<EscapeCase> cases = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b&c=d/e?f", "a%20b%26c%3Dd%2Fe%3Ff"},
        {"é", "%C3%A9"},
        {"玩", "%E7%8E%A9"},
        {"😀", "%F0%9F%98%80"},
        {"100%", "100%25"},
        {"", ""},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VexaWebUtility::EscapeString(c.text), c.escaped);
        EXPECT_EQ(VexaWebUtility::UnescapeString(c.escaped), c.text);
    }
}

TEST(VexaWebUtility, UnescapeLeavesMalformedEscapesAlone) {
    // Here escaped holds the expected decoded text. Bytes that do not form valid UTF-8 keep their
    // escapes while valid neighbours are decoded, as in "%C3(", and a plus sign does not become a
    // space.
    const std::vector<EscapeCase> cases = {
        {"%", "%"},           {"%4", "%4"},       {"%zz", "%zz"},
        {"a+b", "a+b"},       {"%c3%a9", "é"},    {"%C3", "%C3"},
        {"%C3%28", "%C3("},   {"%FF%41", "%FFA"}, {"%ED%A0%80", "%ED%A0%80"},
        {"x%41%42y", "xABy"},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VexaWebUtility::UnescapeString(c.text), c.escaped);
    }
}

} // namespace
