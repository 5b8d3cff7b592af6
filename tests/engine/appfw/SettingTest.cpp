/*
 * Tests the settings store from its text values up to the component that games use. DefaultSetting
 * keeps names and values as text in insertion order, DefaultSettingSerializer writes it to a
 * versioned binary stream and reads it back, and SettingComponent forwards to a replaceable back
 * end and adds records stored as JSON. The stream tests cover the exact layout, truncation and
 * corrupt input, all of which must end in an exception rather than a half-filled map. The
 * component tests cover when loading and saving happen around the framework's start and shutdown.
 */
#include "engine/appfw/DefaultSetting.h"
#include "engine/appfw/DefaultSettingSerializer.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/MemorySettingHelper.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/testing/World.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace engine::appfw;

// A record with a field of each sort: text, number and list. The starting mLevel of 1 lets tests
// tell a new record from a zeroed one.
struct Profile {
    std::string mName;
    int mLevel = 1;
    std::vector<int> mStars;

    VEXA_JSON_RECORD(Profile, VEXA_FIELD(mName), VEXA_FIELD(mLevel), VEXA_FIELD(mStars))
};

class SettingTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// The typed setters and getters are conversions over a single stored text. A bool is written with
// a capital, as "True", and 0.1f is written as "0.1", which still reads back as exactly the same
// float. Names come back in the order they were first set.
TEST_F(SettingTest, TypedValuesAreStoredAsTheirText) {
    DefaultSetting settings;
    settings.SetBool("Music", true);
    settings.SetInt("Level", -42);
    settings.SetFloat("Volume", 0.1f);
    settings.SetString("Name", "Zoë");
    EXPECT_EQ(settings.GetString("Music"), "True");
    EXPECT_EQ(settings.GetString("Level"), "-42");
    EXPECT_EQ(settings.GetString("Volume"), "0.1");
    EXPECT_TRUE(settings.GetBool("Music"));
    EXPECT_EQ(settings.GetInt("Level"), -42);
    EXPECT_EQ(settings.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(settings.GetString("Name"), "Zoë");
    EXPECT_EQ(settings.GetAllSettingNames(), (std::vector<std::string>{"Music", "Level", "Volume", "Name"}));
}

TEST_F(SettingTest, AbsentSettingsAnswerTheDefault) {
    DefaultSetting settings;
    // Reading an absent name with two different defaults shows that the answer comes from the
    // caller and that the first read stored nothing.
    EXPECT_FALSE(settings.GetBool("X"));
    EXPECT_TRUE(settings.GetBool("X", true));
    EXPECT_EQ(settings.GetInt("X", 7), 7);
    EXPECT_EQ(settings.GetFloat("X", 2.5f), 2.5f);
    EXPECT_EQ(settings.GetString("X"), "");
    EXPECT_EQ(settings.GetString("X", "fallback"), "fallback");
    // TryGetString is the way to tell an absent setting from one that holds an empty text, since
    // GetString answers "" for both.
    EXPECT_FALSE(settings.TryGetString("X").has_value());
    EXPECT_FALSE(settings.HasSetting("X"));
}

// How one stored text reads as each type; nullopt: it does not, so the default comes back with a logged error.
struct StoredTextCase {
    // Stored with SetString, so it reaches the typed getters exactly as written here.
    const char* text;
    std::optional<bool> asBool;
    std::optional<int> asInt;
    std::optional<float> asFloat;
};

class SettingStoredText : public SettingTest, public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(SettingStoredText, ReadsAsEachTypeOrAnswersTheDefault) {
    const StoredTextCase& row = GetParam();
    DefaultSetting settings;
    settings.SetString("K", row.text);
    // The fallbacks are values that no row expects from a successful int or float read. For bool,
    // true is both the fallback and the answer for "True"; there the error count below tells the
    // two apart.
    EXPECT_EQ(settings.GetBool("K", true), row.asBool.value_or(true));
    EXPECT_EQ(settings.GetInt("K", 99), row.asInt.value_or(99));
    EXPECT_EQ(settings.GetFloat("K", 9.5f), row.asFloat.value_or(9.5f));
    // A failed typed read must not alter the stored text.
    EXPECT_EQ(settings.GetString("K"), row.text);
    // The ! asks whether the optional is empty, not whether its value is false. The row "false"
    // holds a bool, so it counts 0 + 1 + 1 = 2 failures, while "12" counts 1 for the bool alone.
    // Reading as a string adds none.
    const std::size_t failures = !row.asBool + !row.asInt + !row.asFloat;
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), failures);
}

