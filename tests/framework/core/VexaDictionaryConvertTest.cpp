#include "framework/core/VexaDictionaryConvert.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using engine::json::Json;

const Json* NullDictionary() {
    return nullptr;
}

TEST(VexaDictionaryConvert, IntValueFallsBackOnlyForMissingData) {
    const Json absent = Json::object({{"m", 1}});
    const Json nullValue = Json::parse(R"({"n":null})");
    const Json text = Json::parse(R"({"n":"3"})");
    const Json bad = Json::parse(R"({"n":"x"})");
    const Json notADictionary = Json::array({1});

    EXPECT_EQ(VexaDictionaryConvert::intValue(NullDictionary(), "n", 7), 7);
    EXPECT_EQ(VexaDictionaryConvert::intValue(&absent, "n", 7), 7);
    EXPECT_EQ(VexaDictionaryConvert::intValue(&nullValue, "n", 7), 7);
    EXPECT_EQ(VexaDictionaryConvert::intValue(&notADictionary, "n", 7), 7);
    EXPECT_EQ(VexaDictionaryConvert::intValue(&text, "n", 7), 3);
    EXPECT_THROW(VexaDictionaryConvert::intValue(&bad, "n", 7), engine::FormatException);
}

struct TypedReadCase {
    const char* culture;
    const char* json;
    bool boolean;
    int64_t integer;
    double real;
    std::optional<std::string> text;
};

TEST(VexaDictionaryConvert, TypedReadsConvertTheStoredValue) {
    const std::vector<TypedReadCase> cases = {
        {"", R"({"v":"1"})", false, 1, 1, "1"},         {"", R"({"v":2.5})", true, 2, 2.5, "2.5"},
        {"", R"({"v":true})", true, 1, 1, "True"},      {"", R"({"v":"-40"})", false, -40, -40, "-40"},
        {"de-DE", R"({"v":2.5})", true, 2, 2.5, "2,5"}, {"de-DE", R"({"v":"-40"})", false, -40, -40, "-40"},
    };
    for (const TypedReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        const Json dictionary = Json::parse(c.json);
        if (dictionary["v"].is_boolean() || dictionary["v"].is_number()) {
            EXPECT_EQ(VexaDictionaryConvert::boolValue(&dictionary, "v"), c.boolean);
        }
        EXPECT_EQ(VexaDictionaryConvert::longValue(&dictionary, "v"), c.integer);
        EXPECT_DOUBLE_EQ(VexaDictionaryConvert::doubleValue(&dictionary, "v"), c.real);
        EXPECT_FLOAT_EQ(VexaDictionaryConvert::floatValue(&dictionary, "v"), static_cast<float>(c.real));
        EXPECT_EQ(VexaDictionaryConvert::stringValue(&dictionary, "v"), c.text);
    }
}

TEST(VexaDictionaryConvert, TypedReadsUseTheCurrentCultureForTexts) {
    const Json dictionary = Json::parse(R"({"r":"1,5"})");
    EXPECT_DOUBLE_EQ(VexaDictionaryConvert::doubleValue(&dictionary, "r"), 15);
    engine::CultureScope culture("de-DE");
    EXPECT_DOUBLE_EQ(VexaDictionaryConvert::doubleValue(&dictionary, "r"), 1.5);
    EXPECT_FLOAT_EQ(VexaDictionaryConvert::floatValue(&dictionary, "r"), 1.5f);
}

