/*
 * Covers typed reads from loosely typed lists, along with helpers that copy, search and merge such
 * lists. Lists are passed by pointer, and for the reads a null list or an index past the end
 * yields an empty value, while a negative index throws. Scalars are converted under the current
 * culture; containers are returned as pointers into the list. Merging differs from the other
 * helpers in that it writes into its first argument.
 */
#include "framework/core/VexaListConvert.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Json;

// Gives the null pointer a list type, which a bare nullptr would not carry into the calls.
const Json* NullList() {
    return nullptr;
}

TEST(VexaListConvert, ReadsPastTheEndOrOfANullListGiveTheEmptyValue) {
    const Json list = Json::array({4, 5});
    EXPECT_EQ(VexaListConvert::intValue(&list, 1), 5);
    EXPECT_EQ(VexaListConvert::intValue(&list, 2), 0);
    EXPECT_EQ(VexaListConvert::intValue(NullList(), 0), 0);
    EXPECT_FALSE(VexaListConvert::boolValue(NullList(), 0));
    EXPECT_EQ(VexaListConvert::floatValue(NullList(), 0), 0.0f);
    EXPECT_EQ(VexaListConvert::stringValue(NullList(), 0), std::nullopt);
    EXPECT_EQ(VexaListConvert::rectValue(NullList(), 0), engine::Rect{});
    EXPECT_EQ(VexaListConvert::vector2Value(NullList(), 0), engine::Vector2{});
    EXPECT_EQ(VexaListConvert::vector3Value(&list, 5), engine::Vector3{});
    EXPECT_EQ(VexaListConvert::vector4Value(&list, 5), engine::Vector4{});
    EXPECT_EQ(VexaListConvert::dictionaryValue(NullList(), 0), nullptr);
    EXPECT_EQ(VexaListConvert::listValue(NullList(), 0), nullptr);
    EXPECT_TRUE(VexaListConvert::objectValue(&list, 2).is_null());
}

// The sign is checked before the length: an empty list has nothing at any index, yet -1 still
// throws where 0 would give the empty value.
TEST(VexaListConvert, ANegativeIndexFailsTheBoundsCheck) {
    const Json list = Json::array({4, 5});
    const Json empty = Json::array();
    EXPECT_THROW(VexaListConvert::intValue(&list, -1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(VexaListConvert::stringValue(&empty, -1), engine::ArgumentOutOfRangeException);
    const std::vector<int> ids{1};
    EXPECT_THROW(VexaListConvert::objectValue(&ids, -1), engine::ArgumentOutOfRangeException);
}

struct ElementCase {
    const char* culture;
    Json element;
    bool boolean;
    int32_t integer;
    float real;
    std::optional<std::string> text;
};

TEST(VexaListConvert, TypedReadsConvertTheElement) {
    const std::vector<ElementCase> cases = {
        {"", nullptr, false, 0, 0, std::nullopt}, {"", 3, true, 3, 3, "3"},
        {"", 2.5, true, 2, 2.5f, "2.5"},          {"", false, false, 0, 0, "False"},
        {"de-DE", 2.5, true, 2, 2.5f, "2,5"},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.element.dump() + " in '" + c.culture + "'");
        // Ends with each pass, so the German case cannot affect the other rows.
        engine::CultureScope culture(c.culture);
        const Json list = Json::array({c.element});
        EXPECT_EQ(VexaListConvert::boolValue(&list, 0), c.boolean);
        EXPECT_EQ(VexaListConvert::intValue(&list, 0), c.integer);
        EXPECT_EQ(VexaListConvert::floatValue(&list, 0), c.real);
        EXPECT_EQ(VexaListConvert::stringValue(&list, 0), c.text);
    }
    // Text is parsed rather than replaced by a default: "x" throws, and "1,5" gives 1.5 because
    // the comma is the decimal sign in the culture set below.
    const Json texts = Json::array({"x", "1,5"});
    EXPECT_THROW(VexaListConvert::intValue(&texts, 0), engine::FormatException);
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaListConvert::floatValue(&texts, 1), 1.5f);
}

// The expected values are addresses of the elements, so the answers are not copies and depend on
// the list staying alive and unchanged in size. A type argument also filters by content: [1,2]
// qualifies as a list of int but gives null for bool. A vector read has no such soft answer and
// throws on an element of another kind.
TEST(VexaListConvert, ContainerReadsAnswerTheStoredContainer) {
    Json list = Json::parse(R"([{"a":1},[1,2],"s"])");
    EXPECT_EQ(VexaListConvert::dictionaryValue(&list, 0), &list[0]);
    EXPECT_EQ(VexaListConvert::dictionaryValue(&list, 1), nullptr);
    EXPECT_EQ(VexaListConvert::dictionaryValue<int>(&list, 0), &list[0]);
    EXPECT_EQ(VexaListConvert::listValue(&list, 1), &list[1]);
    EXPECT_EQ(VexaListConvert::listValue(&list, 2), nullptr);
    EXPECT_EQ(VexaListConvert::listValue<int>(&list, 1), &list[1]);
    EXPECT_EQ(VexaListConvert::listValue<bool>(&list, 1), nullptr);
    EXPECT_THROW(VexaListConvert::vector2Value(&list, 1), engine::InvalidCastException);
}