// The rows mark the edges of parsing: both "True" and "false" are accepted as bools, 99999999999
// is too large for an int yet fine as a float, and a leading space makes " 3" unreadable as a
// number.
INSTANTIATE_TEST_SUITE_P(Texts, SettingStoredText,
                         ::testing::Values(StoredTextCase{"abc", {}, {}, {}}, StoredTextCase{"12", {}, 12, 12.0f},
                                           StoredTextCase{"1.5", {}, {}, 1.5f}, StoredTextCase{"True", true, {}, {}},
                                           StoredTextCase{"false", false, {}, {}},
                                           StoredTextCase{"99999999999", {}, {}, 99999999999.0f},
                                           StoredTextCase{"", {}, {}, {}}, StoredTextCase{" 3", {}, {}, {}}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.text, info.index); });

// Holds the pairs most likely to break a format: a value with quotes and braces, an empty name, an
// empty value, and multi-byte characters whose byte length differs from their character count.
DefaultSetting SampleSettings() {
    DefaultSetting settings;
    settings.SetString("VexaDictionaryData", R"({"mList":[{"mKey":"DayTime","mValue":"2024-01-15"}]})");
    settings.SetInt("CodeVersion", 3);
    settings.SetString("", "empty name");
    settings.SetString("Empty", "");
    settings.SetString("Unicode", "日本語 ✓");
    return settings;
}

TEST_F(SettingTest, SerialiserRoundTripKeepsEveryPairInOrder) {
    const auto serializer = DefaultSettingSerializer::CreateDefault();
    const DefaultSetting original = SampleSettings();
    std::stringstream stream;
    ASSERT_TRUE(serializer.Serialize(stream, original));
    const DefaultSetting read = serializer.Deserialize(stream);
    EXPECT_EQ(read, original);
    // Order is compared separately, so the test does not depend on whether equality of two
    // settings takes order into account.
    EXPECT_EQ(read.GetAllSettingNames(), original.GetAllSettingNames());
}

TEST_F(SettingTest, SerialisedStreamHasTheDocumentedLayout) {
    DefaultSetting settings;
    settings.SetString("ab", "xyz");
    std::stringstream stream;
    ASSERT_TRUE(DefaultSettingSerializer::CreateDefault().Serialize(stream, settings));
    // The length must be given because the text contains zero bytes and would otherwise end at the
    // first one. The parts are 6 bytes of header and version, 4 of entry count, then a 4-byte
    // length before each text: 4 + 2 for "ab" and 4 + 3 for "xyz". The numbers are little-endian.
    const std::string expected("VXSET\0"
                               "\1\0\0\0"
                               "\2\0\0\0ab"
                               "\3\0\0\0xyz",
                               6 + 4 + 6 + 7);
    EXPECT_EQ(stream.str(), expected);
}

TEST_F(SettingTest, EveryTruncationOfAStreamFailsCleanly) {
    const auto serializer = DefaultSettingSerializer::CreateDefault();
    std::stringstream full;
    ASSERT_TRUE(serializer.Serialize(full, SampleSettings()));
    const std::string bytes = full.str();
    // The loop stops one short of the full size, since the whole stream is valid. Cuts that fall
    // exactly between two entries must fail too, which works because the entry count is stored up
    // front.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::istringstream cut(bytes.substr(0, length));
        EXPECT_THROW(serializer.Deserialize(cut), engine::Exception) << "length " << length;
    }
}

struct CorruptCase {
    const char* name;
    // A std::string rather than a character pointer, because the streams contain zero bytes and
    // need an explicit length.
    std::string bytes;
};

class SettingCorruptStream : public SettingTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingCorruptStream, FailsWithAnEngineException) {
    std::istringstream stream(GetParam().bytes);
    EXPECT_THROW(DefaultSettingSerializer::CreateDefault().Deserialize(stream), engine::Exception);
}

