#include "framework/core/VexaStringExt.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(VexaStringExt, IsNullOrEmptyForEveryTextForm) {
    EXPECT_TRUE(VexaStringExt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(VexaStringExt::IsNullOrEmpty(""));
    EXPECT_TRUE(VexaStringExt::IsNullOrEmpty(std::string()));
    EXPECT_TRUE(VexaStringExt::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(VexaStringExt::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_TRUE(VexaStringExt::IsNullOrEmpty(std::string_view()));
    EXPECT_FALSE(VexaStringExt::IsNullOrEmpty(" "));
    EXPECT_FALSE(VexaStringExt::IsNullOrEmpty(std::string("a")));
    EXPECT_FALSE(VexaStringExt::IsNullOrEmpty(std::optional<std::string>("a")));
}

TEST(VexaStringExt, ToArrayConvertsPiecesByTheTargetType) {
    EXPECT_EQ(VexaStringExt::ToArray<int>("1,-2, 3 ", ','), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(VexaStringExt::ToArray<int64_t>("5000000000", ','), (std::vector<int64_t>{5000000000}));
    EXPECT_EQ(VexaStringExt::ToArray<bool>(" true ;False", ';'), (std::vector<bool>{true, false}));
    EXPECT_EQ(VexaStringExt::ToArray<std::string>("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(VexaStringExt::ToArray<std::string>("a→b→", U'→'), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(VexaStringExt::ToArray<double>("1e3|2.5", '|'), (std::vector<double>{1000, 2.5}));
    EXPECT_THROW(VexaStringExt::ToArray<int>("5000000000", ','), engine::OverflowException);
    EXPECT_THROW(VexaStringExt::ToArray<int16_t>("40000", ','), engine::OverflowException);
    EXPECT_THROW(VexaStringExt::ToArray<bool>("1", ','), engine::FormatException);
    EXPECT_THROW(VexaStringExt::ToArray<int>("", ','), engine::FormatException);
}

TEST(VexaStringExt, ToArrayUsesTheCurrentCulture) {
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaStringExt::ToArray<double>("1,5;1.000", ';'), (std::vector<double>{1.5, 1000}));
    EXPECT_THROW(VexaStringExt::ToArray<double>("1,5,5;2", ';'), engine::FormatException);
}

TEST(VexaStringExt, ToDictionaryNumbersPiecesFromOne) {
    const engine::OrderedMap<int, int32_t> positions = VexaStringExt::ToDictionary<int>("30,10,20", ',');
    EXPECT_EQ(positions.Keys(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(positions.At(20), 3);
    EXPECT_THROW(VexaStringExt::ToDictionary<std::string>("x,,", ','), engine::ArgumentException);
}

struct ReplaceCase {
    std::string actual;
    std::string expected;
};

TEST(VexaStringExt, EscapeAndWhiteSpaceEdits) {
    const std::vector<ReplaceCase> cases = {
        {VexaStringExt::ToWrap(R"(a\nb\\n)"), "a\nb\\\n"},
        {VexaStringExt::ToWrap("a\nb"), "a\nb"},
        {VexaStringExt::ToBlank(R"(x\u3000y\u3001)"), "x\u3000y\\u3001"},
        {VexaStringExt::RemoveWhitespace(" a\tb\r\nc\u00A0d\u3000e\u2028"), "abcde"},
        {VexaStringExt::RemoveWhitespace("é ü"), "éü"},
        {VexaStringExt::RemoveWhitespace(""), ""},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(VexaStringExt, AllIndexOfCountsUtf16Units) {
    EXPECT_EQ(VexaStringExt::AllIndexOf("a,b,,c", ','), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(VexaStringExt::AllIndexOf("é,😀,", ','), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(VexaStringExt::AllIndexOf("x😀😀", U'😀'), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(VexaStringExt::AllIndexOf("abc", 'z').empty());
}

} // namespace
