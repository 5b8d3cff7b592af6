#include "engine/native/JavaValue.h"
#include "engine/native/JavaThrowable.h"

#include "engine/base/Exception.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace engine::native;

namespace {

struct KindCase {
    JavaValue Value;
    JavaKind Kind;
    std::string Descriptor;
    std::string Printed;
};

class JavaValueKinds : public ::testing::TestWithParam<KindCase> {};

} // namespace

TEST_P(JavaValueKinds, CarryTheirJavaKindDescriptorAndPrintedForm) {
    const KindCase& c = GetParam();
    EXPECT_EQ(c.Value.Kind(), c.Kind);
    EXPECT_EQ(c.Value.Descriptor(), c.Descriptor);
    EXPECT_EQ(c.Value.ToString(), c.Printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JavaValueKinds,
    ::testing::Values(KindCase{JavaValue(2), JavaKind::Int, "I", "int 2"},
                      KindCase{JavaValue(-7.25f), JavaKind::Float, "F", "float -7.25"},
                      KindCase{JavaValue(3.0f), JavaKind::Float, "F", "float 3.0"},
                      KindCase{JavaValue(0.1f), JavaKind::Float, "F", "float 0.1"},
                      KindCase{JavaValue(true), JavaKind::Boolean, "Z", "boolean true"},
                      KindCase{JavaValue(std::int64_t{1} << 40), JavaKind::Long, "J", "long 1099511627776"},
                      KindCase{JavaValue(2.5), JavaKind::Double, "D", "double 2.5"},
                      KindCase{JavaValue("ad_1"), JavaKind::String, "Ljava/lang/String;", "String \"ad_1\""},
                      KindCase{JavaValue(std::string("say \"hi\"\n\\")), JavaKind::String, "Ljava/lang/String;",
                               "String \"say \\\"hi\\\"\\n\\\\\""},
                      KindCase{JavaValue(std::optional<std::string>()), JavaKind::String, "Ljava/lang/String;",
                               "String null"},
                      KindCase{JavaValue::Integer(1), JavaKind::Integer, "Ljava/lang/Integer;", "Integer 1"},
                      KindCase{JavaValue::LongBox(-5), JavaKind::LongBox, "Ljava/lang/Long;", "Long -5"},
                      KindCase{JavaValue::FloatBox(1.5f), JavaKind::FloatBox, "Ljava/lang/Float;", "Float 1.5"},
                      KindCase{JavaValue::DoubleBox(4.0), JavaKind::DoubleBox, "Ljava/lang/Double;", "Double 4.0"},
                      KindCase{JavaValue::Null(), JavaKind::Null, "Ljava/lang/Object;", "null"},
                      KindCase{JavaValue::Void(), JavaKind::Void, "V", "void"},
                      KindCase{JavaValue(JavaHashMap()), JavaKind::HashMap, "Ljava/util/HashMap;", "HashMap {}"},
                      KindCase{JavaValue(JavaArrayList{JavaValue("a"), JavaValue::Integer(2)}), JavaKind::ArrayList,
                               "Ljava/util/ArrayList;", "ArrayList [String \"a\", Integer 2]"},
                      KindCase{JavaValue::JSONObject("{\"a\":1}"), JavaKind::JSONObject, "Lorg/json/JSONObject;",
                               "JSONObject \"{\\\"a\\\":1}\""},
                      KindCase{JavaValue(JavaThrowable("java/lang/Exception", "boom")), JavaKind::Throwable,
                               "Ljava/lang/Throwable;", "Throwable java.lang.Exception: boom"}),
    [](const auto& info) { return engine::testing::CaseName(info.param.Printed, info.index); });

TEST(JavaValue, PrimitiveDiffersFromItsBox) {
    EXPECT_NE(JavaValue(1), JavaValue::Integer(1));
    EXPECT_NE(JavaValue(1.5f), JavaValue::FloatBox(1.5f));
    EXPECT_NE(JavaValue(std::int64_t{3}), JavaValue::LongBox(3));
    EXPECT_NE(JavaValue(2.0), JavaValue::DoubleBox(2.0));
    EXPECT_NE(JavaValue(1), JavaValue(std::int64_t{1}));
    EXPECT_NE(JavaValue(std::optional<std::string>()), JavaValue::Null());
    EXPECT_EQ(JavaValue("x"), JavaValue(std::string("x")));
}

TEST(JavaValue, MapsCompareDeeplyAndInOrder) {
    JavaHashMap inner;
    inner.Put("n", JavaValue::Integer(1));
    JavaHashMap a;
    a.Put("x", JavaValue("1"));
    a.Put("inner", JavaValue(inner));
    JavaHashMap same;
    same.Put("x", JavaValue("1"));
    same.Put("inner", JavaValue(inner));
    JavaHashMap reordered;
    reordered.Put("inner", JavaValue(inner));
    reordered.Put("x", JavaValue("1"));
    EXPECT_EQ(JavaValue(a), JavaValue(same));
    EXPECT_NE(JavaValue(a), JavaValue(reordered));
    EXPECT_EQ(JavaValue(a).ToString(), "HashMap {\"x\"=String \"1\", \"inner\"=HashMap {\"n\"=Integer 1}}");
}

TEST(JavaValue, PutOfAnExistingKeyKeepsItsPlace) {
    JavaHashMap map;
    map.Put("a", JavaValue(1));
    map.Put("b", JavaValue(2));
    map.Put("a", JavaValue(3));
    EXPECT_EQ(JavaValue(map).ToString(), "HashMap {\"a\"=int 3, \"b\"=int 2}");
}

TEST(JavaValue, ReadersUnboxButRefuseOtherKinds) {
    EXPECT_EQ(JavaValue::Integer(4).AsInt(), 4);
    EXPECT_EQ(JavaValue(4).AsInt(), 4);
    EXPECT_EQ(JavaValue::LongBox(std::numeric_limits<std::int64_t>::min()).AsLong(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(JavaValue::Null().AsString(), std::nullopt);
    EXPECT_EQ(JavaValue(std::optional<std::string>()).AsString(), std::nullopt);
    EXPECT_EQ(JavaValue("").AsString(), std::optional<std::string>(""));

    EXPECT_THROW(JavaValue(1).AsBool(), engine::InvalidCastException);
    EXPECT_THROW(JavaValue(std::int64_t{1}).AsInt(), engine::InvalidCastException);
    EXPECT_THROW(JavaValue("1").AsInt(), engine::InvalidCastException);
    EXPECT_THROW(JavaValue(1).AsString(), engine::InvalidCastException);
    EXPECT_THROW(JavaValue::Null(JavaKind::Integer).AsInt(), engine::InvalidCastException);
    EXPECT_THROW(JavaValue::Void().AsHashMap(), engine::InvalidCastException);
    try {
        JavaValue(1.5f).AsInt();
        FAIL() << "a float read as int";
    } catch (const engine::InvalidCastException& e) {
        EXPECT_EQ(e.Message(), "Cannot read a Java float as int.");
    }
}

TEST(JavaValue, PrimitivesCannotBeNull) {
    EXPECT_THROW(JavaValue::Null(JavaKind::Int), engine::ArgumentException);
    EXPECT_EQ(JavaValue::Null(JavaKind::Integer).ToString(), "Integer null");
    EXPECT_TRUE(JavaValue::Null(JavaKind::HashMap).IsNull());
    EXPECT_FALSE(JavaValue(0).IsNull());
}

TEST(JavaValue, ClassNamesAreKeptDotted) {
    EXPECT_EQ(NormalizeJavaClassName("com/example/sdk/Bridge"), "com.example.sdk.Bridge");
    EXPECT_EQ(NormalizeJavaClassName("com.example.sdk.Bridge$Inner"), "com.example.sdk.Bridge$Inner");
}

TEST(JavaArrayList, OutOfRangeIndexFails) {
    JavaArrayList list{JavaValue(1)};
    EXPECT_EQ(list.Get(0), JavaValue(1));
    EXPECT_THROW(list.Get(1), engine::ArgumentOutOfRangeException);
}

TEST(JavaThrowable, PrintsMessageFramesAndCause) {
    auto cause = std::make_shared<const JavaThrowable>("java.io.IOException");
    JavaThrowable thrown("java/lang/IllegalStateException", "not ready", cause);
    thrown.SetStackTrace({{"com.example.Ads", "show", "Ads.java", 42},
                          {"com.example.Ads", "run", "Ads.java", -1},
                          {"com.example.Native", "call", "", 7}});
    EXPECT_EQ(thrown.ClassName(), "java.lang.IllegalStateException");
    EXPECT_EQ(thrown.ToString(), "java.lang.IllegalStateException: not ready");
    EXPECT_EQ(thrown.StackTraceText(), "java.lang.IllegalStateException: not ready\n"
                                       "\tat com.example.Ads.show(Ads.java:42)\n"
                                       "\tat com.example.Ads.run(Ads.java)\n"
                                       "\tat com.example.Native.call(Unknown Source)\n"
                                       "Caused by: java.io.IOException");
}

TEST(JavaThrowable, EqualityFollowsTheCauseChain) {
    auto causeA = std::make_shared<const JavaThrowable>("java.io.IOException", "disk");
    auto causeB = std::make_shared<const JavaThrowable>("java.io.IOException", "net");
    EXPECT_EQ(JavaThrowable("java.lang.Exception", "x", causeA),
              JavaThrowable("java.lang.Exception", "x", std::make_shared<const JavaThrowable>(*causeA)));
    EXPECT_NE(JavaThrowable("java.lang.Exception", "x", causeA), JavaThrowable("java.lang.Exception", "x", causeB));
    EXPECT_NE(JavaThrowable("java.lang.Exception", "x", causeA), JavaThrowable("java.lang.Exception", "x"));
    EXPECT_NE(JavaThrowable("java.lang.Exception", ""), JavaThrowable("java.lang.Exception"));
}