TEST(VexaDictionaryConvert, DefaultsOfTheTypedReads) {
    const Json empty = Json::object();
    EXPECT_FALSE(VexaDictionaryConvert::boolValue(&empty, "k"));
    EXPECT_EQ(VexaDictionaryConvert::longValue(&empty, "k"), 0);
    EXPECT_EQ(VexaDictionaryConvert::stringValue(&empty, "k"), std::nullopt);
    EXPECT_EQ(VexaDictionaryConvert::stringValue(&empty, "k", "d"), "d");
    EXPECT_EQ(VexaDictionaryConvert::vector3Value(&empty, "k"), engine::Vector3{});
    EXPECT_EQ(VexaDictionaryConvert::rectValue(&empty, "k", engine::Rect{1, 2, 3, 4}), (engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(VexaDictionaryConvert::dictionaryValue(&empty, "k"), nullptr);
}

TEST(VexaDictionaryConvert, StoredVectorsMustBeEngineValues) {
    const Json dictionary = Json::parse(R"({"p":[1,2]})");
    EXPECT_THROW(VexaDictionaryConvert::vector2Value(&dictionary, "p"), engine::InvalidCastException);
    EXPECT_THROW(VexaDictionaryConvert::vector4Value(&dictionary, "p"), engine::InvalidCastException);
    EXPECT_EQ(VexaDictionaryConvert::vector2Value(&dictionary, "q", engine::Vector2{1, 1}), (engine::Vector2{1, 1}));
}

TEST(VexaDictionaryConvert, ContainerReadsAnswerTheStoredContainerOrNull) {
    Json dictionary = Json::parse(R"({"list":[1],"dict":{"a":1},"number":5,"none":null})");
    Json fallback = Json::array({"fallback"});

    Json* list = VexaDictionaryConvert::listValue(&dictionary, "list", &fallback);
    ASSERT_NE(list, nullptr);
    list->push_back(2);
    EXPECT_EQ(dictionary["list"].size(), 2u);

    EXPECT_EQ(VexaDictionaryConvert::listValue(&dictionary, "number", &fallback), nullptr);
    EXPECT_EQ(VexaDictionaryConvert::listValue(&dictionary, "dict", &fallback), nullptr);
    EXPECT_EQ(VexaDictionaryConvert::listValue(&dictionary, "none", &fallback), &fallback);
    EXPECT_EQ(VexaDictionaryConvert::listValue(&dictionary, "absent", &fallback), &fallback);
    EXPECT_EQ(VexaDictionaryConvert::listValue(static_cast<Json*>(nullptr), "list", &fallback), &fallback);

    EXPECT_EQ(VexaDictionaryConvert::dictionaryValue(&dictionary, "dict"), &dictionary["dict"]);
    EXPECT_EQ(VexaDictionaryConvert::dictionaryValue(&dictionary, "list"), nullptr);
    EXPECT_EQ(VexaDictionaryConvert::dictionaryValue<int>(&dictionary, "dict"), &dictionary["dict"]);
    EXPECT_EQ(VexaDictionaryConvert::dictionaryValue<std::string>(&dictionary, "dict"), nullptr);
    EXPECT_EQ(VexaDictionaryConvert::listValue<int>(&dictionary, "list"), &dictionary["list"]);
    EXPECT_EQ(VexaDictionaryConvert::listValue<std::string>(&dictionary, "list"), nullptr);

    const Json& constant = dictionary;
    const Json* constList = VexaDictionaryConvert::listValue(&constant, "list");
    EXPECT_EQ(constList, &dictionary["list"]);
}

TEST(VexaDictionaryConvert, Vector2ListValueReadsAnXYArray) {
    const Json cases = Json::parse(R"({"full":[1.5,2],"short":[1.5],"text":"x","empty":[],"strings":["3","4"]})");
    const engine::Vector2 fallback{9, 9};
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(&cases, "full", fallback), (engine::Vector2{1.5f, 2}));
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(&cases, "short", fallback), (engine::Vector2{1.5f, 0}));
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(&cases, "empty", fallback), (engine::Vector2{0, 0}));
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(&cases, "strings", fallback), (engine::Vector2{3, 4}));
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(&cases, "text", fallback), fallback);
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(&cases, "absent", fallback), fallback);
    EXPECT_EQ(VexaDictionaryConvert::vector2ListValue(NullDictionary(), "full", fallback), fallback);
}

TEST(VexaDictionaryConvert, TryGetBoolValueIsTrueOnlyForATrueValue) {
    const Json dictionary = Json::parse(R"({"yes":true,"text":"True","no":false,"none":null,"one":1,"zero":0})");
    EXPECT_TRUE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "yes"));
    EXPECT_TRUE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "text"));
    EXPECT_TRUE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "one"));
    EXPECT_FALSE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "no"));
    EXPECT_FALSE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "none"));
    EXPECT_FALSE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "zero"));
    EXPECT_FALSE(VexaDictionaryConvert::tryGetBoolValue(&dictionary, "absent"));
    EXPECT_FALSE(VexaDictionaryConvert::tryGetBoolValue(NullDictionary(), "yes"));
}

