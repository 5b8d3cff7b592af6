#include "engine/native/JavaConvert.h"

#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace engine::native;
using engine::OrderedMap;
using AnyMap = OrderedMap<std::string, std::any>;
using TextMap = OrderedMap<std::string, std::string>;

namespace {

struct Unsupported {};

struct BoxCase {
    std::string Name;
    std::any Value;
    std::string Printed;
};

class JavaBoxing : public ::testing::TestWithParam<BoxCase> {};

} // namespace

TEST_P(JavaBoxing, GivesTheJavaObjectOfEachType) {
    std::optional<JavaValue> boxed = ToJavaObject(GetParam().Value);
    ASSERT_TRUE(boxed.has_value());
    EXPECT_EQ(boxed->ToString(), GetParam().Printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JavaBoxing,
    ::testing::Values(BoxCase{"Int32", std::int32_t{7}, "Integer 7"},
                      BoxCase{"Int64", std::int64_t{1} << 33, "Long 8589934592"}, BoxCase{"Float", 0.5f, "Float 0.5"},
                      BoxCase{"Double", 0.25, "Double 0.25"}, BoxCase{"Text", std::string("x"), "String \"x\""},
                      BoxCase{"CharPointer", static_cast<const char*>("y"), "String \"y\""},
                      BoxCase{"True", true, "Integer 1"}, BoxCase{"False", false, "Integer 0"},
                      BoxCase{"Empty", std::any(), "null"}, BoxCase{"JavaValue", JavaValue(3.0f), "float 3.0"},
                      BoxCase{"TextList", std::vector<std::string>{"a", "b"}, "ArrayList [String \"a\", String \"b\"]"},
                      BoxCase{"TextMap", TextMap{{"k", "v"}}, "HashMap {\"k\"=String \"v\"}"}),
    [](const auto& info) { return info.param.Name; });

TEST(JavaConvert, UnsupportedTypeHasNoJavaForm) {
    EXPECT_FALSE(ToJavaObject(Unsupported{}).has_value());
    EXPECT_FALSE(ToJavaObject(std::uint32_t{1}).has_value());
    EXPECT_FALSE(ToJavaObject('c').has_value());
}

TEST(JavaConvert, NestedMapsAndListsKeepTheirOrder) {
    AnyMap inner;
    inner.Add("z", std::int32_t{1});
    inner.Add("a", std::vector<std::any>{std::string("first"), 2.5, AnyMap{{"deep", true}}});
    AnyMap outer;
    outer.Add("b", std::string("2"));
    outer.Add("inner", inner);
    outer.Add("a", std::int64_t{3});

    JavaValue converted = ToJavaMap(outer);
    EXPECT_EQ(converted.ToString(), "HashMap {\"b\"=String \"2\", \"inner\"=HashMap {\"z\"=Integer 1, "
                                    "\"a\"=ArrayList [String \"first\", Double 2.5, HashMap {\"deep\"=Integer 1}]}, "
                                    "\"a\"=Long 3}");
    const JavaValue* nested = converted.AsHashMap().Get("inner");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->AsHashMap().Get("a")->AsArrayList().Get(1), JavaValue::DoubleBox(2.5));
}

TEST(JavaConvert, UnconvertibleEntriesAreLeftOutAndReportedByPath) {
    AnyMap map;
    map.Add("keep", std::int32_t{1});
    map.Add("drop", Unsupported{});
    map.Add("list", std::vector<std::any>{std::string("ok"), Unsupported{}});
    map.Add("after", std::string("x"));

    std::vector<std::string> discarded;
    JavaValue converted = ToJavaMap(map, [&](const std::string& key, const std::any&) { discarded.push_back(key); });
    EXPECT_EQ(converted.ToString(),
              "HashMap {\"keep\"=Integer 1, \"list\"=ArrayList [String \"ok\"], \"after\"=String \"x\"}");
    EXPECT_EQ(discarded, (std::vector<std::string>{"drop", "list[1]"}));
}

TEST(JavaConvert, DiscardWithoutHandlerIsLoggedAsWarning) {
    engine::LogCapture log;
    AnyMap map;
    map.Add("bad", Unsupported{});
    EXPECT_EQ(ToJavaMap(map).ToString(), "HashMap {}");
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"bad\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unsupported"));
}

TEST(JavaConvert, TextMapBecomesStringPairsAndAbsentMapIsEmpty) {
    TextMap map{{"b", "1"}, {"a", ""}};
    EXPECT_EQ(ToJavaMap(map).ToString(), "HashMap {\"b\"=String \"1\", \"a\"=String \"\"}");
    EXPECT_EQ(ToJavaMap(&map), ToJavaMap(map));
    const TextMap* absent = nullptr;
    EXPECT_EQ(ToJavaMap(absent).ToString(), "HashMap {}");
}

TEST(JavaConvert, ListsOfJavaValuesAndTexts) {
    EXPECT_EQ(ToJavaList(std::vector<std::string>{"x", "y", "x"}).ToString(),
              "ArrayList [String \"x\", String \"y\", String \"x\"]");
    EXPECT_EQ(ToJavaList(std::vector<JavaValue>{JavaValue(1), JavaValue::Integer(1)}).ToString(),
              "ArrayList [int 1, Integer 1]");
    EXPECT_EQ(ToJavaList(std::vector<std::string>{}).ToString(), "ArrayList []");
}

TEST(JavaConvert, JSONObjectRoundTripsItsNode) {
    engine::json::Json node = engine::json::Parse(R"({"b":1,"a":[true,"x"],"c":{"d":null}})");
    JavaValue object = ToJavaJSONObject(node);
    EXPECT_EQ(object.AsJSONObjectText(), R"({"b":1,"a":[true,"x"],"c":{"d":null}})");
    EXPECT_EQ(FromJavaJSONObject(object), node);
    EXPECT_TRUE(FromJavaJSONObject(JavaValue::Null()).is_null());
}

TEST(JavaConvert, JSONObjectRefusesNodesThatAreNotObjects) {
    EXPECT_THROW(ToJavaJSONObject(engine::json::Parse("[1]")), engine::ArgumentException);
    EXPECT_THROW(ToJavaJSONObject(engine::json::Json("text")), engine::ArgumentException);
    EXPECT_THROW(FromJavaJSONObject(JavaValue("{}")), engine::InvalidCastException);
}
