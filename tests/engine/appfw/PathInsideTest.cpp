/*
 * Joins a relative name onto a base folder and refuses names that could lead out of it, answering
 * an empty optional. A table of cases drives one test, in which an empty expected path means
 * refusal.
 */
#include "engine/appfw/PathInside.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::appfw::PathInside;

struct PathCase {
    std::string name;
    std::string relative;
    // Empty: refused.
    std::string expected;
};

class PathInsideTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathInsideTest, KeepsNamesBelowTheFolder) {
    const PathCase& item = GetParam();
    const auto path = PathInside("/data/Resources", std::string_view(item.relative.data(), item.relative.size()));
    if (item.expected.empty()) {
        // The message after << is evaluated when the check fails, which is when path holds a
        // value, so the dereference is valid there.
        EXPECT_FALSE(path.has_value()) << path->string();
    } else {
        ASSERT_TRUE(path.has_value());
        // The generic form uses forward slashes on each platform, so one expected text fits all.
        EXPECT_EQ(path->generic_string(), item.expected);
    }
}

// Two dots are refused as a whole segment but allowed within a name such as a..b. The case with a
// nul passes length 3, since a plain literal would end at "a".
INSTANTIATE_TEST_SUITE_P(
    Names, PathInsideTest,
    ::testing::Values(PathCase{"plain file", "a.png", "/data/Resources/a.png"},
                      PathCase{"nested folders", "ui/home/a.png", "/data/Resources/ui/home/a.png"},
                      PathCase{"backslashes become slashes", "ui\\a.png", "/data/Resources/ui/a.png"},
                      PathCase{"dots inside a name", "a..b/c...png", "/data/Resources/a..b/c...png"},
                      PathCase{"empty", "", ""}, PathCase{"parent only", "..", ""},
                      PathCase{"parent first", "../settings.dat", ""}, PathCase{"parent inside", "ui/../../x", ""},
                      PathCase{"parent last", "ui/..", ""}, PathCase{"parent with backslash", "ui\\..\\..\\x", ""},
                      PathCase{"absolute", "/etc/passwd", ""}, PathCase{"absolute backslash", "\\share\\x", ""},
                      PathCase{"drive", "C:x", ""}, PathCase{"nul inside", std::string("a\0b", 3), ""}),
    engine::testing::NameField());

} // namespace
