/*
 * Checks which tables the language service reads for the current language and English level set,
 * and how it switches from one language to another. The base fixture loads small tables whose
 * words name their table and row, so a test can tell from one word where a record came from. Table
 * tests set the language directly on the localization component; switch tests go through the
 * manager, which stores the choice at once, loads the dictionary over later frames and then
 * notifies a listener. The manager, the framework slots and the simulated load failures are shared
 * by the whole process, so the fixtures reset them around each test.
 */
#include "game/content/LanguageManager.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaLocalizationJsonHelper.h"
#include "framework/core/VexaNotification.h"
#include "game/state/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::appfw::Framework;
using engine::appfw::Language;

// A level row whose only distinguishing cell is its final word.
std::string LevelRow(int id, const std::string& finalWord) {
    // The leading tab leaves the first cell blank, so the id is the second cell. The cells between
    // id and final word have the same content in each row.
    return "\t" + std::to_string(id) + "\tignored\t0\t\t0\tTrue\t0\t0\t" + finalWord + "\t\t\n";
}

std::string Levels(const std::string& prefix, int count) {
    std::string text;
    // Ids run from 1 without gaps, and the word repeats the id: Levels("A", 3) gives rows 1 to 3
    // with the final words A1, A2 and A3.
    for (int id = 1; id <= count; ++id)
        text += LevelRow(id, prefix + std::to_string(id));
    return text;
}

// Relationship rows: id, level, composite word, four base words.
std::string RelationshipRow(int id, int levelId, const std::string& word) {
    // The base words are the composite word with 1 to 4 added, so "SEA" brings SEA1, SEA2, SEA3
    // and SEA4.
    return "\t" + std::to_string(id) + "\t" + std::to_string(levelId) + "\t" + word + "\t" + word + "1\t" + word +
           "2\t" + word + "3\t" + word + "4\n";
}

// The headless framework with the game's slots bound, and small tables: English sets A (3 levels), B (2) and C (1),
// Spanish (2 levels), German (1 level) and the hard-level flags of three levels.
class LanguageManagerTest : public ::testing::Test {
protected:
    LanguageManagerTest() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        // The reset comes before the components are fetched and bound, so the slots set below are
        // the ones the test runs with. The world is the first member and therefore already exists
        // here.
        engine::ResetProcessState();
        localization = Framework::Get<engine::appfw::LocalizationComponent>();
        tables = Framework::Get<engine::appfw::DataTableComponent>();
        VexaGameEntryBase::SetLocalization(localization);
        VexaGameEntryBase::SetDataTable(tables);
        VexaGameEntryBase::SetSetting(Framework::Get<engine::appfw::SettingComponent>());
        VexaGameEntryBase::SetEvent(Framework::Get<engine::appfw::EventComponent>());
        localization->SetLanguage(Language::English);

        Load<VexaLevelInfoEnA>(Levels("A", 3));
        Load<VexaLevelInfoEnB>(Levels("B", 2));
        Load<VexaLevelInfoEnC>(Levels("C", 1));
        Load<VexaLevelInfoSpanish>(Levels("S", 2));
        Load<VexaLevelInfoGerman>(Levels("G", 1));
        // Level 1 owns two rows with a row of level 3 between them, so a lookup by level has to
        // filter the table and not just read neighbouring rows.
        Load<VexaRelationshipEnglishInfo>(RelationshipRow(1, 1, "SEA") + RelationshipRow(2, 3, "SUN") +
                                          RelationshipRow(3, 1, "SKY"));
        Load<VexaRelationshipSpanishInfo>(RelationshipRow(1, 1, "MAR"));
        Load<VexaRelationshipGermanInfo>("");
        // Level: EnA EnB EnC SpA.
        Load<VexaDifficultLevelInfo>("\t1\t1\t0\t0\t1\n"
                                     "\t2\t0\t1\t0\t0\n"
                                     "\t3\t1\t0\t1\t1\n");
    }
    ~LanguageManagerTest() override {
        // The slots are static and outlive the fixture, so they are cleared here. The body of a
        // destructor runs before the members are destroyed, which means the world still exists
        // during the reset.
        engine::ResetProcessState();
        VexaGameEntryBase::SetLocalization(nullptr);
        VexaGameEntryBase::SetDataTable(nullptr);
        VexaGameEntryBase::SetSetting(nullptr);
        VexaGameEntryBase::SetEvent(nullptr);
    }

    template <class TRow> void Load(const std::string& text) {
        // Dropping the present table first lets a test replace one that the constructor loaded. A
        // parse error ends only this function, as the assertion returns from Load and not from its
        // caller; the test goes on with the failure recorded.
        tables->DestroyDataTable<TRow>();
        std::string error;
        ASSERT_TRUE(tables->CreateDataTable<TRow>()->ParseData(std::string_view(text), {}, &error)) << error;
    }

    // Hands the language service the English level set of the levelType, as the apply of remote configuration does.
    static void SetLevelType(const std::string& levelType) {
        Manager()->SetEnglishLevelSet(LanguageManager::EnglishLevelSetOf(levelType));
    }

    static std::string FinalWordOf(const VexaBaseLevelInfo& level) {
        // A record without a row has a null FinalWord, so both the pointer and the list are
        // checked before the first word is taken.
        return level.FinalWord && !level.FinalWord->empty() ? level.FinalWord->front() : std::string();
    }

    static const std::shared_ptr<LanguageManager>& Manager() { return LanguageManager::Instance(); }

    // The world is declared first, so it is built before the two component pointers and destroyed
    // after them.
    engine::testing::World world;
    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
    std::shared_ptr<engine::appfw::DataTableComponent> tables;
};

