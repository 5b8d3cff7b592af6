/*
 * Pins how loosely typed values, mostly JSON, become numbers, texts, booleans, containers and
 * engine vectors. The scalar conversions run from tables whose rows hold an input and either the
 * expected value or the expected kind of failure, often together with the culture to run in. A
 * default stands in for null only; a value of the wrong kind fails, or gives a null pointer in the
 * container casts. The last part covers merging one JSON value into another in place.
 */
#include "framework/core/VexaObjectConvert.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::json::Json;

// The outcome a table row expects: No means the conversion succeeds, the others name the exception
// it must throw.
enum class Fails { No, Format, Overflow, InvalidCast };

// Maps the expected failure to an exception type and checks that the call throws it. With
// Fails::No the call simply runs, so an exception from it would escape and fail the test.
template <class F> void ExpectFailure(Fails fails, F&& call) {
    switch (fails) {
    case Fails::Format:
        EXPECT_THROW(call(), engine::FormatException);
        break;
    case Fails::Overflow:
        EXPECT_THROW(call(), engine::OverflowException);
        break;
    case Fails::InvalidCast:
        EXPECT_THROW(call(), engine::InvalidCastException);
        break;
    case Fails::No:
        call();
        break;
    }
}

// Used for both integer widths, so the expected value is held in 64 bits. It is ignored in rows
// that expect a failure.
struct IntCase {
    const char* culture;
    Json input;
    int64_t expected;
    Fails fails;
};

TEST(VexaObjectConvert, ToIntConvertsEveryKindOrFailsWithTheConversionError) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the same holds below zero.
    // The range is checked after rounding, so 2147483647.6 becomes 2147483648, one above the int
    // maximum, and overflows. Texts are stricter than numbers: blanks around them and a sign are
    // accepted, but a fraction or a group separator is a format error, while a well-formed text
    // that is too large is an overflow.
    const std::vector<IntCase> cases = {
        {"", nullptr, 7, Fails::No},
        {"", 3, 3, Fails::No},
        {"", -3, -3, Fails::No},
        {"", 2.5, 2, Fails::No},
        {"", 3.5, 4, Fails::No},
        {"", -2.5, -2, Fails::No},
        {"", -3.5, -4, Fails::No},
        {"", 2.4999, 2, Fails::No},
        {"", true, 1, Fails::No},
        {"", false, 0, Fails::No},
        {"", "12", 12, Fails::No},
        {"", " -12 ", -12, Fails::No},
        {"", "+5", 5, Fails::No},
        {"de-DE", "-12", -12, Fails::No},
        {"", "12.5", 0, Fails::Format},
        {"", "x", 0, Fails::Format},
        {"", "", 0, Fails::Format},
        {"", "1,000", 0, Fails::Format},
        {"", 3000000000LL, 0, Fails::Overflow},
        {"", -3000000000LL, 0, Fails::Overflow},
        {"", 18446744073709551615ULL, 0, Fails::Overflow},
        {"", 2147483647.6, 0, Fails::Overflow},
        {"", std::numeric_limits<double>::quiet_NaN(), 0, Fails::Overflow},
        {"", "99999999999", 0, Fails::Overflow},
        {"", Json::array({1}), 0, Fails::InvalidCast},
        {"", Json::object(), 0, Fails::InvalidCast},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.input.dump() + " in '" + c.culture + "'");
        // Set anew for each row, so the outcome of a row does not depend on the one before it.
        engine::CultureScope culture(c.culture);
        // The default is 7 in every row, but only the null row may return it; a conversion that
        // fell back to the default instead of throwing would be caught by the failing rows.
        if (c.fails == Fails::No)
            EXPECT_EQ(VexaObjectConvert::toInt(c.input, 7), c.expected);
        else
            ExpectFailure(c.fails, [&] { VexaObjectConvert::toInt(c.input, 7); });
    }
}

