/*
 * Compares the shared Parse and TryParse with the JSON library's own parser, used here as the
 * reference, and checks IntInRange. Good texts must give the same dump from both parsers; bad
 * texts must give the same reason, which TryParse hands out through a pointer and Parse throws
 * after a fixed prefix. The cases sit in tables whose rows carry a name, and that name labels the
 * test in listings. Generated objects with many keys exercise large inputs along with the small
 * ones.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using engine::json::Json;

// ManyKeys(2) gives {"k0":0,"k1":1}. The tail is put in just before the closing brace and must
// bring its own leading comma; rows use it to repeat earlier keys, nest an object or break the
// text.
std::string ManyKeys(int count, const std::string& tail = "") {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + tail + "}";
}

// Case tables print their names in listings and failures.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// GoogleTest finds this overload through the namespace of the case types. The constraint keeps it
// to types with a name member, so other values are printed as usual.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest requires suffixes that are unique within a suite and made of letters, digits or
// underscores, so row names must follow that too.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

struct TextCase {
    const char* name;
    std::string text;
};

class JsonParseSameValueTest : public ::testing::TestWithParam<TextCase> {};

// The shared parse must answer exactly what the library's own parser answers, key order and repeated keys
// included, for small objects (scanned) and large ones (indexed).
TEST_P(JsonParseSameValueTest, GivesTheLibrarysValueInTheSameOrder) {
    const std::string& text = GetParam().text;
    const Json expected = Json::parse(text);
    const Json parsed = engine::json::Parse(text);
    // Comparing dumped text makes key order part of the result.
    EXPECT_EQ(engine::json::Dump(parsed), engine::json::Dump(expected));
    // The reason pointer is optional and left out here; success is seen from the returned optional
    // alone.
    const auto tried = engine::json::TryParse(text);
    ASSERT_TRUE(tried.has_value());
    EXPECT_EQ(engine::json::Dump(*tried), engine::json::Dump(expected));
}

// A repeated key keeps its first place and takes its last value: {"a":1,"b":2,"a":{"deep":[3]}}
// dumps with "a" first, holding the object. In RepeatAtTheIndexThreshold, k0 to k14 are followed
// by a repeat of k3, then by k15 as the sixteenth distinct key, then by its repeat, so repeats
// fall on both sides of that point.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonParseSameValueTest,
    ::testing::Values(TextCase{"Scalar", "  -12.5e3 "}, TextCase{"Text", R"("a\"b\u00e9")"},
                      TextCase{"EmptyContainers", R"({"o":{},"a":[],"n":null})"},
                      TextCase{"Nested",
                               R"({"b":{"y":[1,{"z":true}],"x":false},"a":[[],[{}]],"u":18446744073709551615})"},
                      TextCase{"RepeatedKeyKeepsFirstPlaceAndLastValue", R"({"a":1,"b":2,"a":{"deep":[3]}})"},
                      TextCase{"RepeatedKeyReplacesAContainer", R"({"a":{"x":[1,2]},"b":0,"a":"flat"})"},
                      TextCase{"ManyKeys", ManyKeys(5000)},
                      TextCase{"ManyKeysRepeatingTheFirstAndTheLast", ManyKeys(100, R"(,"k0":"first","k99":"last")")},
                      TextCase{"RepeatAtTheIndexThreshold", ManyKeys(15, R"(,"k3":"again","k15":1,"k15":2)")},
                      TextCase{"ArrayOfLargeObjects", "[" + ManyKeys(40) + "," + ManyKeys(40, R"(,"k1":[])") + "]"},
                      TextCase{"LargeObjectsNested",
                               R"({"outer":)" + ManyKeys(30, R"(,"inner":)" + ManyKeys(30)) + R"(,"after":1})"}),
    CaseName());

class JsonParseMalformedTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonParseMalformedTest, FailsWithTheLibrarysReason) {
    const std::string& text = GetParam().text;
    std::string libraryReason;
    try {
        const Json parsed = Json::parse(text);
        // Guards the table itself: a row that the library accepts does not belong among the
        // malformed texts.
        FAIL() << "the library parsed " << engine::json::Dump(parsed);
    } catch (const nlohmann::json::parse_error& error) {
        libraryReason = error.what();
        // The library's message starts with a bracketed id such as
        // [json.exception.parse_error.101]. Cutting through the first "] ", two characters long,
        // leaves the reason that the shared parser is expected to give.
        libraryReason.erase(0, libraryReason.find("] ") + 2);
    }
    std::string reason;
    EXPECT_FALSE(engine::json::TryParse(text, &reason).has_value());
    EXPECT_EQ(reason, libraryReason);
    try {
        const Json parsed = engine::json::Parse(text);
        FAIL() << "parsed " << engine::json::Dump(parsed);
    } catch (const engine::json::JsonException& error) {
        // Parse and TryParse must agree on the reason; the thrown message differs just by the
        // prefix.
        EXPECT_EQ(std::string(error.what()), "Malformed JSON text: " + libraryReason);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonParseMalformedTest,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"UnclosedObject", R"({"a":1)"},
                                           TextCase{"MissingValue", R"({"a":})"},
                                           TextCase{"TrailingText", R"({"a":1} x)"},
                                           TextCase{"BrokenInsideALargeObject", ManyKeys(50, R"(,"x":tru)")}),
                         CaseName());

// The exact column is the answer of IntInRange by default, truncated the answer when its second
// argument is true. An empty optional means that the value has no int.
struct IntCase {
    const char* name;
    Json value;
    std::optional<int> exact;
    std::optional<int> truncated;
};

class JsonIntInRangeTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(JsonIntInRangeTest, AnswersOnlyNumbersThatFitAnInt) {
    const IntCase& c = GetParam();
    EXPECT_EQ(engine::json::IntInRange(c.value), c.exact);
    EXPECT_EQ(engine::json::IntInRange(c.value, true), c.truncated);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Range is judged after the fraction is cut: 2147483647.5 becomes the largest int and passes,
// while 2147483648.0 is one too many. Cutting goes towards zero, so -7.9 gives -7. NaN and
// infinity have no int value at all, and the text "3" and a boolean are refused even with
// truncation, since they are not numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonIntInRangeTest,
    ::testing::Values(IntCase{"Integer", Json(-12), -12, -12},
                      IntCase{"Largest", Json::parse("2147483647"), kMax, kMax},
                      IntCase{"Smallest", Json::parse("-2147483648"), kMin, kMin},
                      IntCase{"JustAbove", Json::parse("2147483648"), std::nullopt, std::nullopt},
                      IntCase{"JustBelow", Json::parse("-2147483649"), std::nullopt, std::nullopt},
                      IntCase{"Unsigned", Json::parse("18446744073709551615"), std::nullopt, std::nullopt},
                      IntCase{"RealWithFraction", Json(-7.9), std::nullopt, -7},
                      IntCase{"RealAtTheTop", Json(2147483647.5), std::nullopt, kMax},
                      IntCase{"RealAbove", Json(2147483648.0), std::nullopt, std::nullopt},
                      IntCase{"RealFarBelow", Json(-3e9), std::nullopt, std::nullopt},
                      IntCase{"RealHuge", Json(1e300), std::nullopt, std::nullopt},
                      IntCase{"NaN", Json(std::numeric_limits<double>::quiet_NaN()), std::nullopt, std::nullopt},
                      IntCase{"Infinity", Json(std::numeric_limits<double>::infinity()), std::nullopt, std::nullopt},
                      IntCase{"Text", Json("3"), std::nullopt, std::nullopt},
                      IntCase{"Boolean", Json(true), std::nullopt, std::nullopt},
                      IntCase{"Null", Json(), std::nullopt, std::nullopt}),
    CaseName());

} // namespace
