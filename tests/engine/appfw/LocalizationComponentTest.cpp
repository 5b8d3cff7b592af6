/*
 * Checks how dictionaries are read, parsed and looked up, and how language names map to enum
 * values. A read is answered later by a success or failure event, which the fixture's subscribers
 * copy into a list while the tests step the world until one arrives. The parsing tests skip assets
 * and events and hand text straight to a component. Failures are checked together with the strings
 * that were added before them, because those stay in the dictionary.
 */
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace engine::appfw;

// Common prefix of the asset names. The files themselves are looked up under the content root that
// the fixture gives its world.
const std::string kRoot = "Assets/GameMain/AppfwTest/Localization/";

// A copy of what an event carried. The args go back to the pool after the dispatch, so their
// fields cannot be read later through a kept pointer.
struct Answer {
    bool success = false;
    std::string assetName;
    std::string errorMessage;
    std::any userData;
    std::any sender;
};

// Registers the event component and the localization component and turns both kinds of answer into
// entries of one list, so a test can also see that exactly one answer came.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest()
        : world({.ContentRoot = engine::testing::World::SourceDir() / "tests/content"}),
          events(std::make_shared<EventComponent>()), localization(std::make_shared<LocalizationComponent>()) {
        Framework::Register(events);
        Framework::Register(localization);
        events->Subscribe(LoadDictionarySuccessEventArgs::EventId,
                          EventHandler([this](std::any sender, GameEventArgs& e) {
                              auto& success = static_cast<LoadDictionarySuccessEventArgs&>(e);
                              answers.push_back({true, success.DictionaryAssetName(), "", success.UserData(), sender});
                          }));
        events->Subscribe(LoadDictionaryFailureEventArgs::EventId,
                          EventHandler([this](std::any sender, GameEventArgs& e) {
                              auto& failure = static_cast<LoadDictionaryFailureEventArgs&>(e);
                              answers.push_back({false, failure.DictionaryAssetName(), failure.ErrorMessage(),
                                                 failure.UserData(), sender});
                          }));
    }

    // Steps the world until an answer arrives and returns false if none does within the limit.
    // Callers assert the result before they touch `answers[0]`.
    bool Answered() {
        return world.RunUntil([this] { return !answers.empty(); }, 1.0f);
    }

    // Declared first, so it is destroyed after the components.
    engine::testing::World world;
    std::shared_ptr<EventComponent> events;
    std::shared_ptr<LocalizationComponent> localization;
    std::vector<Answer> answers;
};

TEST_F(LocalizationTest, ReadDataAnswersWithASuccessEventCarryingTheUserData) {
    const std::string asset = kRoot + "English/Dictionaries/Default.json";
    localization->ReadData(asset, std::string("requester"));
    // The answer never comes inside the call to ReadData, even for an asset that exists.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Answered());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(answers[0].assetName, asset);
    EXPECT_EQ(std::any_cast<std::string>(answers[0].userData), "requester");
    // any_cast needs the exact stored type, so this also fixes that the sender is a shared_ptr to
    // the concrete component, not a raw or base pointer.
    EXPECT_EQ(std::any_cast<std::shared_ptr<LocalizationComponent>>(answers[0].sender), localization);

    // Key and text are equal here, but the line still proves that the key was loaded: a missing
    // one would come back as "<NoKey>Level".
    EXPECT_EQ(localization->GetString("Level"), "Level");
    EXPECT_EQ(localization->GetString("UpdateResource.Tips"), "Updating resources...");
    EXPECT_EQ(localization->GetString("Coins"), "100");
    EXPECT_EQ(localization->DictionaryCount(), 3);
}

TEST_F(LocalizationTest, TheAnsweredEventGoesBackToThePool) {
    localization->ReadData(kRoot + "English/Dictionaries/Default.json");
    ASSERT_TRUE(Answered());
    world.Step();
    const auto info = ReferencePool::GetInfo<LoadDictionarySuccessEventArgs>();
    // One unused and none in use: the event args were released after delivery and nothing still
    // counts as holding them.
    EXPECT_EQ(info.UnusedReferenceCount, 1u);
    EXPECT_EQ(info.UsingReferenceCount, 0u);
}

TEST_F(LocalizationTest, OnlyBlocksOfTheCurrentLanguageAreRead) {
    // Has to come before the read, since blocks are chosen by the language that is current when
    // the data is parsed.
    localization->SetLanguage(Language::Spanish);
    localization->ReadData(kRoot + "Spanish/Dictionaries/Default.json");
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(localization->GetString("Level"), "Nivel");
    EXPECT_EQ(localization->GetString("ReenterValidName"), "Introduce un nombre válido");
    // A block in another language is skipped without making the read fail, as the success flag
    // above shows.
    EXPECT_FALSE(localization->HasRawString("Ignored"));
}

struct FailureCase {
    const char* name;
    std::string asset;
    const char* message;           // part of the failure event's message
    const char* warning;           // part of the logged warning, "" for none
    // There is no rollback: what was parsed before the faulty entry stays available.
    std::vector<std::string> kept; // raw strings added before the failure
};