TEST(VexaListConvert, CopyIsANewListOrNull) {
    const std::vector<int> ids{3, 1, 2};
    std::optional<std::vector<int>> copied = VexaListConvert::copy(&ids);
    ASSERT_TRUE(copied.has_value());
    copied->push_back(4);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(*copied, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_FALSE(VexaListConvert::copy(static_cast<const std::vector<int>*>(nullptr)).has_value());
    const Json json = Json::array({1});
    EXPECT_EQ(VexaListConvert::copy(&json), json);
}

// A list holding a single null is not empty, since elements are counted and not their contents.
TEST(VexaListConvert, IsEmptyForNullOrNoElements) {
    const Json empty = Json::array();
    const Json one = Json::array({nullptr});
    EXPECT_TRUE(VexaListConvert::isEmpty(NullList()));
    EXPECT_TRUE(VexaListConvert::isEmpty(&empty));
    EXPECT_FALSE(VexaListConvert::isEmpty(&one));
}

struct IndexCase {
    const char* list;
    int32_t value;
    int32_t expected;
};

// Elements are converted to integers before they are compared. So null matches 0, the string "2"
// matches 2, and in [2.5,2] a search for 2 stops at index 0 because 2.5 already converts to 2.
TEST(VexaListConvert, IndexOfIntComparesIntegerValues) {
    const std::vector<IndexCase> cases = {
        {R"([null,"2",3])", 0, 0}, {R"([1,"2",3])", 2, 1}, {R"([1,"2",3])", 3, 2},
        {R"([1,"2",3])", 4, -1},   {R"([2.5,2])", 2, 0},   {R"([])", 0, -1},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.list);
        const Json list = Json::parse(c.list);
        EXPECT_EQ(VexaListConvert::indexOfInt(&list, c.value), c.expected);
    }
    const std::vector<int> ids{7, 8};
    EXPECT_EQ(VexaListConvert::indexOfInt(&ids, 8), 1);
    // Unlike the typed reads, a search does not treat a null list as empty.
    EXPECT_THROW(VexaListConvert::indexOfInt(NullList(), 0), engine::ArgumentNullException);
    const Json bad = Json::parse(R"(["x",1])");
    // The wanted 1 sits at index 1, but the search goes from the front and fails on converting "x"
    // before it gets there.
    EXPECT_THROW(VexaListConvert::indexOfInt(&bad, 1), engine::FormatException);
}

// The dictionaries at index 0 are merged with the second list's values winning: "a" goes from 1 to
// 2 and "b" is added. The result leaves out the 5, which is no dictionary, while the first list
// keeps it and shows the merged dictionary too. The second list stays as it was.
TEST(VexaListConvert, AddListMergesTheFirstListsDictionariesInPlace) {
    Json first = Json::parse(R"([{"a":1},5])");
    Json second = Json::parse(R"([{"a":2,"b":3}])");
    const std::optional<Json> merged = VexaListConvert::addList(&first, &second);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->dump(), R"([{"a":2,"b":3}])");
    EXPECT_EQ(first.dump(), R"([{"a":2,"b":3},5])");
    EXPECT_EQ(second.dump(), R"([{"a":2,"b":3}])");
}

// Goes index by index. At 0 "x" gives way to {"a":1}, at 1 the 7 is ignored and {"k":1} stays, and
// at 2 just the second list has an element, {"c":3}.
TEST(VexaListConvert, AddListTakesTheOtherSidesDictionaryWhereTheFirstHasNone) {
    Json first = Json::parse(R"(["x",{"k":1}])");
    Json second = Json::parse(R"([{"a":1},7,{"c":3}])");
    EXPECT_EQ(VexaListConvert::addList(&first, &second)->dump(), R"([{"a":1},{"k":1},{"c":3}])");
}

struct AddListCase {
    const char* name;
    std::optional<const char*> first;
    std::optional<const char*> second;
    std::optional<const char*> expected;
};

// With a null or empty side there is no merge, so the other list comes back whole, including the
// plain number 1 that a merge would leave out. Two null lists give no list at all.
TEST(VexaListConvert, AddListShortcutsAnswerOneOfTheLists) {
    const std::vector<AddListCase> cases = {
        {"null first", std::nullopt, R"([1])", R"([1])"},        {"empty first", R"([])", R"([1])", R"([1])"},
        {"both null", std::nullopt, std::nullopt, std::nullopt}, {"null second", R"([1])", std::nullopt, R"([1])"},
        {"empty second", R"([1])", R"([])", R"([1])"},
    };
    for (const AddListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Json first = c.first ? Json::parse(*c.first) : Json();
        Json second = c.second ? Json::parse(*c.second) : Json();
        const std::optional<Json> answer =
            VexaListConvert::addList(c.first ? &first : nullptr, c.second ? &second : nullptr);
        if (c.expected)
            EXPECT_EQ(answer.value_or("<null>").dump(), Json::parse(*c.expected).dump());
        else
            EXPECT_FALSE(answer.has_value());
    }
    // Passing one list as both arguments is also a shortcut: the 1 survives, which it would not in
    // a merge.
    Json same = Json::parse(R"([1,{"a":1}])");
    EXPECT_EQ(VexaListConvert::addList(&same, &same)->dump(), R"([1,{"a":1}])");
}

} // namespace