TEST(VexaObjectConvert, ToLongUsesTheSixtyFourBitRange) {
    // 3000000000 overflows an int but passes here. The limits are those of a signed 64-bit value:
    // the text 9223372036854775807 is the last one accepted, the next one overflows, and so does
    // 9.3e18. An exponent in a text, as in 1e3, is a format error even though its value is whole.
    const std::vector<IntCase> cases = {
        {"", nullptr, 9, Fails::No},
        {"", 3000000000LL, 3000000000LL, Fails::No},
        {"", "9223372036854775807", std::numeric_limits<int64_t>::max(), Fails::No},
        {"", 4.5, 4, Fails::No},
        {"", 18446744073709551615ULL, 0, Fails::Overflow},
        {"", 9.3e18, 0, Fails::Overflow},
        {"", "9223372036854775808", 0, Fails::Overflow},
        {"", "1e3", 0, Fails::Format},
        {"", Json::array(), 0, Fails::InvalidCast},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.input.dump());
        if (c.fails == Fails::No)
            EXPECT_EQ(VexaObjectConvert::toLong(c.input, 9), c.expected);
        else
            ExpectFailure(c.fails, [&] { VexaObjectConvert::toLong(c.input, 9); });
    }
}

// The counterpart of IntCase for floating-point results, with the same rule that the expected
// value counts only when no failure is expected.
struct RealCase {
    const char* culture;
    Json input;
    double expected;
    Fails fails;
};

TEST(VexaObjectConvert, ToDoubleReadsTextsInTheCurrentCulture) {
    // The culture matters for texts only: under de-DE the number 1.5 stays 1.5 while the text
    // "1.5" reads as 15. Unlike the integer conversions, this one accepts exponents and group
    // separators in texts, so "1,234.5" is 1234.5; a second decimal point is still a format error.
    const std::vector<RealCase> cases = {
        {"", nullptr, 0.25, Fails::No},
        {"", 3, 3, Fails::No},
        {"", 1.5, 1.5, Fails::No},
        {"", true, 1, Fails::No},
        {"", "1.5", 1.5, Fails::No},
        {"", " -1.5e3 ", -1500, Fails::No},
        {"", "1,234.5", 1234.5, Fails::No},
        {"de-DE", "1,5", 1.5, Fails::No},
        {"de-DE", "1.234,5", 1234.5, Fails::No},
        // The point is the group separator there.
        {"de-DE", "1.5", 15, Fails::No},
        {"de-DE", 1.5, 1.5, Fails::No},
        {"", "1,5.0.1", 0, Fails::Format},
        {"", "abc", 0, Fails::Format},
        {"", Json::object({{"a", 1}}), 0, Fails::InvalidCast},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.input.dump() + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        if (c.fails == Fails::No)
            EXPECT_DOUBLE_EQ(VexaObjectConvert::toDouble(c.input, 0.25), c.expected);
        else
            ExpectFailure(c.fails, [&] { VexaObjectConvert::toDouble(c.input, 0.25); });
    }
}

TEST(VexaObjectConvert, ToFloatNarrowsTheDoubleReading) {
    EXPECT_EQ(VexaObjectConvert::toFloat("0.1"), 0.1f);
    EXPECT_EQ(VexaObjectConvert::toFloat(nullptr, 2.5f), 2.5f);
    // Far above the largest float, about 3.4e38, so narrowing gives infinity; no overflow error is
    // raised as it is for integers.
    EXPECT_EQ(VexaObjectConvert::toFloat(1e300), std::numeric_limits<float>::infinity());
    // Opened halfway through on purpose of scope: the readings above use the point as decimal
    // sign, the one below uses the comma.
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaObjectConvert::toFloat("2,5"), 2.5f);
    EXPECT_THROW(VexaObjectConvert::toFloat("x"), engine::FormatException);
}

// Carries its own default. In the rows that convert a real value the default is the opposite of
// the expected result, so returning it by mistake would show.
struct BoolCase {
    Json input;
    bool defaultValue;
    bool expected;
    Fails fails;
};

TEST(VexaObjectConvert, ToBoolReadsBooleansNumbersAndTheirTexts) {
    // A number is true when it is not zero, without rounding, so 0.5 is true and -0.0 is false. A
    // text must spell true or false, in any case and with blanks, tabs or line ends around it. The
    // text "1" is therefore a format error although the number 2 converts.
    const std::vector<BoolCase> cases = {
        {nullptr, true, true, Fails::No},     {nullptr, false, false, Fails::No},
        {true, false, true, Fails::No},       {0, true, false, Fails::No},
        {2, false, true, Fails::No},          {-0.0, true, false, Fails::No},
        {0.5, false, true, Fails::No},        {" true ", false, true, Fails::No},
        {"FALSE", true, false, Fails::No},    {"\tTrue\n", false, true, Fails::No},
        {"yes", false, false, Fails::Format}, {"1", false, false, Fails::Format},
        {"", false, false, Fails::Format},    {Json::array(), false, false, Fails::InvalidCast},
    };
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.input.dump());
        if (c.fails == Fails::No)
            EXPECT_EQ(VexaObjectConvert::toBool(c.input, c.defaultValue), c.expected);
        else
            ExpectFailure(c.fails, [&] { VexaObjectConvert::toBool(c.input, c.defaultValue); });
    }
}