class LocalizationFailure : public LocalizationTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LocalizationFailure, AnswersWithAFailureEventCarryingTheUserData) {
    const FailureCase& row = GetParam();
    // An int as user data, so the any_cast<int> below matches the stored type exactly.
    localization->ReadData(row.asset, 7);
    ASSERT_TRUE(Answered());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].assetName, row.asset);
    EXPECT_NE(answers[0].errorMessage.find(row.message), std::string::npos) << answers[0].errorMessage;
    EXPECT_EQ(std::any_cast<int>(answers[0].userData), 7);
    if (*row.warning) {
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, row.warning));
    }
    for (const auto& key : row.kept)
        EXPECT_TRUE(localization->HasRawString(key)) << key;
    // Together with the loop above, this shows that the kept keys are the whole content and
    // nothing after the failure was added.
    EXPECT_EQ(localization->DictionaryCount(), static_cast<int>(row.kept.size()));
}

// In DuplicateKey the first 'Level' is added and the second is refused. The warning names the key,
// the event carries only the general parse message, and one string remains. A missing asset fails
// before any parsing, so nothing is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationFailure,
    ::testing::Values(FailureCase{"MissingAsset", kRoot + "French/Dictionaries/Default.json", "does not exist", "", {}},
                      FailureCase{"ElementWithoutLanguage",
                                  kRoot + "English/Dictionaries/Broken.json",
                                  "Can not parse dictionary data",
                                  "Can not parse dictionary data with exception",
                                  {"Level"}},
                      FailureCase{"DuplicateKey",
                                  kRoot + "English/Dictionaries/Duplicate.json",
                                  "Can not parse dictionary data",
                                  "Can not add raw string with key 'Level' which may be invalid or duplicate.",
                                  {"Level"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, TheReaderFailSwitchAnswersWithItsMessage) {
    const std::string asset = kRoot + "English/Dictionaries/Default.json";
    // Makes the reader fail for this one path although the asset exists; the given text must reach
    // the failure event unchanged.
    AssetReader::FailPath(asset, "simulated");
    localization->ReadData(asset);
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].errorMessage, "simulated");
}

TEST_F(LocalizationTest, WithoutAnEventComponentTheAnswerIsLoggedAndDropped) {
    // Drops both components, and only localization is registered again. The fixture still owns the
    // event component, but the framework no longer finds it.
    Framework::Reset();
    Framework::Register(localization);
    localization->ReadData(kRoot + "English/Dictionaries/Default.json");
    // Runs for a fixed time instead of waiting for an answer, because no subscriber can receive
    // one here.
    world.RunFor(0.1f);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "No event component"));
    // Args that could not be delivered must still be released, or they would count as in use for
    // good.
    EXPECT_EQ(ReferencePool::GetInfo<LoadDictionarySuccessEventArgs>().UsingReferenceCount, 0u);
}

TEST_F(LocalizationTest, ReadDataRefusesAnEmptyName) {
    // Refused at the call by an exception, unlike a missing asset, which is reported later by a
    // failure event.
    EXPECT_THROW(localization->ReadData(""), engine::ArgumentException);
}

// The default dictionary format, parsed at once while English is current.
struct ParseCase {
    const char* name;
    const char* text;
    bool ok;
    // Expected content after the parse. For failing rows it lists what was added before the faulty
    // part.
    std::vector<std::pair<std::string, std::string>> strings;
};

class DictionaryFormat : public ::testing::TestWithParam<ParseCase> {
protected:
    engine::testing::World world;
};

TEST_P(DictionaryFormat, ParsesLanguageBlocks) {
    // Not registered with the framework: ParseData works on the component alone and returns its
    // result directly.
    LocalizationComponent localization;
    EXPECT_EQ(localization.ParseData(GetParam().text), GetParam().ok);
    ASSERT_EQ(localization.DictionaryCount(), static_cast<int>(GetParam().strings.size()));
    for (const auto& [key, value] : GetParam().strings)
        EXPECT_EQ(localization.GetRawString(key), value) << key;
    if (!GetParam().ok) {
        // A failed parse logs exactly one warning, not one for each level that notices the
        // failure.
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 1u);
    }
}