TEST_F(LanguageManagerTest, LanguageListIsTheTwelveContentLanguagesInPickerOrder) {
    // Copying the entries into a vector keeps their iteration order, so the comparison below fails
    // on a changed order as well as on a changed name.
    std::vector<std::pair<Language, std::string>> list(Manager()->LanguageName.begin(), Manager()->LanguageName.end());
    const std::vector<std::pair<Language, std::string>> expected{
        {Language::English, "English"},
        {Language::PortugueseBrazil, "Português (Brasil)"},
        {Language::Italian, "Italiano"},
        {Language::Spanish, "Español"},
        {Language::German, "Deutsch"},
        {Language::French, "Français"},
        {Language::ChineseTraditional, "繁體中文"},
        {Language::Japanese, "日本語"},
        {Language::Korean, "한국어"},
        {Language::Malay, "Malay"},
        {Language::Indonesian, "Indonesian"},
        {Language::Thai, "Thai"},
    };
    EXPECT_EQ(list, expected);
}

// ---------------------------------------------------------------------------------------------------------------
// Which tables a language reads

struct TableCase {
    const char* Name;
    Language Current;
    // Turned into a level set by SetLevelType. It matters only where the English tables are read.
    const char* LevelType;
    // Both the highest level expected and the number of entries in the shuffled list, since the
    // fixture's ids have no gaps.
    int MaxLevel;
    const char* FirstFinalWord;
};

class LanguageTableChoice : public LanguageManagerTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(LanguageTableChoice, LevelsAndShuffledListComeFromTheChosenTable) {
    const TableCase& c = GetParam();
    // Level set and language are set independently; the manager combines them when it is asked for
    // a level, so nothing has to be refreshed in between.
    SetLevelType(c.LevelType);
    localization->SetLanguage(c.Current);

    EXPECT_EQ(Manager()->GetMaxLevel(), c.MaxLevel);
    EXPECT_EQ(FinalWordOf(Manager()->GetLevelInfo(1)), c.FirstFinalWord);
    // The order of the shuffled list is random, so the words are compared as sets. The size check
    // then shows that the levels gave as many different words as there are levels, with none
    // standing in for another.
    std::set<std::string> shuffled;
    for (const auto& level : Manager()->GetRandomLevelInfo())
        shuffled.insert(FinalWordOf(level));
    std::set<std::string> expected;
    for (int id = 1; id <= c.MaxLevel; ++id)
        expected.insert(FinalWordOf(Manager()->GetLevelInfo(id)));
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(shuffled.size(), static_cast<std::size_t>(c.MaxLevel));
}