// The expected text is optional because null without a default gives no text at all, which differs
// from an empty one.
struct TextCase {
    const char* culture;
    Json input;
    std::optional<std::string> expected;
};

TEST(VexaObjectConvert, ToStringWritesValuesInTheCurrentCulture) {
    // Doubles are written with up to 15 significant digits, so 123456789012345678.0 ends in
    // 346E+17 after rounding. Under de-DE the decimal sign becomes a comma, but no group
    // separators are added, as 1234567 shows. Texts pass through with their blanks, booleans are
    // capitalised, and a list becomes compact JSON.
    const std::vector<TextCase> cases = {
        {"", nullptr, std::nullopt},
        {"", "abc", "abc"},
        {"", " a ", " a "},
        {"", true, "True"},
        {"", false, "False"},
        {"", 12, "12"},
        {"", -3, "-3"},
        {"", 1.5, "1.5"},
        {"", 0.1, "0.1"},
        {"", 1e20, "1E+20"},
        {"", 123456789012345678.0, "1.23456789012346E+17"},
        {"de-DE", 1.5, "1,5"},
        {"de-DE", 1234567, "1234567"},
        {"", Json::array({1, "a"}), R"([1,"a"])"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input.dump() + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        EXPECT_EQ(VexaObjectConvert::toString(c.input), c.expected);
    }
    EXPECT_EQ(VexaObjectConvert::toString(Json(), "none"), "none");
}

TEST(VexaObjectConvert, TypedToStringKeepsTheValuesOwnText) {
    // A float keeps its 7 significant digits; through a JSON value it would be widened to a double first.
    EXPECT_EQ(VexaObjectConvert::toString(1.1f), "1.1");
    // The nearest float to 1.1 is about 1.1000000238418579; widened to a double and cut to 15
    // digits it shows its error, which the direct float overload hides.
    EXPECT_EQ(VexaObjectConvert::toString(Json(1.1f)), "1.10000002384186");
    EXPECT_EQ(VexaObjectConvert::toString(42), "42");
    EXPECT_EQ(VexaObjectConvert::toString(true), "True");
    EXPECT_EQ(VexaObjectConvert::toString(std::string("t")), "t");
    // The cast gives the null a pointer type, so this exercises a missing C string rather than a
    // null JSON value.
    EXPECT_EQ(VexaObjectConvert::toString(static_cast<const char*>(nullptr), "d"), "d");
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaObjectConvert::toString(2.5), "2,5");
}

// Compares addresses, not contents. There are three answers: the given container if its kind
// matches, null if it holds another kind, even when a default is passed, and the default if the
// value or the pointer itself is null.
TEST(VexaObjectConvert, ContainerCastsAnswerTheSameContainerOrNull) {
    Json list = Json::array({1, 2});
    Json dictionary = Json::object({{"a", "x"}});
    Json text = "s";
    // A default-built value is JSON null, so its address is a valid pointer to a null value,
    // unlike the null pointer passed further down.
    Json null;
    Json otherList = Json::array();
    Json otherDictionary = Json::object();

    EXPECT_EQ(VexaObjectConvert::toList(&list, &otherList), &list);
    EXPECT_EQ(VexaObjectConvert::toList(&text, &otherList), nullptr);
    EXPECT_EQ(VexaObjectConvert::toList(&dictionary, &otherList), nullptr);
    EXPECT_EQ(VexaObjectConvert::toList(&null, &otherList), &otherList);
    EXPECT_EQ(VexaObjectConvert::toList(static_cast<Json*>(nullptr), &otherList), &otherList);
    EXPECT_EQ(VexaObjectConvert::toDictionary(&dictionary, &otherDictionary), &dictionary);
    EXPECT_EQ(VexaObjectConvert::toDictionary(&list, &otherDictionary), nullptr);
    EXPECT_EQ(VexaObjectConvert::toDictionary(&null, &otherDictionary), &otherDictionary);

    // The answer is the caller's container: writing through it changes the original.
    VexaObjectConvert::toList(&list)->push_back(3);
    EXPECT_EQ(list.size(), 3u);
}

