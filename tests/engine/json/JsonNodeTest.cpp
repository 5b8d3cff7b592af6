/*
 * Checks the forgiving side of JSON reading: ParseLoose, which logs an error and gives null for
 * bad text, and JsonNode, a view that can be indexed by key or position without ever failing on
 * what is absent. Lookups that lead nowhere give a missing node, and that node can be indexed
 * again, so long chains need no checks. The conversion table fixes what each As method answers for
 * each kind of value. LogCapture counts the log entries made while it is in scope, so it is
 * created before the parse it watches.
 */
#include "engine/json/JsonNode.h"

#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::json::Json;
using engine::json::JsonNode;
using engine::json::ParseLoose;

TEST(JsonParseLoose, ValidTextGivesTheValueWithoutLogging) {
    engine::LogCapture capture;
    const Json value = ParseLoose(R"({"b":1,"a":[true,null,"x"]})");
    ASSERT_TRUE(value.is_object());
    // "b" stands first in the text and must stay first; a map with sorted keys would give "a".
    EXPECT_EQ(value.begin().key(), "b");
    EXPECT_EQ(value["a"][2], "x");
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(JsonParseLoose, MalformedTextGivesNullAndLogsAnError) {
    const char* const cases[] = {"", "{", "[1,]", "{\"a\" 1}", "nul", "{\"a\":1} x"};
    for (const char* text : cases) {
        // A fresh capture for each text keeps the expected count at one, whatever the earlier rows
        // logged.
        engine::LogCapture capture;
        EXPECT_TRUE(ParseLoose(text).is_null()) << text;
        EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, "Malformed JSON text"), 1u) << text;
    }
}

// Depth has its own refusal message, apart from that for malformed text: 100000 nested arrays are
// balanced and well formed, yet give null, while 500 levels still parse.
TEST(JsonParseLoose, AbsurdlyDeepTextIsRefused) {
    engine::LogCapture capture;
    EXPECT_TRUE(ParseLoose(std::string(100000, '[') + std::string(100000, ']')).is_null());
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, "nested deeper than"), 1u);
    const std::string deepButFine = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(ParseLoose(deepButFine).is_array());
    // The brackets here sit inside a text value, some of them after an escaped quote, so they are
    // characters and open no arrays.
    EXPECT_TRUE(ParseLoose(R"({"a":"[[[[\"[[[["})").is_object());
}

TEST(JsonNode, IndexesByKeyAndByPosition) {
    const JsonNode root = JsonNode::Parse(R"({"name":"word","list":[10,{"deep":"yes"}],"empty":{}})");
    EXPECT_EQ(root["name"].AsString(), "word");
    EXPECT_EQ(root["list"][0].AsInt(), 10);
    EXPECT_EQ(root["list"][1]["deep"].AsString(), "yes");
    EXPECT_EQ(root[0].AsString(), "word"); // an object's members by position
    EXPECT_EQ(root.Count(), 3);
    EXPECT_EQ(root["list"].Count(), 2);
    // A text has no children, so its count is 0 and not its length.
    EXPECT_EQ(root["name"].Count(), 0);
    EXPECT_TRUE(root.HasKey("empty"));
    EXPECT_FALSE(root.HasKey("Name"));
    // HasKey answers for objects; a position written as text is not a key of an array.
    EXPECT_FALSE(root["list"].HasKey("0"));
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"name", "list", "empty"}));
    EXPECT_EQ(root["list"].Children().size(), 2u);
}

TEST(JsonNode, MissingNodesReadAsNullWithoutFailing) {
    const JsonNode root = JsonNode::Parse(R"({"list":[1],"text":"a"})");
    // In order: an absent key, a chain through an absent key, a position past the end, a negative
    // position, a key and a position asked of a text, and a default-constructed node.
    const JsonNode missing[] = {root["absent"],   root["absent"]["deeper"][3], root["list"][1],
                                root["list"][-1], root["text"]["key"],         root["text"][0],
                                JsonNode()};
    for (const JsonNode& node : missing) {
        EXPECT_TRUE(node.IsMissing());
        EXPECT_TRUE(node.IsNull());
        EXPECT_EQ(node.AsString(), "");
        EXPECT_EQ(node.AsInt(), 0);
        EXPECT_FALSE(node.AsBool());
        EXPECT_EQ(node.Count(), 0);
        EXPECT_EQ(node.ToString(), "null");
    }
}

// The root goes out of scope at the closing brace, so the child has to keep the parsed data alive
// by itself.
TEST(JsonNode, ChildNodesOutliveTheirParent) {
    JsonNode child;
    {
        const JsonNode root = JsonNode::Parse(R"({"a":{"b":[5]}})");
        child = root["a"]["b"];
    }
    EXPECT_EQ(child[0].AsInt(), 5);
    EXPECT_EQ(child.ToString(), "[5]");
}