// A level type other than A, B or C falls back to set A, as "Z" does with 3 levels and A1. Spanish
// and German ignore the level type. Russian has no tables of its own and reads English, so with
// "B" it gets 2 levels and B1.
const TableCase kTableCases[] = {
    {"EnglishA", Language::English, "A", 3, "A1"},
    {"EnglishB", Language::English, "B", 2, "B1"},
    {"EnglishC", Language::English, "C", 1, "C1"},
    {"EnglishEmptyLevelType", Language::English, "", 3, "A1"},
    {"EnglishOtherLevelType", Language::English, "Z", 3, "A1"},
    {"SpanishWhateverLevelType", Language::Spanish, "B", 2, "S1"},
    {"GermanOneLevel", Language::German, "C", 1, "G1"},
    {"LanguageWithoutContentReadsEnglishByLevelType", Language::Russian, "B", 2, "B1"},
};

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTableChoice, ::testing::ValuesIn(kTableCases),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.Name); });

TEST_F(LanguageManagerTest, LevelRecordTakesItsRelationshipsFromTheLanguagesTableInTableOrder) {
    const auto level = Manager()->GetLevelInfo(1);
    EXPECT_EQ(level.Id(), 1);
    // Rows 1 (SEA) and 3 (SKY) belong to level 1, while row 2 (SUN) belongs to level 3. The result
    // keeps the order of the table.
    ASSERT_EQ(level.Relationship.size(), 2u);
    EXPECT_EQ(level.Relationship[0], RelationshipData("SEA", {"SEA1", "SEA2", "SEA3", "SEA4"}));
    EXPECT_EQ(level.Relationship[1].CompositeWord(), "SKY");

    // Level 2 exists but owns no relationship row, which gives an empty list and not a failure.
    EXPECT_TRUE(Manager()->GetLevelInfo(2).Relationship.empty());
    EXPECT_TRUE(Manager()->GetRelationshipInfo(2).empty());
    // Another language's relationships while English is current.
    const auto spanish = Manager()->GetRelationshipInfo(1, Language::Spanish);
    ASSERT_EQ(spanish.size(), 1u);
    EXPECT_EQ(spanish[0].CompositeWord(), "MAR");
}

TEST_F(LanguageManagerTest, LevelWithoutRowGivesAnEmptyRecordAndLogsIt) {
    // The English set has levels 1 to 3, so 9 has no row. The caller gets a record with id 0 and a
    // null FinalWord and must check for it; the error log is the other sign.
    const auto level = Manager()->GetLevelInfo(9);
    EXPECT_EQ(level.Id(), 0);
    EXPECT_EQ(level.FinalWord, nullptr);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "No level 9"));
}

TEST_F(LanguageManagerTest, ShuffledListOfNoLevelsIsEmptyAndOfOneLevelIsThatLevel) {
    localization->SetLanguage(Language::German);
    const auto one = Manager()->GetRandomLevelInfo();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(FinalWordOf(one[0]), "G1");

    // This replaces the fixture's one German level, and the same two calls must then cope with
    // having nothing to count or shuffle.
    Load<VexaLevelInfoGerman>("");
    EXPECT_EQ(Manager()->GetMaxLevel(), 0);
    EXPECT_TRUE(Manager()->GetRandomLevelInfo().empty());
}