// The typed casts convert nothing: they return the address of the whole container if every element
// fits the asked type, and null as soon as one does not.
TEST(VexaObjectConvert, TypedContainerCastsCheckEveryElement) {
    const Json ints = Json::array({1, 2, 3});
    const Json mixed = Json::array({1, "a"});
    const Json big = Json::array({5000000000LL});
    const Json texts = Json::object({{"a", "x"}, {"b", "y"}});
    const Json optionalTexts = Json::array({"x", nullptr});

    EXPECT_EQ(VexaObjectConvert::toList<int>(&ints), &ints);
    // Whole numbers count as doubles, so the list is accepted although it stores integers.
    EXPECT_EQ(VexaObjectConvert::toList<double>(&ints), &ints);
    EXPECT_EQ(VexaObjectConvert::toList<int>(&mixed), nullptr);
    // 5000000000 is above the 32-bit maximum of 2147483647; the element check looks at the range
    // as well as the kind, and the same list passes as int64_t.
    EXPECT_EQ(VexaObjectConvert::toList<int>(&big), nullptr);
    EXPECT_EQ(VexaObjectConvert::toList<int64_t>(&big), &big);
    EXPECT_EQ(VexaObjectConvert::toList<Json>(&mixed), &mixed);
    EXPECT_EQ(VexaObjectConvert::toList<std::string>(&optionalTexts), nullptr);
    // A null element fits only an optional element type; as plain strings the same list is
    // refused.
    EXPECT_EQ(VexaObjectConvert::toList<std::optional<std::string>>(&optionalTexts), &optionalTexts);
    EXPECT_EQ(VexaObjectConvert::toDictionary<std::string>(&texts), &texts);
    EXPECT_EQ(VexaObjectConvert::toDictionary<int>(&texts), nullptr);
    EXPECT_EQ(VexaObjectConvert::toDictionary<std::string>(&ints), nullptr);
}

// A list comes back as it is and any other value becomes the single element of a new list; a
// dictionary counts as one value. Null is not wrapped into a list of one null: it stays null or
// gives the default.
TEST(VexaObjectConvert, ToObjectListWrapsASingleValue) {
    EXPECT_EQ(VexaObjectConvert::toObjectList("a"), Json::array({"a"}));
    EXPECT_EQ(VexaObjectConvert::toObjectList(Json::array({1, 2})), Json::array({1, 2}));
    EXPECT_EQ(VexaObjectConvert::toObjectList(Json::object({{"k", 1}})), Json::array({Json::object({{"k", 1}})}));
    EXPECT_TRUE(VexaObjectConvert::toObjectList(nullptr).is_null());
    EXPECT_EQ(VexaObjectConvert::toObjectList(nullptr, Json::array()), Json::array());
}