TEST(VexaDictionaryConvert, KeyTestsWorkOnEveryKindOfMap) {
    const engine::OrderedMap<std::string, int> ordered{{"a", 1}};
    const std::map<int, std::string> sorted{{1, "x"}};
    const std::unordered_map<std::string, float> hashed{{"h", 1.0f}};
    const Json json = Json::parse(R"({"j":null})");
    const engine::OrderedMap<std::string, int> empty;

    EXPECT_TRUE(VexaDictionaryConvert::containsKey(&ordered, "a"));
    EXPECT_FALSE(VexaDictionaryConvert::containsKey(&ordered, "b"));
    EXPECT_TRUE(VexaDictionaryConvert::containsKey(&sorted, 1));
    EXPECT_TRUE(VexaDictionaryConvert::containsKey(&hashed, "h"));
    EXPECT_TRUE(VexaDictionaryConvert::containsKey(&json, "j"));
    EXPECT_FALSE(VexaDictionaryConvert::containsKey(static_cast<const std::map<int, std::string>*>(nullptr), 1));

    EXPECT_TRUE(VexaDictionaryConvert::isEmpty(&empty));
    EXPECT_TRUE(VexaDictionaryConvert::isEmpty(NullDictionary()));
    EXPECT_FALSE(VexaDictionaryConvert::isEmpty(&json));

    EXPECT_EQ(VexaDictionaryConvert::objectValue(&ordered, "a", 5), 1);
    EXPECT_EQ(VexaDictionaryConvert::objectValue(&ordered, "b", 5), 5);
    EXPECT_EQ(VexaDictionaryConvert::objectValue(&sorted, 2), "");
    EXPECT_TRUE(VexaDictionaryConvert::objectValue(&json, "absent").is_null());
}

TEST(VexaDictionaryConvert, CopyIsANewDictionary) {
    engine::OrderedMap<std::string, int> original{{"a", 1}, {"b", 2}};
    engine::OrderedMap<std::string, int> copied = VexaDictionaryConvert::copy(&original);
    copied.Set("c", 3);
    EXPECT_EQ(original.Count(), 2u);
    EXPECT_EQ(copied.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(VexaDictionaryConvert::copy(static_cast<const engine::OrderedMap<std::string, int>*>(nullptr)),
                 engine::ArgumentNullException);
}

TEST(VexaDictionaryConvert, AddEntriesSetsInTheEntriesOrder) {
    engine::OrderedMap<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    const engine::OrderedMap<std::string, int> entries{{"c", 3}, {"a", 10}};
    VexaDictionaryConvert::addEntriesFromDictionary(&dictionary, &entries);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dictionary.At("a"), 10);

    VexaDictionaryConvert::addEntriesFromDictionary(&dictionary, &dictionary);
    VexaDictionaryConvert::addEntriesFromDictionary(&dictionary,
                                                    static_cast<const engine::OrderedMap<std::string, int>*>(nullptr));
    EXPECT_EQ(dictionary.Count(), 3u);

    Json json = Json::parse(R"({"x":1})");
    const Json more = Json::parse(R"({"y":2,"x":3})");
    VexaDictionaryConvert::addEntriesFromDictionary(&json, &more);
    EXPECT_EQ(json.dump(), R"({"x":3,"y":2})");
}

TEST(VexaDictionaryConvert, FilterByRemovesTheFiltersKeys) {
    Json dictionary = Json::parse(R"({"a":1,"b":2})");
    const Json filter = Json::parse(R"({"b":0,"c":0})");
    EXPECT_EQ(VexaDictionaryConvert::filterBy(&dictionary, &filter), &dictionary);
    EXPECT_EQ(dictionary.dump(), R"({"a":1})");
    EXPECT_EQ(VexaDictionaryConvert::filterBy(&dictionary, static_cast<const Json*>(nullptr)), &dictionary);

    std::map<int, int> numbers{{1, 1}, {2, 2}};
    EXPECT_EQ(VexaDictionaryConvert::filterBy(&numbers, &numbers), &numbers);
    EXPECT_TRUE(numbers.empty());
}

