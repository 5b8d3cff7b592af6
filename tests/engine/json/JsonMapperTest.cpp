/*
 * Checks two ways of turning records into JSON and back: ToJson and FromJson, which go by field
 * names, and MapperToJson and MapperToObject, which go by property names. Most tests write a
 * record, compare the exact text, then read text back and compare members. Failing input goes
 * through MapperError, which turns the thrown JsonException into its message so that tables of bad
 * texts can be matched against message fragments. The records come from JsonTestRecords.h, apart
 * from two declared here, one for lenient number reading and one for hooks.
 */
#include "engine/json/JsonSerializer.h"

#include "tests/engine/json/JsonTestRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::json::FromJson;
using engine::json::JsonException;
using engine::json::MapperToJson;
using engine::json::MapperToObject;
using engine::json::ToJson;
using namespace jsontest;

namespace {

// Each member gets a value other than its default, so a key that a writer drops, or a reader
// skips, shows up in the comparisons.
BuildInfo SampleBuild() {
    BuildInfo info;
    info.mGameVersion = "1.2.0";
    info.mInternalGameVersion = 120;
    info.mNewVersion = "1.3.0";
    info.mStronger = 1;
    info.mEND_OF_JSON = "end";
    info.mResourceUrl = "https://cdn.example/res";
    return info;
}

// Catches JsonException alone; another exception type leaves the function and fails the calling
// test. The closing "(no error)" contains none of the expected fragments, so a bad text that is
// read without complaint fails its row too.
template <class T> std::string MapperError(std::string_view text) {
    try {
        MapperToObject<T>(text);
    } catch (const JsonException& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

// Members appear in the order in which the record registers them. The mapper text has no entry for
// mEND_OF_JSON because that member is registered with VEXA_FIELD_ONLY and has no property name.
TEST(JsonMapper, FieldWriterUsesFieldNamesAndMapperUsesPropertyNames) {
    const BuildInfo info = SampleBuild();
    EXPECT_EQ(ToJson(info), R"({"mGameVersion":"1.2.0","mInternalGameVersion":120,"mNewVersion":"1.3.0",)"
                            R"("mStronger":1,"mEND_OF_JSON":"end","mResourceUrl":"https://cdn.example/res"})");
    EXPECT_EQ(MapperToJson(info), R"({"GameVersion":"1.2.0","InternalGameVersion":120,"NewVersion":"1.3.0",)"
                                  R"("Stronger":1,"ResourceUrl":"https://cdn.example/res"})");
}

TEST(JsonMapper, EachReaderReadsOnlyItsOwnKeys) {
    // Holds both spellings of one member with different values, so the result tells which key was
    // used. "Stronger" appears under its property name alone, which is why the field reader leaves
    // mStronger at 0 further down.
    const std::string mixed = R"({"GameVersion":"prop","mGameVersion":"field","mEND_OF_JSON":"e","Stronger":2})";
    const BuildInfo byMapper = MapperToObject<BuildInfo>(mixed);
    EXPECT_EQ(byMapper.mGameVersion, "prop");
    EXPECT_EQ(byMapper.mEND_OF_JSON, "");
    EXPECT_EQ(byMapper.mStronger, 2);

    const BuildInfo byFields = FromJson<BuildInfo>(mixed);
    EXPECT_EQ(byFields.mGameVersion, "field");
    EXPECT_EQ(byFields.mEND_OF_JSON, "e");
    EXPECT_EQ(byFields.mStronger, 0);
}

TEST(JsonMapper, RoundTripOfABuildDescription) {
    const BuildInfo back = MapperToObject<BuildInfo>(MapperToJson(SampleBuild()));
    EXPECT_EQ(back.mGameVersion, "1.2.0");
    EXPECT_EQ(back.mInternalGameVersion, 120);
    EXPECT_EQ(back.mResourceUrl, "https://cdn.example/res");
    // The sample held "end" here. The mapper never wrote it, so the value is lost on the way and
    // the default comes back.
    EXPECT_EQ(back.mEND_OF_JSON, "");
}

// The mapper text shows "DeviceName" and "QualityLevel" once each, from the read-only properties;
// the private fields behind them belong to the field writer. Quality::Fantastic is written as its
// number, 5.
TEST(JsonMapper, PropertiesAreWrittenAndReadThroughTheirAccessors) {
    DeviceModel model("Tablet", Quality::Fantastic);
    model.SetErrorCode(3);
    model.mNote = "n";
    EXPECT_EQ(MapperToJson(model), R"({"DeviceName":"Tablet","QualityLevel":5,"ErrorCode":3,"Note":"n"})");

    // Read-only properties are not read; the property with a setter and the public field are.
    const DeviceModel back = MapperToObject<DeviceModel>(R"({"DeviceName":"Other","ErrorCode":9,"Note":"m"})");
    // The text said "Other", but a read-only property is skipped without an error, so the name
    // keeps its default.
    EXPECT_EQ(back.DeviceName(), "");
    EXPECT_EQ(back.ErrorCode(), 9);
    EXPECT_EQ(back.mNote, "m");
}

TEST(JsonMapper, DictionariesKeepTheirOrderAndWriteIntegerKeysAsText) {
    WithDictionaries record;
    record.mCount = 1;
    // "zeta" goes in before "alpha" to prove that OrderedMap keeps insertion order. The std::map
    // below gets "b" before "a" and still writes "a" first, because it sorts its keys.
    record.mByName.Add("zeta", 1);
    record.mByName.Add("alpha", 2);
    record.mSorted["b"] = Inner{2, "two"};
    record.mSorted["a"] = Inner{1, "one"};
    // The keys 20 and 3 are added out of numeric order, and 3 has an empty list, which must still
    // be written as [] rather than left out.
    record.mById.Add(20, {1, 2});
    record.mById.Add(3, {});
    const std::string text = MapperToJson(record);
    EXPECT_EQ(text, R"({"mCount":1,"mByName":{"zeta":1,"alpha":2},)"
                    R"("mSorted":{"a":{"mValue":1,"mLabel":"one"},"b":{"mValue":2,"mLabel":"two"}},)"
                    R"("mById":{"20":[1,2],"3":[]}})");

    const WithDictionaries back = MapperToObject<WithDictionaries>(text);
    EXPECT_EQ(back.mByName.Keys(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(back.mByName.At("alpha"), 2);
    EXPECT_EQ(back.mSorted.at("b"), (Inner{2, "two"}));
    // The keys come back as integers in the order of the text: "20" and "3" become 20 and 3.
    EXPECT_EQ(back.mById.Keys(), (std::vector<int>{20, 3}));
    EXPECT_EQ(back.mById.At(20), (std::vector<int>{1, 2}));
}

TEST(JsonMapper, TopLevelListsAndDictionaries) {
    EXPECT_EQ(MapperToJson(std::vector<int>{1, 2}), "[1,2]");
    engine::OrderedMap<std::string, std::string> params;
    params.Add("b", "2");
    params.Add("a", "1");
    EXPECT_EQ(MapperToJson(params), R"({"b":"2","a":"1"})");
    const auto back = MapperToObject<engine::OrderedMap<std::string, std::string>>(R"({"x":"1","y":"2"})");
    EXPECT_EQ(back.Keys(), (std::vector<std::string>{"x", "y"}));
    // The element has no "mLabel", so that member keeps its default empty text instead of making
    // the read fail.
    EXPECT_EQ(MapperToObject<std::vector<Inner>>(R"([{"mValue":4}])"), (std::vector<Inner>{{4, ""}}));
}

// One bad input and a part of the message it must give. Matching a fragment lets a row check just
// the path, the key or the reason.
struct BadKeyCase {
    const char* json;
    const char* fragment;
};

// An integer key must be whole, non-empty and within 32 bits: 4294967296 is 2^32, which a plain
// narrowing would turn into 0. In the row with key "1" the key is good and the failure lies in the
// list, so the message carries the full path 'mById.1[0]'.
TEST(JsonMapper, DictionaryKeysThatAreNotIntegersFail) {
    const BadKeyCase cases[] = {
        {R"({"mById":{"x":[]}})", "key \"x\" of 'mById' must be a 32-bit integer"},
        {R"({"mById":{"1.5":[]}})", "key \"1.5\""},
        {R"({"mById":{"":[]}})", "key \"\""},
        {R"({"mById":{"4294967296":[]}})", "key \"4294967296\""},
        {R"({"mById":{"1":["a"]}})", "'mById.1[0]' must be a 32-bit integer"},
        {R"({"mById":[1]})", "'mById' must be an object, found an array"},
    };
    for (const BadKeyCase& c : cases) {
        const std::string message = MapperError<WithDictionaries>(c.json);
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.json << " -> " << message;
    }
}

// The -1 and "unset" defaults differ from what the rows below put into those members, so a member
// that was left alone can be told from one that was read.
struct Numbers {
    int mInt = -1;
    std::int64_t mLong = -1;
    std::uint8_t mByte = 0;
    float mFloat = -1;
    bool mBool = false;
    std::string mText = "unset";
    Colour mColour = Colour::Red;
    VEXA_JSON_RECORD(Numbers, VEXA_FIELD(mInt), VEXA_FIELD(mLong), VEXA_FIELD(mByte), VEXA_FIELD(mFloat),
                     VEXA_FIELD(mBool), VEXA_FIELD(mText), VEXA_FIELD(mColour))
};

// Reals read into an integer are rounded, with halves going to the even neighbour: 2.5 gives 2,
// 3.5 gives 4 and -2.5 gives -2. Truncation would give 3 for 3.5. Booleans and numbers convert
// into each other, and a number read into a text keeps its JSON spelling.
TEST(JsonMapper, NumbersAreReadLeniently) {
    struct Case {
        const char* json;
        int mInt;
        bool mBool;
        const char* mText;
    };
    // A row sets one key, so its other two columns repeat the defaults of Numbers: -1, false and
    // "unset".
    const Case cases[] = {
        {R"({"mInt":2.5})", 2, false, "unset"},   {R"({"mInt":3.5})", 4, false, "unset"},
        {R"({"mInt":-2.5})", -2, false, "unset"}, {R"({"mInt":true})", 1, false, "unset"},
        {R"({"mBool":2})", -1, true, "unset"},    {R"({"mBool":0})", -1, false, "unset"},
        {R"({"mText":12})", -1, false, "12"},     {R"({"mText":1.5})", -1, false, "1.5"},
    };
    for (const Case& c : cases) {
        const Numbers n = MapperToObject<Numbers>(c.json);
        EXPECT_EQ(n.mInt, c.mInt) << c.json;
        EXPECT_EQ(n.mBool, c.mBool) << c.json;
        EXPECT_EQ(n.mText, c.mText) << c.json;
    }
    EXPECT_EQ(MapperToObject<Numbers>(R"({"mFloat":3})").mFloat, 3.0f);
    // An enum is read by its number, and a real without a fraction will do: 7.0 gives Blue, whose
    // value is 7.
    EXPECT_EQ(MapperToObject<Numbers>(R"({"mColour":7.0})").mColour, Colour::Blue);
}

// Leniency ends at text: "3" is not parsed into a number, nor "Blue" into an enum. Range is judged
// after rounding, so 255.6 becomes 256 and no longer fits 8 bits, yet the message quotes the
// number as written. 1e19 lies above the largest 64-bit signed value, about 9.22e18.
TEST(JsonMapper, TextWhereANumberIsExpectedFails) {
    const BadKeyCase cases[] = {
        {R"({"mInt":"3"})", "'mInt' must be a 32-bit integer, found a text (\"3\")"},
        {R"({"mFloat":"0.5"})", "'mFloat' must be a 32-bit real, found a text"},
        {R"({"mBool":"true"})", "'mBool' must be a boolean, found a text"},
        {R"({"mColour":"Blue"})", "'mColour' must be a 32-bit integer"},
        {R"({"mByte":300})", "'mByte' must be an unsigned 8-bit integer, found 300 (out of range)"},
        {R"({"mByte":255.6})", "'mByte' must be an unsigned 8-bit integer, found 255.6 (out of range)"},
        {R"({"mLong":1e19})", "out of range"},
        {R"({"mText":[]})", "'mText' must be a text, found an array"},
        {R"({"mInt":null})", "'mInt' must be a 32-bit integer, found null"},
        {R"([1])", "Cannot read Numbers: the top-level value must be an object, found an array"},
        {R"({"mInt":)", "Cannot read Numbers: malformed JSON text"},
    };
    for (const BadKeyCase& c : cases) {
        const std::string message = MapperError<Numbers>(c.json);
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.json << " -> " << message;
    }
}

// mCalls is not registered, so it stays out of the text and can count hook calls without changing
// the expected JSON.
TEST(JsonMapper, HooksAreNotCalled) {
    struct Hooked {
        int mValue = 0;
        int mCalls = 0;
        void OnBeforeSerialize() { ++mCalls; }
        void OnAfterDeserialize() { ++mCalls; }
        VEXA_JSON_RECORD(Hooked, VEXA_FIELD(mValue))
    };
    Hooked record;
    EXPECT_EQ(MapperToJson(record), R"({"mValue":0})");
    EXPECT_EQ(record.mCalls, 0);
    EXPECT_EQ(MapperToObject<Hooked>(R"({"mValue":1})").mCalls, 0);
}

// A top-level null is accepted and gives a default value, unlike a null for an integer member,
// which the table of failures above rejects.
TEST(JsonMapper, NullTopLevelGivesTheEmptyValue) {
    EXPECT_EQ(MapperToObject<Inner>("null"), Inner{});
    EXPECT_TRUE(MapperToObject<std::vector<int>>("null").empty());
}

// ErrorCode is a property of the base class, so the mapper writes it first while the field writer
// leaves it out.
TEST(JsonMapper, DerivedRecordsWriteTheBaseMembersFirst) {
    PayData data;
    data.SetErrorCode(2);
    data.productId = "coins_100";
    data.price = 99;
    EXPECT_EQ(MapperToJson(data), R"({"ErrorCode":2,"productId":"coins_100","price":99})");
    EXPECT_EQ(ToJson(data), R"({"productId":"coins_100","price":99})");
    // Keys may come in another order than they are written, and the unknown key "extra" is
    // ignored.
    const PayData back = MapperToObject<PayData>(R"({"price":5,"ErrorCode":7,"extra":{}})");
    EXPECT_EQ(back.ErrorCode(), 7);
    EXPECT_EQ(back.price, 5);
}

TEST(JsonMapper, TemplateContainersAreRecordsToo) {
    const SerializableList<int> empty;
    EXPECT_EQ(ToJson(empty), R"({"list":[]})");
    // The list constructor is explicit, so the inner lists have to be spelled out as
    // SerializableList<int>.
    const SerializableList<SerializableList<int>> nested({SerializableList<int>({3, 5}), SerializableList<int>()});
    const std::string text = ToJson(nested);
    EXPECT_EQ(text, R"({"list":[{"list":[3,5]},{"list":[]}]})");
    const auto back = FromJson<SerializableList<SerializableList<int>>>(text);
    ASSERT_EQ(back.Items().size(), 2u);
    EXPECT_EQ(back.Items()[0].Items(), (std::vector<int>{3, 5}));
    // The one member is registered for the field writer alone, which leaves the mapper an object
    // without keys.
    EXPECT_EQ(MapperToJson(empty), "{}");
}
