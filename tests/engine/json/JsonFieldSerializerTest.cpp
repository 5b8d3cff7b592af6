#include "engine/json/JsonSerializer.h"

#include "tests/engine/json/JsonTestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::json::FromJson;
using engine::json::FromJsonOverwrite;
using engine::json::JsonException;
using engine::json::ToJson;
using namespace jsontest;

namespace {

AllKinds FullRecord() {
    AllKinds r;
    r.mFlag = true;
    r.mI8 = std::numeric_limits<std::int8_t>::min();
    r.mU8 = std::numeric_limits<std::uint8_t>::max();
    r.mI16 = std::numeric_limits<std::int16_t>::min();
    r.mU16 = std::numeric_limits<std::uint16_t>::max();
    r.mI32 = std::numeric_limits<std::int32_t>::min();
    r.mU32 = std::numeric_limits<std::uint32_t>::max();
    r.mI64 = std::numeric_limits<std::int64_t>::min();
    r.mU64 = std::numeric_limits<std::uint64_t>::max();
    r.mFloat = 0.1f;
    r.mDouble = 1.0 / 3.0;
    r.mText = "caf\xc3\xa9 \"quoted\" back\\slash\nline\ttab \xe2\x9c\x93";
    r.mColour = Colour::Blue;
    r.mQuality = Quality::Fantastic;
    r.mInts = {3, -5, 0};
    r.mBools = {true, false, true};
    r.mTexts = {"", "a"};
    r.mInners = {{1, "one"}, {2, "two"}};
    r.mGrid = {{1, 2}, {}, {3}};
    r.mInner = {42, "inner"};
    r.mMaybe = 9;
    r.mMaybeInner = Inner{5, "five"};
    r.mShared = std::make_shared<Inner>(Inner{6, "six"});
    r.mPoint = {4, -2};
    r.mLoose = engine::json::Json::parse(R"({"any":[1,"two",null]})");
    return r;
}

std::string ErrorOf(std::string_view text) {
    try {
        FromJson<AllKinds>(text);
    } catch (const JsonException& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

TEST(JsonFieldSerializer, RoundTripKeepsEveryMemberKind) {
    const AllKinds original = FullRecord();
    const AllKinds back = FromJson<AllKinds>(ToJson(original));
    EXPECT_EQ(back, original);
    EXPECT_EQ(ToJson(back), ToJson(original));
}

TEST(JsonFieldSerializer, DefaultRecordRoundTripsWithNullsForAbsentValues) {
    const AllKinds back = FromJson<AllKinds>(ToJson(AllKinds{}));
    EXPECT_EQ(back, AllKinds{});
}

TEST(JsonFieldSerializer, OutputIsCompactInDeclarationOrderWithFieldNames) {
    Derived record;
    record.mId = 3;
    record.mName = "n";
    EXPECT_EQ(ToJson(record), R"({"mId":3,"mName":"n"})");

    const std::string full = ToJson(FullRecord());
    EXPECT_EQ(full, "{\"mFlag\":true,\"mI8\":-128,\"mU8\":255,\"mI16\":-32768,\"mU16\":65535,"
                    "\"mI32\":-2147483648,\"mU32\":4294967295,\"mI64\":-9223372036854775808,"
                    "\"mU64\":18446744073709551615,\"mFloat\":0.1,\"mDouble\":0.3333333333333333,"
                    "\"mText\":\"caf\xc3\xa9 \\\"quoted\\\" back\\\\slash\\nline\\ttab \xe2\x9c\x93\","
                    "\"mColour\":7,\"mQuality\":5,\"mInts\":[3,-5,0],\"mBools\":[true,false,true],"
                    "\"mTexts\":[\"\",\"a\"],\"mInners\":[{\"mValue\":1,\"mLabel\":\"one\"},"
                    "{\"mValue\":2,\"mLabel\":\"two\"}],\"mGrid\":[[1,2],[],[3]],"
                    "\"mInner\":{\"mValue\":42,\"mLabel\":\"inner\"},\"mMaybe\":9,"
                    "\"mMaybeInner\":{\"mValue\":5,\"mLabel\":\"five\"},\"mShared\":{\"mValue\":6,\"mLabel\":\"six\"},"
                    "\"mPoint\":\"4,-2\",\"mLoose\":{\"any\":[1,\"two\",null]}}");
}

struct RealCase {
    float f;
    double d;
    const char* expected;
};

TEST(JsonFieldSerializer, RealsAreWrittenShortAndReadBackEqual) {
    const RealCase cases[] = {
        {0.1f, 0.1, R"({"f":0.1,"d":0.1})"},
        {1.0f, 1.0, R"({"f":1.0,"d":1.0})"},
        {-2.5f, -2.5, R"({"f":-2.5,"d":-2.5})"},
        {1.0f / 3.0f, 1.0 / 3.0, R"({"f":0.33333334,"d":0.3333333333333333})"},
        {3.4028235e38f, 1.7976931348623157e308, R"({"f":3.4028235e+38,"d":1.7976931348623157e+308})"},
        {1e-45f, 5e-324, R"({"f":1e-45,"d":5e-324})"},
        {16777216.0f, 1e21, R"({"f":16777216.0,"d":1e+21})"},
        {123456.79f, 0.000123, R"({"f":123456.79,"d":0.000123})"},
    };
    struct Reals {
        float f = 0;
        double d = 0;
        VEXA_JSON_RECORD(Reals, VEXA_FIELD(f), VEXA_FIELD(d))
    };
    for (const RealCase& c : cases) {
        Reals record;
        record.f = c.f;
        record.d = c.d;
        const std::string text = ToJson(record);
        EXPECT_EQ(text, c.expected);
        const Reals back = FromJson<Reals>(text);
        EXPECT_EQ(back.f, c.f) << text;
        EXPECT_EQ(back.d, c.d) << text;
    }
}

TEST(JsonFieldSerializer, NonFiniteRealsAreWrittenAsNullAndReadAsNaN) {
    AllKinds record;
    record.mFloat = std::numeric_limits<float>::infinity();
    record.mDouble = std::numeric_limits<double>::quiet_NaN();
    const std::string text = ToJson(record);
    EXPECT_NE(text.find(R"("mFloat":null,"mDouble":null)"), std::string::npos);
    const AllKinds back = FromJson<AllKinds>(text);
    EXPECT_TRUE(std::isnan(back.mFloat));
    EXPECT_TRUE(std::isnan(back.mDouble));
}

TEST(JsonFieldSerializer, InvalidUtf8IsReplacedInsteadOfFailingTheWrite) {
    Inner record;
    record.mLabel = "ab\xff";
    EXPECT_EQ(ToJson(record), "{\"mValue\":0,\"mLabel\":\"ab\xef\xbf\xbd\"}");
}

TEST(JsonFieldSerializer, AbsentKeysKeepDefaults) {
    struct Defaults {
        int mLevel = 7;
        std::string mName = "player";
        std::vector<int> mList{1, 2};
        Inner mInner{3, "x"};
        VEXA_JSON_RECORD(Defaults, VEXA_FIELD(mLevel), VEXA_FIELD(mName), VEXA_FIELD(mList), VEXA_FIELD(mInner))
    };
    const Defaults empty = FromJson<Defaults>("{}");
    EXPECT_EQ(empty.mLevel, 7);
    EXPECT_EQ(empty.mName, "player");
    EXPECT_EQ(empty.mList, (std::vector<int>{1, 2}));
    EXPECT_EQ(empty.mInner, (Inner{3, "x"}));

    const Defaults partial = FromJson<Defaults>(R"({"mName":"p2","mInner":{"mLabel":"y"}})");
    EXPECT_EQ(partial.mLevel, 7);
    EXPECT_EQ(partial.mName, "p2");
    EXPECT_EQ(partial.mInner, (Inner{3, "y"}));
}

TEST(JsonFieldSerializer, OverwriteKeepsMembersTheTextDoesNotHold) {
    Inner record{5, "keep"};
    FromJsonOverwrite(R"({"mValue":8})", record);
    EXPECT_EQ(record, (Inner{8, "keep"}));
}

TEST(JsonFieldSerializer, UnknownKeysAreIgnored) {
    const Inner record = FromJson<Inner>(R"({"other":[1,{"deep":true}],"mValue":2,"mLabelx":"no","MVALUE":9})");
    EXPECT_EQ(record, (Inner{2, ""}));
}

struct ErrorCase {
    const char* json;
    std::vector<std::string> fragments;
};

TEST(JsonFieldSerializer, WrongKindFailsNamingTheFieldAndTheExpectedKind) {
    const ErrorCase cases[] = {
        {R"({"mI32":"3"})", {"AllKinds", "'mI32'", "a 32-bit integer", "a text (\"3\")"}},
        {R"({"mI32":1.5})", {"'mI32'", "a 32-bit integer", "a real (1.5)"}},
        {R"({"mI32":null})", {"'mI32'", "a 32-bit integer", "found null"}},
        {R"({"mI32":true})", {"'mI32'", "a 32-bit integer", "a boolean"}},
        {R"({"mFlag":1})", {"'mFlag'", "a boolean", "an integer (1)"}},
        {R"({"mFlag":"true"})", {"'mFlag'", "a boolean", "a text"}},
        {R"({"mFloat":"0.5"})", {"'mFloat'", "a 32-bit real", "a text"}},
        {R"({"mDouble":[]})", {"'mDouble'", "a 64-bit real", "an array"}},
        {R"({"mText":5})", {"'mText'", "a text", "an integer (5)"}},
        {R"({"mColour":"Blue"})", {"'mColour'", "a 32-bit integer", "a text"}},
        {R"({"mInts":{}})", {"'mInts'", "an array", "an object"}},
        {R"({"mInts":[1,2,"x"]})", {"'mInts[2]'", "a 32-bit integer", "a text"}},
        {R"({"mInner":[]})", {"'mInner'", "an object", "an array"}},
        {R"({"mInner":{"mValue":false}})", {"'mInner.mValue'", "a 32-bit integer", "a boolean"}},
        {R"({"mInners":[{"mValue":1},{"mLabel":2}]})", {"'mInners[1].mLabel'", "a text", "an integer"}},
        {R"({"mGrid":[[1],[2,[3]]]})", {"'mGrid[1][1]'", "a 32-bit integer", "an array"}},
        {R"({"mMaybeInner":{"mValue":"1"}})", {"'mMaybeInner.mValue'", "a 32-bit integer"}},
        {R"({"mPoint":"nope"})", {"'mPoint'", "a point is written as"}},
    };
    for (const ErrorCase& c : cases) {
        const std::string message = ErrorOf(c.json);
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.json << " -> " << message;
    }
}

struct RangeCase {
    const char* json;
    bool accepted;
};

TEST(JsonFieldSerializer, IntegersOutsideTheMemberRangeFail) {
    const RangeCase cases[] = {
        {R"({"mI8":-128})", true},
        {R"({"mI8":127})", true},
        {R"({"mI8":128})", false},
        {R"({"mI8":-129})", false},
        {R"({"mU8":255})", true},
        {R"({"mU8":256})", false},
        {R"({"mU8":-1})", false},
        {R"({"mI16":32768})", false},
        {R"({"mU16":65536})", false},
        {R"({"mI32":2147483647})", true},
        {R"({"mI32":2147483648})", false},
        {R"({"mI32":-2147483649})", false},
        {R"({"mU32":4294967296})", false},
        {R"({"mI64":9223372036854775807})", true},
        {R"({"mI64":9223372036854775808})", false},
        {R"({"mU64":18446744073709551615})", true},
        {R"({"mU64":-1})", false},
        {R"({"mQuality":256})", false},
        {R"({"mI32":3.0})", true},
        {R"({"mI32":3e9})", false},
        {R"({"mI64":9.3e18})", false},
        {R"({"mFloat":1e39})", false},
        {R"({"mFloat":3.4e38})", true},
    };
    for (const RangeCase& c : cases) {
        const std::string message = ErrorOf(c.json);
        if (c.accepted) {
            EXPECT_EQ(message, "(no error)") << c.json;
        } else {
            EXPECT_NE(message.find("out of range"), std::string::npos) << c.json << " -> " << message;
        }
    }
}

TEST(JsonFieldSerializer, MalformedTextOrANonObjectFails) {
    const char* const cases[] = {"",      "   ",  "{",        R"({"mI32":})", R"({"mI32":1}})",      "{'mI32':1}",
                                 "[1,2]", "null", "\"text\"", "12",           "{\"mText\":\"\xff\"}"};
    for (const char* text : cases) {
        const std::string message = ErrorOf(text);
        EXPECT_NE(message.find("Cannot read AllKinds"), std::string::npos) << text << " -> " << message;
    }
    EXPECT_NE(ErrorOf("[1,2]").find("must be an object, found an array"), std::string::npos);
    EXPECT_NE(ErrorOf("{").find("malformed JSON text"), std::string::npos);
}

TEST(JsonFieldSerializer, FailedOverwriteLeavesTheRecordUnchanged) {
    AllKinds record = FullRecord();
    const AllKinds before = record;
    EXPECT_THROW(FromJsonOverwrite(R"({"mFlag":false,"mShared":{"mValue":1,"mLabel":3}})", record), JsonException);
    EXPECT_EQ(record, before);
    EXPECT_EQ(record.mShared->mValue, 6);
    EXPECT_THROW(FromJsonOverwrite("{", record), JsonException);
    EXPECT_EQ(record, before);
}

TEST(JsonFieldSerializer, NullReadsAsTheEmptyValue) {
    AllKinds record = FullRecord();
    FromJsonOverwrite(R"({"mText":null,"mInts":null,"mInner":null,"mMaybe":null,"mShared":null,"mLoose":null})",
                      record);
    EXPECT_EQ(record.mText, "");
    EXPECT_TRUE(record.mInts.empty());
    EXPECT_EQ(record.mInner, Inner{});
    EXPECT_FALSE(record.mMaybe.has_value());
    EXPECT_EQ(record.mShared, nullptr);
    EXPECT_TRUE(record.mLoose.is_null());
}

TEST(JsonFieldSerializer, PrivateFieldsMarkedForSerialisationAreWrittenAndRead) {
    DeviceModel model("Pixel", Quality::Fantastic);
    model.SetErrorCode(4);
    model.mNote = "mapper only";
    const std::string text = ToJson(model);
    EXPECT_EQ(text, R"({"m_DeviceName":"Pixel","m_QualityLevel":5})");
    const DeviceModel back = FromJson<DeviceModel>(text);
    EXPECT_EQ(back.DeviceName(), "Pixel");
    EXPECT_EQ(back.QualityLevel(), Quality::Fantastic);
    EXPECT_EQ(back.ErrorCode(), 0);
    EXPECT_EQ(back.mNote, "");
}

TEST(JsonFieldSerializer, DictionaryMembersAreSkipped) {
    WithDictionaries record;
    record.mCount = 2;
    record.mByName.Add("a", 1);
    record.mSorted["s"] = Inner{1, "x"};
    record.mById.Add(1, {2});
    EXPECT_EQ(ToJson(record), R"({"mCount":2})");

    WithDictionaries target;
    target.mByName.Add("kept", 5);
    FromJsonOverwrite(R"({"mCount":3,"mByName":{"b":2},"mById":"not even an object"})", target);
    EXPECT_EQ(target.mCount, 3);
    ASSERT_EQ(target.mByName.Count(), 1u);
    EXPECT_EQ(target.mByName.At("kept"), 5);
}

// A dictionary stored as two lists, with hooks that log when they run and what they saw.
struct Journal {
    std::vector<std::string> entries;
};
Journal gJournal;

struct HookedInner {
    int mValue = 0;
    void OnBeforeSerialize() { gJournal.entries.push_back("inner before-write"); }
    void OnAfterDeserialize() { gJournal.entries.push_back("inner after-read " + std::to_string(mValue)); }
    VEXA_JSON_RECORD(HookedInner, VEXA_FIELD(mValue))
};

class PairDictionary {
public:
    engine::OrderedMap<int, int> map;
    std::vector<int> _keys;
    std::vector<int> _values;
    HookedInner mInner;

private:
    void OnBeforeSerialize() {
        gJournal.entries.push_back("outer before-write");
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : map) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        gJournal.entries.push_back("outer after-read inner=" + std::to_string(mInner.mValue));
        map.Clear();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i)
            map.Add(_keys[i], _values[i]);
    }
    VEXA_JSON_RECORD(PairDictionary, VEXA_FIELD_ONLY(_keys), VEXA_FIELD_ONLY(_values), VEXA_FIELD(mInner))
};

class JsonFieldHooks : public ::testing::Test {
protected:
    void SetUp() override { gJournal.entries.clear(); }
};

TEST_F(JsonFieldHooks, BeforeWriteRunsBeforeTheMembersAreWritten) {
    PairDictionary record;
    record.map.Add(1, 10);
    record.map.Add(2, 20);
    EXPECT_EQ(ToJson(record), R"({"_keys":[1,2],"_values":[10,20],"mInner":{"mValue":0}})");
    EXPECT_EQ(gJournal.entries, (std::vector<std::string>{"outer before-write", "inner before-write"}));
    EXPECT_EQ(record._keys, (std::vector<int>{1, 2}));

    record.map.Set(3, 30);
    EXPECT_EQ(ToJson(record), R"({"_keys":[1,2,3],"_values":[10,20,30],"mInner":{"mValue":0}})");
}

TEST_F(JsonFieldHooks, AConstRecordRunsItsHookOnACopy) {
    PairDictionary record;
    record.map.Add(4, 40);
    const PairDictionary& view = record;
    EXPECT_EQ(ToJson(view), R"({"_keys":[4],"_values":[40],"mInner":{"mValue":0}})");
    EXPECT_TRUE(record._keys.empty());
}

TEST_F(JsonFieldHooks, AfterReadRunsAfterTheMembersNestedFirst) {
    const PairDictionary record =
        FromJson<PairDictionary>(R"({"_keys":[1,2,3],"_values":[10,20],"mInner":{"mValue":5}})");
    EXPECT_EQ(gJournal.entries, (std::vector<std::string>{"inner after-read 5", "outer after-read inner=5"}));
    ASSERT_EQ(record.map.Count(), 2u);
    EXPECT_EQ(record.map.At(1), 10);
    EXPECT_EQ(record.map.At(2), 20);
}

TEST_F(JsonFieldHooks, AnExceptionFromAHookPassesThroughUnchanged) {
    EXPECT_THROW(FromJson<PairDictionary>(R"({"_keys":[1,1],"_values":[10,20]})"), engine::ArgumentException);
}

TEST_F(JsonFieldHooks, HooksRunForRecordsInsideLists) {
    struct Holder {
        std::vector<HookedInner> mItems;
        VEXA_JSON_RECORD(Holder, VEXA_FIELD(mItems))
    };
    const Holder holder = FromJson<Holder>(R"({"mItems":[{"mValue":1},{"mValue":2}]})");
    EXPECT_EQ(gJournal.entries, (std::vector<std::string>{"inner after-read 1", "inner after-read 2"}));
    gJournal.entries.clear();
    ToJson(holder);
    EXPECT_EQ(gJournal.entries, (std::vector<std::string>{"inner before-write", "inner before-write"}));
}