// In the two-block row the German block sits between two English ones and is skipped, so "A" stays
// "1"; reading it would hit a duplicate key. The lower-case "english" matches no language, which
// leaves zero strings but still counts as success. Values that are not text keep their JSON form,
// so 1.5 becomes "1.5" and the object becomes {"k":[1]}. A null value fails the parse after "A"
// was added.
INSTANTIATE_TEST_SUITE_P(
    Texts, DictionaryFormat,
    ::testing::Values(
        ParseCase{"EmptyText", "", true, {}}, ParseCase{"EmptyArray", "[]", true, {}},
        ParseCase{"TwoBlocksOfOneLanguageInOrder",
                  R"([{"Language":"English","A":"1"},{"Language":"German","A":"x"},{"Language":"English","B":"2"}])",
                  true,
                  {{"A", "1"}, {"B", "2"}}},
        ParseCase{"LanguageComparedExactly", R"([{"Language":"english","A":"1"}])", true, {}},
        ParseCase{"NonTextValuesInTheirJsonText",
                  R"([{"Language":"English","N":1.5,"B":true,"O":{"k":[1]}}])",
                  true,
                  {{"N", "1.5"}, {"B", "true"}, {"O", R"({"k":[1]})"}}},
        ParseCase{"NullValueFails", R"([{"Language":"English","A":"1","B":null}])", false, {{"A", "1"}}},
        ParseCase{"EmptyKeyFails", R"([{"Language":"English","A":"1","":"x"}])", false, {{"A", "1"}}},
        ParseCase{"ElementNotAnObjectFails", R"([{"Language":"English","A":"1"},3])", false, {{"A", "1"}}},
        ParseCase{"NullLanguageFails", R"([{"Language":null}])", false, {}},
        ParseCase{"NotAnArrayFails", R"({"A":"1"})", false, {}},
        ParseCase{"MalformedFails", R"([{"Language":"English",)", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationRawStrings, MissingKeyFallsBackToTheMarkedKey) {
    engine::testing::World world;
    LocalizationComponent localization;
    EXPECT_EQ(localization.GetString("Missing"), "<NoKey>Missing");
    // The raw lookup reports a missing key as an empty optional, while GetString always has
    // something to show.
    EXPECT_FALSE(localization.GetRawString("Missing").has_value());
    EXPECT_TRUE(localization.AddRawString("K", "v"));
    // A duplicate is refused by returning false and the first value wins.
    EXPECT_FALSE(localization.AddRawString("K", "other"));
    EXPECT_EQ(localization.GetString("K"), "v");
    EXPECT_THROW(localization.AddRawString("", "v"), engine::ArgumentException);
    localization.RemoveAllRawStrings();
    EXPECT_EQ(localization.DictionaryCount(), 0);
}

TEST(LocalizationLanguage, UnspecifiedIsRefused) {
    engine::testing::World world;
    LocalizationComponent localization;
    EXPECT_EQ(localization.Language(), Language::English);
    // Unspecified is a valid enum member but not a language one can select, so setting it throws.
    EXPECT_THROW(localization.SetLanguage(Language::Unspecified), engine::ArgumentException);
    localization.SetLanguage(Language::PortugueseBrazil);
    EXPECT_EQ(localization.Language(), Language::PortugueseBrazil);
}

struct LanguageText {
    Language language;
    // The number is part of what is tested: it also serves as a text form of the language, so
    // renumbering the enum breaks the rows.
    int value;
    const char* text;
};

class LanguageNames : public ::testing::TestWithParam<LanguageText> {};

TEST_P(LanguageNames, RoundTripThroughTheirMemberName) {
    EXPECT_EQ(static_cast<int>(GetParam().language), GetParam().value);
    EXPECT_EQ(ToString(GetParam().language), GetParam().text);
    EXPECT_EQ(TryParseLanguage(GetParam().text), GetParam().language);
    // Digits are accepted as well as names: both "English" and "14" give Language::English.
    EXPECT_EQ(TryParseLanguage(std::to_string(GetParam().value)), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Members, LanguageNames,
    ::testing::Values(LanguageText{Language::Unspecified, 0, "Unspecified"},
                      LanguageText{Language::ChineseSimplified, 8, "ChineseSimplified"},
                      LanguageText{Language::ChineseTraditional, 9, "ChineseTraditional"},
                      LanguageText{Language::English, 14, "English"}, LanguageText{Language::French, 18, "French"},
                      LanguageText{Language::German, 20, "German"},
                      LanguageText{Language::Indonesian, 25, "Indonesian"},
                      LanguageText{Language::Italian, 26, "Italian"}, LanguageText{Language::Japanese, 27, "Japanese"},
                      LanguageText{Language::Korean, 28, "Korean"},
                      LanguageText{Language::PortugueseBrazil, 36, "PortugueseBrazil"},
                      LanguageText{Language::PortuguesePortugal, 37, "PortuguesePortugal"},
                      LanguageText{Language::Spanish, 45, "Spanish"}, LanguageText{Language::Thai, 47, "Thai"},
                      LanguageText{Language::Malay, 52, "Malay"}, LanguageText{Language::Kiswahili, 59, "Kiswahili"}),
    [](const auto& info) { return std::string(info.param.text); });

// Names must match exactly, so neither other casing nor a trailing space is tolerated. Numbers
// must be whole and belong to a member: "14x" has a rest after the digits, "-1" lies below the
// first value 0, and "60" is one past Kiswahili at 59.
TEST(LanguageParse, UnknownTextsDoNotParse) {
    for (const char* text : {"english", "", "60", "-1", "English ", "14x"}) {
        EXPECT_FALSE(TryParseLanguage(text).has_value()) << text;
    }
    // The way back does not fail for a value without a name; it yields the number as text, here
    // one that TryParseLanguage would not be expected to map to a member.
    EXPECT_EQ(ToString(static_cast<Language>(99)), "99");
}

} // namespace