TEST_F(LanguageManagerTest, LanguageWhoseTablesAreNotLoadedHasNoLevels) {
    // Thai is one of the twelve content languages, so it does not fall back to English as Russian
    // does. With its tables not loaded it simply has no levels and no relationships.
    localization->SetLanguage(Language::Thai);
    EXPECT_EQ(Manager()->GetMaxLevel(), 0);
    EXPECT_TRUE(Manager()->GetRandomLevelInfo().empty());
    EXPECT_TRUE(Manager()->GetRelationshipInfo(1).empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Hard levels

struct HardCase {
    const char* Name;
    Language Current;
    const char* LevelType;
    int LevelId;
    bool Hard;
    // Whether the check logs that the difficulty table is abnormal. "Not hard" can be a normal
    // answer or the result of a failed lookup, and only the log tells them apart.
    bool Logged;
};

class HardLevel : public LanguageManagerTest, public ::testing::WithParamInterface<HardCase> {};

TEST_P(HardLevel, FollowsTheLanguagesColumn) {
    const HardCase& c = GetParam();
    SetLevelType(c.LevelType);
    localization->SetLanguage(c.Current);
    // Clearing last leaves only what the check itself logs, so setup messages can't satisfy or
    // spoil the expectation below.
    world.Logs().Clear();
    EXPECT_EQ(Manager()->CheckIsDifficultLevel(c.LevelId), c.Hard);
    EXPECT_EQ(world.Logs().Contains("关卡难度表异常"), c.Logged);
}

// The table has 3 rows. Id 3 is still looked up, id 4 is past the end and quietly not hard, and id
// 0 passes the upper bound but finds no row, which is logged. The level tables play no part:
// English C has one level and Spanish two, yet level 3 is hard in both.
const HardCase kHardCases[] = {
    {"EnglishAHard", Language::English, "A", 1, true, false},
    {"EnglishANotHard", Language::English, "A", 2, false, false},
    {"EnglishBReadsEnB", Language::English, "B", 2, true, false},
    {"EnglishCAtTheRowCount", Language::English, "C", 3, true, false},
    {"EnglishRowCountPlusOne", Language::English, "A", 4, false, false},
    {"EnglishLevelZeroHasNoRow", Language::English, "A", 0, false, true},
    {"EnglishEmptyLevelTypeNeverHard", Language::English, "", 1, false, false},
    {"EnglishOtherLevelTypeNeverHard", Language::English, "Z", 3, false, false},
    {"SpanishReadsSpAWhateverLevelType", Language::Spanish, "B", 1, true, false},
    {"SpanishNotHard", Language::Spanish, "A", 2, false, false},
    {"SpanishAtTheRowCount", Language::Spanish, "", 3, true, false},
    {"GermanNeverHard", Language::German, "A", 1, false, false},
    {"JapaneseNeverHard", Language::Japanese, "A", 3, false, false},
};

INSTANTIATE_TEST_SUITE_P(Levels, HardLevel, ::testing::ValuesIn(kHardCases),
                         [](const ::testing::TestParamInfo<HardCase>& info) { return std::string(info.param.Name); });

TEST_F(LanguageManagerTest, UntilALevelSetIsHandedEnglishPlaysSetAWithNoHardLevelWhateverRemoteConfigurationHolds) {
    // The remote configuration manager receives "B", but the language service does not read it
    // from there; only SetEnglishLevelSet changes the set.
    RemoteConfigManager::Instance()->ParseLevelTypeConfigData("B");
    EXPECT_EQ(Manager()->EnglishLevelSet(), std::nullopt);
    EXPECT_EQ(Manager()->GetMaxLevel(), 3);
    EXPECT_EQ(FinalWordOf(Manager()->GetLevelInfo(1)), "A1");
    // Levels 1 and 3 are flagged in the column of set A. They still count as not hard here,
    // because without a handed set the levels come from A but no difficulty column is chosen.
    for (int level = 1; level <= 3; ++level)
        EXPECT_FALSE(Manager()->CheckIsDifficultLevel(level)) << level;

    SetLevelType("B");
    EXPECT_EQ(Manager()->EnglishLevelSet(), VexaDifficultLevelSet::EnB);
    EXPECT_EQ(Manager()->GetMaxLevel(), 2);
    // Level 2 is flagged only in the EnB column, so a true answer shows that the handed set picks
    // the column too.
    EXPECT_TRUE(Manager()->CheckIsDifficultLevel(2));
    // A later hand-over replaces it, an unknown levelType with none.
    SetLevelType("Z");
    EXPECT_EQ(Manager()->EnglishLevelSet(), std::nullopt);
    EXPECT_EQ(Manager()->GetMaxLevel(), 3);
    // Level 1 is hard when set A is handed over explicitly, so false here shows that the unknown
    // type left no set at all and did not select A.
    EXPECT_FALSE(Manager()->CheckIsDifficultLevel(1));
}

TEST_F(LanguageManagerTest, HardLevelTableNotLoadedGivesNotHardWithTheLog) {
    SetLevelType("A");
    // Level 1 is flagged for set A in the table just removed, so the answer can only come from the
    // missing table. It is reported like a missing row.
    tables->DestroyDataTable<VexaDifficultLevelInfo>();
    EXPECT_FALSE(Manager()->CheckIsDifficultLevel(1));
    EXPECT_TRUE(world.Logs().Contains("关卡难度表异常"));
}

// ---------------------------------------------------------------------------------------------------------------
// Middle words and key texts

// Mapping rows: id, icon, then the words of English, PortugueseBrazil, Italian, Spanish, German, French,
// ChineseTraditional, Japanese, Korean, Thai, Malay, Indonesian.
std::string MappingRow(int id, const std::string& icon, const std::string& english, const std::string& spanish) {
    // Only the English and Spanish words vary between rows; the other ten languages get fixed
    // fillers. Spanish is the fourth language in this table but the second in the key text table,
    // so the two row layouts can't be swapped.
    return "\t" + std::to_string(id) + "\t" + icon + "\t" + english + "\tpt\tit\t" + spanish +
           "\tde\tfr\tzh\tja\tko\tth\tms\tid\n";
}

TEST_F(LanguageManagerTest, MiddleWordMapKeepsTheLaterRowOfTheSameWord) {
    Load<VexaMiddleWordMappingInfo>(MappingRow(1, "icon/fruit1", "FRUIT", "FRUTA") +
                                    MappingRow(2, "icon/fruit2", "FRUIT", "FRUTAS") +
                                    MappingRow(3, "icon/tree", "TREE", "ARBOL"));
    // The map is keyed by the word in the current language. Rows 1 and 2 share FRUIT, so three
    // rows give two entries, and row 2 replaces row 1 with both its id and its icon.
    const auto& map = Manager()->MiddleMappingInfos();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("FRUIT").Id(), 2);
    EXPECT_EQ(map.at("FRUIT").IconPath(), "icon/fruit2");
    EXPECT_EQ(map.at("TREE").Key(), "TREE");
}

TEST_F(LanguageManagerTest, MiddleWordMapIsRebuiltForTheNewLanguage) {
    Load<VexaMiddleWordMappingInfo>(MappingRow(1, "icon/fruit", "FRUIT", "FRUTA"));
    // Asking for the map once builds it for English, so the steps below start from a map that
    // holds the old language's words.
    ASSERT_TRUE(Manager()->MiddleMappingInfos().contains("FRUIT"));

    localization->SetLanguage(Language::Spanish);
    // The language was set on the component and not through the manager, so the rebuild has to be
    // asked for explicitly.
    Manager()->RefreshLanguageMiddleMappingInfos();
    const auto& map = Manager()->MiddleMappingInfos();
    EXPECT_FALSE(map.contains("FRUIT"));
    ASSERT_TRUE(map.contains("FRUTA"));
    EXPECT_EQ(map.at("FRUTA").IconPath(), "icon/fruit");
}

TEST_F(LanguageManagerTest, MiddleWordMapOfAnEmptyTableIsEmpty) {
    Load<VexaMiddleWordMappingInfo>("");
    EXPECT_TRUE(Manager()->MiddleMappingInfos().empty());
    // A table that isn't loaded must give an empty map, just as the table loaded above does.
    tables->DestroyDataTable<VexaMiddleWordMappingInfo>();
    EXPECT_TRUE(Manager()->GetMiddleMappingInfo().empty());
}

TEST_F(LanguageManagerTest, KeyTextIsTheCurrentLanguagesColumnAndAnUnknownKeyAnswersItself) {
    // Key, English, Spanish, PortugueseBrazil, Italian, German, French, ChineseTraditional, Japanese, Korean, Thai,
    // Malay, Indonesian.
    Load<VexaWordLanguageMappingInfo>("\t1\tFRUIT\tFruit\tFruta\tpt\tit\tObst\tfr\tzh\tja\tko\tth\tms\tid\n");
    EXPECT_EQ(Manager()->GetStringByKey("FRUIT"), "Fruit");
    localization->SetLanguage(Language::German);
    EXPECT_EQ(Manager()->GetStringByKey("FRUIT"), "Obst");
    // Russian has no column of its own, so the English text is used.
    localization->SetLanguage(Language::Russian);
    EXPECT_EQ(Manager()->GetStringByKey("FRUIT"), "Fruit");

    // An unknown key comes back unchanged, so a caller still has something to show. The log line
    // says that no mapping was found for the key TREE.
    EXPECT_EQ(Manager()->GetStringByKey("TREE"), "TREE");
    EXPECT_TRUE(world.Logs().Contains("未找到Key为 TREE 的多语言映射"));
}

// ---------------------------------------------------------------------------------------------------------------
// Switching the language

std::string ShippedDictionary(const std::string& language) {
    std::string text;
    std::string error;
    // The file is read from the source tree and not through the asset system, so a simulated load
    // failure does not affect the expected texts. A failed read is recorded, and the test goes on
    // with whatever text holds.
    EXPECT_TRUE(engine::appfw::ReadWholeFile(std::filesystem::path(VEXA_SOURCE_DIR) /
                                                 "content/VexaResources/Localization" / language /
                                                 "Dictionaries/Default.json",
                                             text, &error))
        << error;
    return text;
}

// The text of a key in a shipped dictionary.
std::string ShippedText(Language language, const std::string& key) {
    // A separate component parses the file, so the one under test keeps its language and texts.
    // The language name doubles as the folder name.
    engine::appfw::LocalizationComponent dictionary;
    dictionary.SetLanguage(language);
    EXPECT_TRUE(dictionary.ParseData(ShippedDictionary(engine::appfw::ToString(language))));
    return dictionary.GetString(key);
}

// The event types of the notifications 7000 received.
struct SettingListener {
    void OnNotification(std::any, engine::appfw::GameEventArgs& e) {
        // The cast relies on this notification being sent with VexaEventArgs. The order of arrival
        // is kept, so tests can check both how often and with which type the listener was called.
        Received.push_back(static_cast<VexaEventArgs&>(e).EventType().value_or(""));
    }
    std::vector<std::string> Received;
};

// The game's parser on the component, the shipped English texts held, and a listener of notification 7000.
class LanguageSwitchTest : public LanguageManagerTest {
protected:
    LanguageSwitchTest() {
        // The parser has to be in place before the shipped file is parsed on the next line.
        localization->SetLocalizationHelper(std::make_shared<VexaLocalizationJsonHelper>());
        EXPECT_TRUE(localization->ParseData(ShippedDictionary("English")));
        // Later compared with the count after a switch: an equal count means that the texts were
        // replaced and not added to.
        englishCount = localization->DictionaryCount();
        VexaNotification::AddNotification(Constant::Notification::EventId_Setting,
                                          engine::appfw::EventHandler(&listener, &SettingListener::OnNotification));
        // From here on the logs hold only what the switch under test writes.
        world.Logs().Clear();
    }
    // The simulated failures are static and would otherwise make the same path fail in a later
    // test.
    ~LanguageSwitchTest() override { engine::appfw::AssetReader::ClearFailPaths(); }

    static std::string DictionaryOf(Language language) {
        return "Assets/GameMain/VexaResources/Localization/" + engine::appfw::ToString(language) +
               "/Dictionaries/Default.json";
    }
    static std::string StoredLanguage() { return VexaGameEntryBase::Setting()->GetString("Setting.Language", ""); }
    // Frames until no load is watched, and a few more for the queued notifications.
    bool Settle() {
        // Gives up after 5 seconds and then returns false, which is why tests assert the result
        // before looking at texts. The flag is taken before the extra frames run.
        const bool settled = world.RunUntil([] { return Manager()->allow; }, 5.0f);
        world.RunFor(0.1f);
        return settled;
    }
    std::size_t Subscriptions() const {
        const auto& events = VexaGameEntryBase::Event();
        // One subscription for success and one for failure: 2 while a load is watched, 0 when none
        // is. More than 2 would mean that a watch was added without removing the earlier one.
        return events->Count(engine::appfw::LoadDictionarySuccessEventArgs::EventId) +
               events->Count(engine::appfw::LoadDictionaryFailureEventArgs::EventId);
    }

    SettingListener listener;
    int englishCount = 0;
};

struct UnchangedCase {
    const char* Name;
    Language Requested;
};

class LanguageSwitchUnchanged : public LanguageSwitchTest, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(LanguageSwitchUnchanged, StoresLoadsAndAnnouncesNothing) {
    Manager()->SetLanguage(GetParam().Requested);
    // Checked straight after the call, before a frame has run, so that a load which starts and
    // quickly ends can't go unnoticed. The checks after half a second catch late effects.
    EXPECT_TRUE(Manager()->allow);
    EXPECT_EQ(Subscriptions(), 0u);
    world.RunFor(0.5f);
    EXPECT_EQ(localization->Language(), Language::English);
    EXPECT_EQ(StoredLanguage(), "");
    EXPECT_EQ(localization->DictionaryCount(), englishCount);
    EXPECT_FALSE(world.Logs().Contains("Load dictionary"));
    EXPECT_TRUE(listener.Received.empty());
}

// A language without content of its own has no dictionary: it is taken as English, here the current language.
const UnchangedCase kUnchangedCases[] = {
    {"SameLanguage", Language::English},
    {"RussianHasNoContent", Language::Russian},
    {"Unspecified", Language::Unspecified},
};

INSTANTIATE_TEST_SUITE_P(Switch, LanguageSwitchUnchanged, ::testing::ValuesIn(kUnchangedCases),
                         [](const ::testing::TestParamInfo<UnchangedCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(LanguageSwitchTest, LanguageWithoutContentIsTakenAsEnglishWithAWarning) {
    // Spanish is set directly on the component, so taking Russian as English is a real change
    // here. With English current the same request would do nothing, as the cases above show.
    localization->SetLanguage(Language::Spanish);
    Manager()->SetLanguage(Language::Russian);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "'Russian' has no content of its own"));
    EXPECT_EQ(localization->Language(), Language::English);
    EXPECT_EQ(StoredLanguage(), "English");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(localization->GetString("OK"), ShippedText(Language::English, "OK"));
}

TEST_F(LanguageSwitchTest, NewLanguageIsStoredItsDictionaryReplacesTheTextsAndTheScreensAreTold) {
    Manager()->SetLanguage(Language::Spanish);
    // The switch has two stages. Language and setting change within the call, while the texts wait
    // for the load. Code that runs in between sees the new language with the old texts, and allow
    // is false for that time.
    EXPECT_FALSE(Manager()->allow);
    EXPECT_EQ(Subscriptions(), 2u);
    EXPECT_EQ(localization->Language(), Language::Spanish);
    EXPECT_EQ(StoredLanguage(), "Spanish");
    EXPECT_EQ(Manager()->GetDictionaryAsset("ignored", VexaLoadType::Json), DictionaryOf(Language::Spanish));
    // The English texts stay until the Spanish file has parsed.
    EXPECT_EQ(localization->GetString("OK"), ShippedText(Language::English, "OK"));

    ASSERT_TRUE(Settle());
    EXPECT_EQ(Subscriptions(), 0u);
    EXPECT_EQ(localization->GetString("OK"), ShippedText(Language::Spanish, "OK"));
    EXPECT_EQ(localization->GetString("Level"), ShippedText(Language::Spanish, "Level"));
    // The Spanish file has as many entries as the English one, so the same count shows that no
    // English texts are left beside the new ones.
    EXPECT_EQ(localization->DictionaryCount(), englishCount);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Info, "Load dictionary '" + DictionaryOf(Language::Spanish) + "' OK."));
    EXPECT_EQ(listener.Received, std::vector<std::string>{"RefreshLanguage"});
    EXPECT_EQ(Manager()->num, 0);
}