// A node of the wrong kind gives a missing node, not an empty container, so callers can tell the
// two apart with IsMissing.
TEST(JsonNode, AsArrayAndAsObjectGiveTheNodeOnlyForTheirKind) {
    const JsonNode root = JsonNode::Parse(R"({"l":[1],"o":{"k":1},"n":3})");
    EXPECT_TRUE(root["l"].AsArray().IsArray());
    EXPECT_TRUE(root["l"].AsObject().IsMissing());
    EXPECT_TRUE(root["o"].AsObject().IsObject());
    EXPECT_TRUE(root["o"].AsArray().IsMissing());
    EXPECT_TRUE(root["n"].AsArray().IsMissing());
}

// The json column is parsed as a JSON document, so rows about texts carry their own quotes inside
// the raw string.
struct ConversionCase {
    const char* json;
    std::string asString;
    int asInt;
    long long asLong;
    double asDouble;
    bool asBool;
};

TEST(JsonNode, ConvertsLenientlyBetweenTextAndNumbers) {
    // Text must be a number as a whole, apart from blanks around it: " -7 " gives -7, "12abc"
    // gives 0. Fractions are cut off, so "12.9" gives 12 and -2.75 gives -2. Values out of range
    // stop at the nearest limit: -3e10 as an int gives the smallest int. 9007199254740993 is 2^53
    // + 1, which a double cannot hold, so AsLong must not pass through one; AsDouble gives ...992.
    // For AsBool, " TRUE " counts as true although its numeric value is 0.
    const ConversionCase cases[] = {
        {R"("12")", "12", 12, 12, 12.0, true},
        {R"(" -7 ")", " -7 ", -7, -7, -7.0, true},
        {R"("+3")", "+3", 3, 3, 3.0, true},
        {R"("12.9")", "12.9", 12, 12, 12.9, true},
        {R"("1e3")", "1e3", 1000, 1000, 1000.0, true},
        {R"("abc")", "abc", 0, 0, 0.0, false},
        {R"("12abc")", "12abc", 0, 0, 0.0, false},
        {R"("")", "", 0, 0, 0.0, false},
        {R"("0")", "0", 0, 0, 0.0, false},
        {R"(" TRUE ")", " TRUE ", 0, 0, 0.0, true},
        {R"("False")", "False", 0, 0, 0.0, false},
        {"42", "42", 42, 42, 42.0, true},
        {"-2.75", "-2.75", -2, -2, -2.75, true},
        {"0.5", "0.5", 0, 0, 0.5, true},
        {"0", "0", 0, 0, 0.0, false},
        {"true", "true", 1, 1, 1.0, true},
        {"false", "false", 0, 0, 0.0, false},
        {"null", "", 0, 0, 0.0, false},
        {"[1]", "", 0, 0, 0.0, false},
        {"{}", "", 0, 0, 0.0, false},
        {"9007199254740993", "9007199254740993", 2147483647, 9007199254740993LL, 9007199254740992.0, true},
        {R"("9007199254740993")", "9007199254740993", 2147483647, 9007199254740993LL, 9007199254740992.0, true},
        {"-3e10", "-30000000000.0", -2147483647 - 1, -30000000000LL, -3e10, true},
        {"1e300", "1e+300", 2147483647, 9223372036854775807LL, 1e300, true},
        {"18446744073709551615", "18446744073709551615", 2147483647, 9223372036854775807LL, 18446744073709551615.0,
         true},
    };
    for (const ConversionCase& c : cases) {
        // Parses with the library directly, so a mistake in a row throws instead of turning
        // quietly into a null node.
        const JsonNode node(Json::parse(c.json));
        EXPECT_EQ(node.AsString(), c.asString) << c.json;
        EXPECT_EQ(node.AsInt(), c.asInt) << c.json;
        EXPECT_EQ(node.AsLong(), c.asLong) << c.json;
        EXPECT_DOUBLE_EQ(node.AsDouble(), c.asDouble) << c.json;
        EXPECT_FLOAT_EQ(node.AsFloat(), static_cast<float>(c.asDouble)) << c.json;
        EXPECT_EQ(node.AsBool(), c.asBool) << c.json;
    }
}

TEST(JsonNode, MalformedTextGivesANullNodeAndLogs) {
    engine::LogCapture capture;
    const JsonNode node = JsonNode::Parse("{\"a\":");
    EXPECT_TRUE(node.IsNull());
    // The null from the failed parse can be indexed like any other node and reads as 0, without a
    // second log entry.
    EXPECT_EQ(node["a"].AsInt(), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST(JsonNode, ReportsKinds) {
    const JsonNode root = JsonNode::Parse(R"({"i":1,"r":1.5,"s":"t","b":false,"n":null})");
    EXPECT_TRUE(root["i"].IsNumber());
    EXPECT_TRUE(root["i"].IsInteger());
    EXPECT_TRUE(root["r"].IsNumber());
    EXPECT_FALSE(root["r"].IsInteger());
    EXPECT_TRUE(root["s"].IsString());
    EXPECT_TRUE(root["b"].IsBool());
    EXPECT_TRUE(root["n"].IsNull());
    // A null that is written in the text is present: IsNull holds for it as for an absent key, but
    // IsMissing does not.
    EXPECT_FALSE(root["n"].IsMissing());
}