// JSON input can only give the default, for null, or fail. A std::any must hold exactly the asked
// engine type.
TEST(VexaObjectConvert, VectorsComeOnlyFromEngineValues) {
    const engine::Vector2 fallback{1, 2};
    EXPECT_EQ(VexaObjectConvert::toVector2(Json(), fallback), fallback);
    // JSON carries no vectors: lists and texts are not converted.
    EXPECT_THROW(VexaObjectConvert::toVector2(Json::array({1, 2})), engine::InvalidCastException);
    EXPECT_THROW(VexaObjectConvert::toVector3(Json("1,2,3")), engine::InvalidCastException);
    EXPECT_THROW(VexaObjectConvert::toRect(Json(0)), engine::InvalidCastException);

    EXPECT_EQ(VexaObjectConvert::toVector2(std::any(engine::Vector2{3, 4})), (engine::Vector2{3, 4}));
    EXPECT_EQ(VexaObjectConvert::toVector3(std::any(engine::Vector3{1, 2, 3})), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(VexaObjectConvert::toVector4(std::any(engine::Vector4{1, 2, 3, 4})), (engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(VexaObjectConvert::toRect(std::any(engine::Rect{0, 0, 5, 6})), (engine::Rect{0, 0, 5, 6}));
    EXPECT_EQ(VexaObjectConvert::toVector2(std::any(), fallback), fallback);
    // The any is not empty here, but the JSON value inside it is null, and that also selects the
    // default.
    EXPECT_EQ(VexaObjectConvert::toVector2(std::any(Json()), fallback), fallback);
    // A larger vector is not cut down to its first two components.
    EXPECT_THROW(VexaObjectConvert::toVector2(std::any(engine::Vector3{1, 2, 3})), engine::InvalidCastException);
    EXPECT_THROW(VexaObjectConvert::toRect(std::any(5)), engine::InvalidCastException);
}

// Null means the absence of a value: zero and the empty text are values. For a std::any both an
// empty one and one that holds nullptr count as null.
TEST(VexaObjectConvert, IsNullSeesNullValuesAndDestroyedObjects) {
    EXPECT_TRUE(VexaObjectConvert::isNull(Json()));
    EXPECT_FALSE(VexaObjectConvert::isNull(Json(0)));
    EXPECT_FALSE(VexaObjectConvert::isNull(Json("")));
    EXPECT_TRUE(VexaObjectConvert::isNull(std::any()));
    EXPECT_TRUE(VexaObjectConvert::isNull(std::any(nullptr)));
    EXPECT_FALSE(VexaObjectConvert::isNull(std::any(0)));
    EXPECT_TRUE(VexaObjectConvert::isNull(std::shared_ptr<int>()));
    EXPECT_TRUE(VexaObjectConvert::isNull(nullptr));

    auto object = std::make_shared<int>(1);
    std::weak_ptr<int> handle = object;
    EXPECT_FALSE(VexaObjectConvert::isNull(handle));
    EXPECT_FALSE(VexaObjectConvert::isNull(object));
    // Drops the only strong reference, so the weak handle expires and from then on counts as null.
    object.reset();
    EXPECT_TRUE(VexaObjectConvert::isNull(handle));
}

// Holds JSON texts: b is merged into a, and the result must equal expected.
struct MergeCase {
    const char* a;
    const char* b;
    const char* expected;
};

TEST(VexaObjectConvert, ReplaceValueMergesDeeplyAndKeepsContainers) {
    // Dictionaries merge by key and lists by position. In the third row null keeps the 1, 2 fills
    // the null, the dictionaries at index 2 merge, and 4 is appended. A null beyond the end is
    // skipped, so [] with [null,5] gives [5], not [null,5]. A container is never replaced by a
    // value of another kind, at the top or nested, but a plain value or null at the top is
    // replaced by whatever comes, even by null.
    const std::vector<MergeCase> cases = {
        {R"({"x":1,"y":{"p":1}})", R"({"y":{"q":2},"z":3})", R"({"x":1,"y":{"p":1,"q":2},"z":3})"},
        {R"([])", R"([null,5])", R"([5])"},
        {R"([1,null,{"a":1}])", R"([null,2,{"b":2},4])", R"([1,2,{"a":1,"b":2},4])"},
        {R"({"a":1})", R"([1])", R"({"a":1})"},
        {R"({"a":1})", R"(null)", R"({"a":1})"},
        {R"([1])", R"({"a":1})", R"([1])"},
        {R"({"a":[1,2]})", R"({"a":"s"})", R"({"a":[1,2]})"},
        {R"(7)", R"("s")", R"("s")"},
        {R"(null)", R"([1])", R"([1])"},
        {R"(7)", R"(null)", R"(null)"},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " <- " + c.b);
        Json a = Json::parse(c.a);
        VexaObjectConvert::replaceValue(a, Json::parse(c.b));
        // Both sides go through the same writer, so the spacing of the table texts does not
        // matter.
        EXPECT_EQ(a.dump(), Json::parse(c.expected).dump());
    }
}

TEST(VexaObjectConvert, ReplaceValueAcceptsAPartOfItself) {
    Json a = Json::parse(R"({"list":[1],"more":[null,2]})");
    // Source and target sit in the same tree. The null at index 0 keeps the 1 and the 2 is
    // appended, while the source list must come out unchanged.
    VexaObjectConvert::replaceValue(a["list"], a["more"]);
    EXPECT_EQ(a.dump(), R"({"list":[1,2],"more":[null,2]})");
}

TEST(VexaObjectConvert, ReplaceValueOfTypedValuesAssigns) {
    int a = 1;
    // With plain C++ types there is nothing to merge, so the second value simply takes the place
    // of the first.
    VexaObjectConvert::replaceValue(a, 5);
    EXPECT_EQ(a, 5);
    std::string x = "x", y = "y";
    VexaObjectConvert::Swap(x, y);
    EXPECT_EQ(x, "y");
    EXPECT_EQ(y, "x");
}

} // namespace