TEST_F(LanguageSwitchTest, DictionaryPathFollowsTheLoadType) {
    const std::string stem = "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Default.";
    // The asset name passed in has no influence: "Other" still leads to Default. Only the load
    // type picks the extension, and OnlyTextInEditor shares "bytes" with Bytes.
    EXPECT_EQ(Manager()->GetDictionaryAsset("Other", VexaLoadType::Json), stem + "json");
    EXPECT_EQ(Manager()->GetDictionaryAsset("Other", VexaLoadType::Text), stem + "xml");
    EXPECT_EQ(Manager()->GetDictionaryAsset("Other", VexaLoadType::Bytes), stem + "bytes");
    EXPECT_EQ(Manager()->GetDictionaryAsset("Other", VexaLoadType::OnlyTextInEditor), stem + "bytes");
}

TEST_F(LanguageSwitchTest, MissingDictionaryRevertsFourTimesAndThenKeepsThePreviousTexts) {
    // Registered under the same asset path that the manager builds for German, so only that load
    // fails and the way back to English still works.
    engine::appfw::AssetReader::FailPath(DictionaryOf(Language::German), "Simulated missing dictionary.");
    const std::string englishOk = ShippedText(Language::English, "OK");
    for (int failure = 1; failure <= 4; ++failure) {
        SCOPED_TRACE("failure " + std::to_string(failure));
        Manager()->SetLanguage(Language::German);
        // Settling covers the failed German load and the return to English that follows it.
        ASSERT_TRUE(Settle());
        // The counter keeps growing from 1 to 4, although each return to English loads
        // successfully in between. That success does not reset it.
        EXPECT_EQ(Manager()->num, failure);
        EXPECT_EQ(localization->Language(), Language::English);
        EXPECT_EQ(StoredLanguage(), "English");
        EXPECT_EQ(localization->GetString("OK"), englishOk);
    }
    EXPECT_EQ(
        world.Logs().CountContaining(LogLevel::Error, "Can not load dictionary '" + DictionaryOf(Language::German) +
                                                          "' from '" + DictionaryOf(Language::German) +
                                                          "' with error message 'Simulated missing dictionary.'."),
        4u);

    // With the counter at 4, the fifth failure is no longer reverted. German stays both current
    // and stored, while the texts remain English, so language and texts differ from here on.
    Manager()->SetLanguage(Language::German);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Manager()->num, 5);
    EXPECT_EQ(localization->Language(), Language::German);
    EXPECT_EQ(StoredLanguage(), "German");
    // The game is never left without texts: the English ones stay.
    EXPECT_EQ(localization->DictionaryCount(), englishCount);
    EXPECT_EQ(localization->GetString("OK"), englishOk);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "The texts of English stay in place."));
    EXPECT_EQ(Subscriptions(), 0u);
    // Each revert announced the English texts again; the fifth failure announced nothing.
    EXPECT_EQ(listener.Received, std::vector<std::string>(4, "RefreshLanguage"));
}