// HugeCount announces far more entries than the stream holds, and LengthPastTheEnd a name length
// of 0x7fffffff with two bytes left; both must fail on the missing data. In the latter, "ab" is a
// separate literal because a and b are hex digits and would be drawn into the \x7f escape.
// DuplicateName is well formed, 10 + 10 + 10 bytes, and is refused for using the name "a" twice.
INSTANTIATE_TEST_SUITE_P(Streams, SettingCorruptStream,
                         ::testing::Values(CorruptCase{"WrongHeader", std::string("GARBAGE\0\0\0\0", 11)},
                                           CorruptCase{"UnknownVersion", std::string("VXSET\7\0\0\0\0", 10)},
                                           CorruptCase{"HugeCount", std::string("VXSET\0\xff\xff\xff\xff", 10)},
                                           CorruptCase{"LengthPastTheEnd", std::string("VXSET\0\1\0\0\0\xff\xff\xff\x7f"
                                                                                       "ab",
                                                                                       16)},
                                           CorruptCase{"DuplicateName", std::string("VXSET\0\2\0\0\0"
                                                                                    "\1\0\0\0a\1\0\0\0x"
                                                                                    "\1\0\0\0a\1\0\0\0y",
                                                                                    10 + 10 + 10)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingTest, AFailedReadLeavesTheMapUntouched) {
    DefaultSetting settings = SampleSettings();
    // DefaultSetting reads the body without the header, so the bytes start at the count: one
    // entry, a name length of 5, and just two characters of the name. The failure comes after
    // reading has begun, which is when a map filled in place would already have been changed.
    std::istringstream cut(std::string("\1\0\0\0\5\0\0\0ab", 10));
    EXPECT_THROW(settings.Deserialize(cut), engine::IOException);
    EXPECT_EQ(settings, SampleSettings());
}

TEST_F(SettingTest, SerialiserUsesTheHighestRegisteredVersionAndReadsByTheHeader) {
    // The default serializer already knows version 0; registering version 1 beside it makes that
    // the newest.
    DefaultSettingSerializer serializer = DefaultSettingSerializer::CreateDefault();
    serializer.RegisterSerializeCallback(1, [](std::ostream& stream, const DefaultSetting&) {
        stream << "v1";
        return true;
    });
    // Ignores the stream and returns a marker, so the result proves which callback ran.
    serializer.RegisterDeserializeCallback(1, [](std::istream&) {
        DefaultSetting marker;
        marker.SetString("read by", "version 1");
        return marker;
    });
    std::stringstream stream;
    ASSERT_TRUE(serializer.Serialize(stream, DefaultSetting{}));
    // The serializer writes the header and the version byte itself, and the callback adds just the
    // body: 5 + 1 + 2 = 8 bytes.
    EXPECT_EQ(stream.str(), std::string("VXSET\1v1", 8));
    EXPECT_EQ(serializer.Deserialize(stream).GetString("read by"), "version 1");

    std::stringstream version0;
    // An explicit version overrides the choice of the highest. The stream then carries version 0,
    // so reading it goes to the older callback although version 1 is registered.
    ASSERT_TRUE(serializer.Serialize(version0, SampleSettings(), 0));
    EXPECT_EQ(serializer.Deserialize(version0), SampleSettings());
}

// Failure is reported by the return value, and not even the header may be written, so a caller is
// not left with a stream that has no body.
TEST_F(SettingTest, SerialiserWithoutCallbacksWritesNothing) {
    DefaultSettingSerializer empty;
    std::stringstream stream;
    EXPECT_FALSE(empty.Serialize(stream, SampleSettings()));
    EXPECT_TRUE(stream.str().empty());
}

// Adds a registered SettingComponent to the world, so stepping the world starts it and shutting
// the framework down reaches it.
class SettingComponentTest : public SettingTest {
protected:
    SettingComponentTest() : settings(std::make_shared<SettingComponent>()) { Framework::Register(settings); }
    std::shared_ptr<SettingComponent> settings;
};

TEST_F(SettingComponentTest, ForwardsToItsMemoryBackEndByDefault) {
    ASSERT_NE(std::dynamic_pointer_cast<MemorySettingHelper>(settings->GetSettingHelper()), nullptr);
    settings->SetInt("Gold", 120);
    settings->SetBool("Sound", false);
    EXPECT_EQ(settings->Count(), 2);
    EXPECT_EQ(settings->GetInt("Gold"), 120);
    EXPECT_FALSE(settings->GetBool("Sound", true));
    // The return value tells whether there was something to remove, so the second removal answers
    // false.
    EXPECT_TRUE(settings->RemoveSetting("Gold"));
    EXPECT_FALSE(settings->RemoveSetting("Gold"));
    EXPECT_EQ(settings->GetAllSettingNames(), std::vector<std::string>{"Sound"});
    settings->RemoveAllSettings();
    EXPECT_EQ(settings->Count(), 0);
}

TEST_F(SettingComponentTest, RecordsRoundTripAsFieldBasedJson) {
    Profile profile{"Ann", 12, {3, 1, 2}};
    settings->SetObject("Profile", profile);
    // Fields appear under their member names, in the order given to VEXA_JSON_RECORD. Renaming a
    // field would therefore make saved records lose it.
    EXPECT_EQ(settings->GetString("Profile"), R"({"mName":"Ann","mLevel":12,"mStars":[3,1,2]})");
    const Profile read = settings->GetObject<Profile>("Profile");
    EXPECT_EQ(read.mName, "Ann");
    EXPECT_EQ(read.mLevel, 12);
    EXPECT_EQ(read.mStars, (std::vector<int>{3, 1, 2}));
}

TEST_F(SettingComponentTest, AbsentRecordIsANewRecordOrTheGivenDefault) {
    // Without a given default the answer is a freshly made Profile, whose mLevel starts at 1.
    // Neither read stores anything, as the last check shows.
    EXPECT_EQ(settings->GetObject<Profile>("Missing").mLevel, 1);
    EXPECT_EQ(settings->GetObject<Profile>("Missing", Profile{"Default", 5, {}}).mName, "Default");
    EXPECT_FALSE(settings->HasSetting("Missing"));
}

TEST_F(SettingComponentTest, UnreadableRecordIsLoggedKeptAsideAndAnsweredWithADefault) {
    // A capture of its own, so the count at the end covers just the messages of this test body.
    engine::LogCapture logs;
    settings->SetString("Profile", "{not json");
    // Occupies the first name for set-aside records with a different text, which forces the search
    // on to "Profile.corrupt1".
    settings->SetString("Profile.corrupt", "an older unreadable text");

    // The first read copies the bad text to "Profile.corrupt1". The second finds that same text
    // already there and reuses the name, so no "Profile.corrupt2" appears, but it logs again; this
    // is why two errors are expected below.
    EXPECT_EQ(settings->GetObject<Profile>("Profile").mLevel, 1);
    EXPECT_EQ(settings->GetObject<Profile>("Profile", Profile{"Default", 5, {}}).mName, "Default");

    // The first sibling holds another text, so the record goes to the next one, once.
    EXPECT_EQ(settings->GetString("Profile.corrupt"), "an older unreadable text");
    EXPECT_EQ(settings->GetString("Profile.corrupt1"), "{not json");
    EXPECT_FALSE(settings->HasSetting("Profile.corrupt2"));
    // The original stays in place, so reading is not what destroys it; a later SetObject may still
    // overwrite it.
    EXPECT_EQ(settings->GetString("Profile"), "{not json");
    EXPECT_EQ(logs.CountContaining(engine::LogLevel::Error, "Profile.corrupt1"), 2u);
}

// A back end that counts its calls and can be told to fail.
class ScriptedHelper : public MemorySettingHelper {
public:
    // Replaces the inherited loading altogether: it counts the call and returns the scripted
    // result without touching any stored value.
    bool Load() override {
        ++loads;
        return loadResult;
    }
    bool Save() override {
        ++saves;
        return saveResult;
    }
    int loads = 0;
    int saves = 0;
    bool loadResult = true;
    bool saveResult = true;
};

TEST_F(SettingComponentTest, LoadsWhenStartedAndSavesWhenTheFrameworkShutsDown) {
    auto helper = std::make_shared<ScriptedHelper>();
    settings->SetSettingHelper(helper);
    // Loading happens when the component starts, on the first step. The second step shows that it
    // is not repeated per frame.
    world.Step();
    world.Step();
    EXPECT_EQ(helper->loads, 1);
    // Shutdown saves without an explicit call to Save, and does so once.
    Framework::Shutdown(ShutdownType::Quit);
    EXPECT_EQ(helper->saves, 1);
}

TEST_F(SettingComponentTest, AnExplicitLoadBeforeStartIsNotRepeated) {
    auto helper = std::make_shared<ScriptedHelper>();
    settings->SetSettingHelper(helper);
    // The component remembers that it was loaded, so the start on the next step does not load
    // again and overwrite values set in between.
    settings->Load();
    world.Step();
    EXPECT_EQ(helper->loads, 1);
}

TEST_F(SettingComponentTest, FailedLoadAndSaveAreLoggedAsErrors) {
    auto helper = std::make_shared<ScriptedHelper>();
    // The results are scripted before the helper is handed over, so no call can see the successful
    // defaults.
    helper->loadResult = false;
    helper->saveResult = false;
    settings->SetSettingHelper(helper);
    // The component both returns the back end's failure and logs it, so a caller that ignores the
    // result still leaves a trace.
    EXPECT_FALSE(settings->Load());
    EXPECT_FALSE(settings->Save());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Load settings failure."));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Save settings failure."));
}

TEST_F(SettingComponentTest, RefusesANullBackEnd) {
    EXPECT_THROW(settings->SetSettingHelper(nullptr), engine::ArgumentNullException);
    // The null is refused before the old back end is let go, so the component remains usable after
    // the exception.
    EXPECT_NE(settings->GetSettingHelper(), nullptr);
}

} // namespace