TEST(VexaDictionaryConvert, KeysAndValuesFollowTheDictionaryOrder) {
    const engine::OrderedMap<std::string, int> dictionary{{"z", 1}, {"a", 2}};
    EXPECT_EQ(VexaDictionaryConvert::getKeys(&dictionary), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(VexaDictionaryConvert::getValuesList(&dictionary), (std::vector<int>{1, 2}));
    const Json json = Json::parse(R"({"q":1,"b":"x"})");
    EXPECT_EQ(VexaDictionaryConvert::getKeysList(&json), (std::vector<std::string>{"q", "b"}));
    EXPECT_EQ(VexaDictionaryConvert::getValues(&json), (std::vector<Json>{1, "x"}));
    EXPECT_THROW(VexaDictionaryConvert::getKeys(NullDictionary()), engine::ArgumentNullException);
    EXPECT_THROW(VexaDictionaryConvert::getValues(NullDictionary()), engine::ArgumentNullException);
}

TEST(VexaDictionaryConvert, TypedListsConvertEveryElement) {
    const Json dictionary =
        Json::parse(R"({"l":[1,"2",2.5,null,true],"t":["a",null,3],"n":5,"nested":[[1,"2"],[],3,[4.5]]})");
    EXPECT_EQ(VexaDictionaryConvert::intListValue(&dictionary, "l"), (std::vector<int32_t>{1, 2, 2, 0, 1}));
    EXPECT_EQ(VexaDictionaryConvert::floatListValue(&dictionary, "l"), (std::vector<float>{1, 2, 2.5f, 0, 1}));
    EXPECT_EQ(VexaDictionaryConvert::doubleListValue(&dictionary, "l"), (std::vector<double>{1, 2, 2.5, 0, 1}));
    EXPECT_EQ(VexaDictionaryConvert::stringListValue(&dictionary, "t"),
              (std::vector<std::optional<std::string>>{"a", std::nullopt, "3"}));
    EXPECT_TRUE(VexaDictionaryConvert::intListValue(&dictionary, "n").empty());
    EXPECT_TRUE(VexaDictionaryConvert::intListValue(&dictionary, "absent").empty());
    EXPECT_TRUE(VexaDictionaryConvert::intListValue(NullDictionary(), "l").empty());
    EXPECT_THROW(VexaDictionaryConvert::intListValue(&dictionary, "t"), engine::FormatException);

    // An element that is not a list keeps its place as an empty list.
    EXPECT_EQ(VexaDictionaryConvert::intListListValue(&dictionary, "nested"),
              (std::vector<std::vector<int32_t>>{{1, 2}, {}, {}, {4}}));
    EXPECT_EQ(VexaDictionaryConvert::doubleListListValue(&dictionary, "nested"),
              (std::vector<std::vector<double>>{{1, 2}, {}, {}, {4.5}}));
    EXPECT_EQ(VexaDictionaryConvert::floatListListValue(&dictionary, "nested")[3], (std::vector<float>{4.5f}));
    EXPECT_EQ(VexaDictionaryConvert::stringListListValue(&dictionary, "nested")[0],
              (std::vector<std::optional<std::string>>{"1", "2"}));
    EXPECT_TRUE(VexaDictionaryConvert::stringListListValue(&dictionary, "n").empty());
}

TEST(VexaDictionaryConvert, TypedListsReadTextsInTheCurrentCulture) {
    const Json dictionary = Json::parse(R"({"l":["1,5","2"]})");
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaDictionaryConvert::doubleListValue(&dictionary, "l"), (std::vector<double>{1.5, 2}));
    EXPECT_THROW(VexaDictionaryConvert::intListValue(&dictionary, "l"), engine::FormatException);
}

TEST(VexaDictionaryConvert, IntKeyedDictionariesLetALaterSameKeyWin) {
    const Json dictionary = Json::parse(R"({"m":{"1":5,"01":6,"2":"7"},"f":{" 3":"1.5"},"l":[1]})");
    const engine::OrderedMap<int32_t, int32_t> ints = VexaDictionaryConvert::intDictValue(&dictionary, "m");
    EXPECT_EQ(ints.Keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ints.At(1), 6);
    EXPECT_EQ(ints.At(2), 7);
    const engine::OrderedMap<int32_t, float> floats = VexaDictionaryConvert::intFloatDictValue(&dictionary, "f");
    EXPECT_EQ(floats.At(3), 1.5f);
    EXPECT_EQ(VexaDictionaryConvert::intDictValue(&dictionary, "l").Count(), 0u);
    EXPECT_EQ(VexaDictionaryConvert::intDictValue(NullDictionary(), "m").Count(), 0u);

    const Json badKey = Json::parse(R"({"m":{"x":1}})");
    EXPECT_THROW(VexaDictionaryConvert::intDictValue(&badKey, "m"), engine::FormatException);
}

} // namespace