TEST_F(LanguageSwitchTest, WatchIgnoresTheOutcomeOfAnotherDictionary) {
    Manager()->SetLanguage(Language::Spanish);
    const auto& events = VexaGameEntryBase::Event();
    const std::string other = DictionaryOf(Language::English);
    // FireNow calls the handlers before it returns, so the checks below already see their effect.
    // The failure would raise num and the success would end the watch if the dictionary path were
    // not compared.
    events->FireNow(localization, engine::appfw::LoadDictionaryFailureEventArgs::Create(other, "elsewhere", {}));
    events->FireNow(localization, engine::appfw::LoadDictionarySuccessEventArgs::Create(other, 0.0f, {}));
    EXPECT_FALSE(Manager()->allow);
    EXPECT_EQ(Manager()->num, 0);
    EXPECT_EQ(localization->Language(), Language::Spanish);
    EXPECT_EQ(Subscriptions(), 2u);

    ASSERT_TRUE(Settle());
    EXPECT_EQ(localization->GetString("OK"), ShippedText(Language::Spanish, "OK"));
    EXPECT_EQ(listener.Received, std::vector<std::string>{"RefreshLanguage"});
}

TEST_F(LanguageSwitchTest, SwitchWhileWatchingEndsOnTheLaterDictionary) {
    Manager()->SetLanguage(Language::Spanish);
    // There is no frame between the two calls, so the Spanish load is still being watched when
    // French is requested. The new watch takes the place of the old one, and only French is
    // announced.
    Manager()->SetLanguage(Language::French);
    EXPECT_EQ(Subscriptions(), 2u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(localization->Language(), Language::French);
    EXPECT_EQ(localization->GetString("OK"), ShippedText(Language::French, "OK"));
    EXPECT_EQ(listener.Received, std::vector<std::string>{"RefreshLanguage"});
}

TEST_F(LanguageSwitchTest, MiddleWordMapHoldsOnlyTheNewLanguagesWords) {
    Load<VexaMiddleWordMappingInfo>(MappingRow(1, "icon/fruit", "FRUIT", "FRUTA") +
                                    MappingRow(2, "icon/tree", "TREE", "ARBOL"));
    // Builds the map for English first, so the switch has old words to get rid of.
    ASSERT_TRUE(Manager()->MiddleMappingInfos().contains("FRUIT"));
    Manager()->SetLanguage(Language::Spanish);
    // Read without settling: the manager's own switch rebuilds the map within the call and, unlike
    // a change made on the component, needs no separate refresh. The map depends on the table and
    // not on the dictionary still being loaded.
    const auto& map = Manager()->MiddleMappingInfos();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_FALSE(map.contains("FRUIT"));
    EXPECT_EQ(map.at("ARBOL").IconPath(), "icon/tree");
}

} // namespace
