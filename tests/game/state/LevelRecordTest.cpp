/*
 * Checks that a level in play survives being stored as JSON, read back, refreshed, cleared or
 * found damaged. LevelInPlay builds one rich sample level, which tests either write straight to
 * the settings store or push into the live managers with PlayLevel before SaveLevelInPlay takes
 * its snapshot. The ExpectSame helpers compare by value down to single words, because words are
 * held by shared pointers and comparing those would compare addresses. Save().LevelData() gives
 * the record in memory, while Stored reads the text in the store, so a test can tell the two
 * apart.
 */
#include "framework/core/VexaSettingRecord.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/state/LevelData.h"
#include "game/state/SaveManager.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::json::Json;

void ExpectSameWord(const WordDataPtr& actual, const WordDataPtr& expected, const std::string& where) {
    SCOPED_TRACE(where);
    // A fatal failure leaves only this helper, so a null on one side is never dereferenced below,
    // and the caller still goes on to its next word. Two nulls count as equal.
    ASSERT_EQ(actual == nullptr, expected == nullptr);
    if (!expected)
        return;
    EXPECT_EQ(actual->ParentKey, expected->ParentKey);
    EXPECT_EQ(actual->Type, expected->Type);
    EXPECT_EQ(actual->Key, expected->Key);
    EXPECT_EQ(actual->Icon, expected->Icon);
    EXPECT_EQ(actual->ColorTag, expected->ColorTag);
    EXPECT_EQ(actual->BgColor.r, expected->BgColor.r);
    EXPECT_EQ(actual->BgColor.g, expected->BgColor.g);
    EXPECT_EQ(actual->BgColor.b, expected->BgColor.b);
    EXPECT_EQ(actual->BgColor.a, expected->BgColor.a);
    EXPECT_EQ(actual->IconPath, expected->IconPath);
    EXPECT_EQ(actual->IsCollectItem, expected->IsCollectItem);
    EXPECT_EQ(actual->CanCollectGold, expected->CanCollectGold);
    EXPECT_EQ(actual->IsSeedWord, expected->IsSeedWord);
    EXPECT_EQ(actual->IsKettleWord, expected->IsKettleWord);
}

void ExpectSameWords(const std::vector<WordDataPtr>& actual, const std::vector<WordDataPtr>& expected,
                     const std::string& where) {
    // The sizes must agree before the loop, since it indexes both lists by the length of the
    // expected one.
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectSameWord(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
}

void ExpectSameBoard(const std::array<SaveWordData, 24>& actual, const std::array<SaveWordData, 24>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].IsInterlocked, expected[i].IsInterlocked) << "slot " << i;
        EXPECT_EQ(actual[i].HaveMerged, expected[i].HaveMerged) << "slot " << i;
        ExpectSameWord(actual[i].WordData, expected[i].WordData, "slot " + std::to_string(i));
    }
}

// Banners are compared by position as well as content, so the same banners in another order fail.
void ExpectSameGroups(const std::vector<WordGroupData>& actual, const std::vector<WordGroupData>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].IsActive, expected[i].IsActive) << "banner " << i;
        EXPECT_EQ(actual[i].Keys, expected[i].Keys) << "banner " << i;
    }
}

// The plain fields and string lists use their own equality. The board, the queues and the banners
// go through helpers that name the slot, word or banner that differs.
void ExpectSameLevel(const LevelData& actual, const LevelData& expected) {
    EXPECT_EQ(actual.Level, expected.Level);
    ExpectSameBoard(actual.SceneWordData, expected.SceneWordData);
    EXPECT_EQ(actual.CurMergeNum, expected.CurMergeNum);
    EXPECT_EQ(actual.RelationshipDatas, expected.RelationshipDatas);
    EXPECT_EQ(actual.CanMergeGroups, expected.CanMergeGroups);
    EXPECT_EQ(actual.CanMergeWords, expected.CanMergeWords);
    EXPECT_EQ(actual.ItemCollectWords, expected.ItemCollectWords);
    EXPECT_EQ(actual.CanCollectGoldWords, expected.CanCollectGoldWords);
    ExpectSameWords(actual.Level2WordCache, expected.Level2WordCache, "Level2WordCache");
    ExpectSameWords(actual.Level3WordCache, expected.Level3WordCache, "Level3WordCache");
    ExpectSameGroups(actual.GroupItems, expected.GroupItems);
}

// Gives every word but a final one a parent key made from its own, so W7 gets the parent PW7. Both
// states of the optional parent are thereby stored. All marks start as false and there is no icon
// path.
WordDataPtr Word(const std::string& key, WordType type, int colorTag) {
    return std::make_shared<WordData>(type == WordType::Final ? std::nullopt : std::optional<std::string>("P" + key),
                                      type, key, colorTag, engine::Color::white(), std::nullopt, false, false, false,
                                      false);
}

// A level in the middle of play: a full board whose words are shared with the queues, every mark on some word,
// merges, hint lists, relationships and six banners, two of them solved.
LevelData LevelInPlay() {
    std::vector<WordDataPtr> words;
    // Types repeat every three words and colour tags every six, so W25 has type value 1 and colour
    // tag 1.
    for (int i = 0; i < 30; ++i)
        words.push_back(Word("W" + std::to_string(i), static_cast<WordType>(i % 3), i % 6));
    // The marks go on after the words are made. Board and queues hold pointers to these same
    // objects, so W1 carries its mark in both places. W1 to W6 all lie on the board.
    words[1]->IsCollectItem = true;
    words[2]->CanCollectGold = true;
    words[3]->IsSeedWord = true;
    words[4]->IsKettleWord = true;
    words[5]->IconPath = "Icons/Middle/5";
    // 0.1 has no exact binary form while the other three channels do. As the channels are compared
    // exactly, the stored text has to keep enough digits to give the same number back.
    words[6]->BgColor = engine::Color(0.1f, 0.25f, 0.5f, 0.75f);

    std::array<SaveWordData, 24> board;
    // The first flag is set on slots 0, 5, 10, 15 and 20, the second on every third slot. They
    // coincide only on slots 0 and 15, so two swapped flags would show.
    for (int i = 0; i < 23; ++i)
        board[i] = SaveWordData(i % 5 == 0, i % 3 == 0, words[i]);
    // Slot 23 is empty.

    std::vector<WordGroupData> banners(6);
    // Banners 1, 2, 4 and 5 stay as default-built, so the stored list mixes filled and untouched
    // banners.
    banners[0] = WordGroupData(true, {"F0", "A", "B", "C", "D"});
    banners[3] = WordGroupData(true, {"F3", "E", "F", "G", "H"});

    // W1 and W2 stand both on the board and in a queue, while W24, W25 and W26 are in a queue
    // only. The level is 12 with 7 merges, numbers that later tests expect literally.
    return LevelData(12, 7, board, {words[1], words[24], words[25]}, {words[26], words[2]}, {"F1", "F2"},
                     {"W7", "W8", "W9"}, banners, {"W1", "W11"}, {"W2"},
                     {RelationshipData("F0", {"A", "B", "C", "D"}), RelationshipData("M1", {"W1", "W2", "W3", "W4"})});
}

class LevelRecordTest : public SaveManagerWorldTest {
protected:
    // The key under which the text of an unreadable level is kept, next to the level's own key.
    std::string CorruptKey() const { return std::string(SaveManager::levelDataKey) + VexaSettingRecord::CorruptSuffix; }

    // Puts a level's state where the level snapshot reads it.
    static void PlayLevel(const LevelData& level) {
        // The board, the banners and CanCollectGoldWords are not handed over here. Tests compare
        // the first two with what GamePlayManager itself reports, and expect the third to be empty
        // in a new record.
        LevelManager::SetCurLevel(level.Level);
        LevelManager::SetCurMergeNum(level.CurMergeNum);
        // This copies the list but not the words, which stay shared with the sample level.
        LevelManager::Level2WordCache() = level.Level2WordCache;
        LevelManager::Level3WordCache() = level.Level3WordCache;
        LevelManager::RelationshipDatas() = level.RelationshipDatas;
        GamePlayManager::CanMergeGroups() = level.CanMergeGroups;
        GamePlayManager::CanMergeWords() = level.CanMergeWords;
        GamePlayManager::CollectWords() = level.ItemCollectWords;
    }
};

TEST_F(LevelRecordTest, ALevelInPlayReadsBackEqualAfterARestart) {
    const LevelData saved = LevelInPlay();
    settings->SetObject(SaveManager::levelDataKey, saved);
    Restart();

    const auto read = Save().LevelData();

    ASSERT_NE(read, nullptr);
    ExpectSameLevel(*read, saved);
    // An empty slot has to come back as null, not as a word with empty fields.
    EXPECT_EQ(read->SceneWordData[23].WordData, nullptr);
    // A word on the board and in a queue comes back as two equal records.
    ExpectSameWord(read->SceneWordData[1].WordData, read->Level2WordCache[0], "shared word");
    // This compares pointers: once a level has been read, later reads hand out the same record.
    EXPECT_EQ(Save().LevelData(), read);
}

TEST_F(LevelRecordTest, TheStoredRelationshipUsesTheTwoNamedKeys) {
    settings->SetObject(SaveManager::levelDataKey, LevelInPlay());
    const Json stored = engine::json::Parse(settings->GetString(SaveManager::levelDataKey));
    EXPECT_EQ(stored["RelationshipDatas"][0],
              engine::json::Parse(R"({"CompositeWord":"F0","BaseWords":["A","B","C","D"]})"));
    // The empty slot 23 is written too, so the array keeps its full length and each index keeps
    // its meaning.
    EXPECT_EQ(stored["SceneWordData"].size(), 24u);
}

// A missing level is not remembered as missing. The first read gives null, and a level stored
// afterwards is found without a restart.
TEST_F(LevelRecordTest, WithoutAStoredLevelEachReadAsksTheStoreAgain) {
    EXPECT_EQ(Save().LevelData(), nullptr);
    settings->SetObject(SaveManager::levelDataKey, LevelInPlay());
    ASSERT_NE(Save().LevelData(), nullptr);
    EXPECT_EQ(Save().LevelData()->Level, 12);
}

TEST_F(LevelRecordTest, ASaveTakesTheLiveLevelAndASecondSaveRefreshesIt) {
    const LevelData level = LevelInPlay();
    PlayLevel(level);

    SaveLevelInPlay();

    auto record = Save().LevelData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Level, 12);
    EXPECT_EQ(record->CurMergeNum, 7);
    // The expected board comes from the live manager, since PlayLevel sets none.
    ExpectSameBoard(record->SceneWordData, GamePlayManager::GetFormWordData());
    ExpectSameGroups(record->GroupItems, GamePlayManager::GetGroupWordDatas());
    ExpectSameWords(record->Level2WordCache, level.Level2WordCache, "Level2WordCache");
    EXPECT_EQ(record->CanMergeGroups, level.CanMergeGroups);
    EXPECT_EQ(record->ItemCollectWords, level.ItemCollectWords);
    // The sample level lists W2 here, but the list never reached the managers and a new record
    // starts without it.
    EXPECT_TRUE(record->CanCollectGoldWords.empty());
    // The text in the store must say the same as the record in memory.
    ExpectSameLevel(Stored<LevelData>(SaveManager::levelDataKey), *record);

    // The record holds copies: the live level changes, and only the next save takes the change.
    record->CanCollectGoldWords = {"kept"};
    LevelManager::SetCurMergeNum(8);
    GamePlayManager::CanMergeGroups() = {"F2"};
    LevelManager::Level2WordCache().pop_back();
    GamePlayManager::CollectWords().push_back("W12");
    // The live count is already 8 and the live queue is down to two words, yet the record keeps 7
    // and three.
    EXPECT_EQ(record->CurMergeNum, 7);
    EXPECT_EQ(record->Level2WordCache.size(), 3u);

    SaveLevelInPlay();

    // Saving the same level again updates the record in place, so the pointer taken earlier still
    // refers to the current one.
    EXPECT_EQ(Save().LevelData(), record);
    EXPECT_EQ(record->CurMergeNum, 8);
    EXPECT_EQ(record->CanMergeGroups, std::vector<std::string>{"F2"});
    EXPECT_EQ(record->Level2WordCache.size(), 2u);
    EXPECT_EQ(record->ItemCollectWords, (std::vector<std::string>{"W1", "W11", "W12"}));
    // The mark was set on the record alone. It survives because a refresh does not touch this
    // list.
    EXPECT_EQ(record->CanCollectGoldWords, std::vector<std::string>{"kept"});
    ExpectSameLevel(Stored<LevelData>(SaveManager::levelDataKey), *record);
}

TEST_F(LevelRecordTest, TheFirstSaveOfAnotherLevelBuildsANewRecord) {
    PlayLevel(LevelInPlay());
    SaveLevelInPlay();
    // This mark tells a refreshed record from a new one: a refresh would keep it.
    Save().LevelData()->CanCollectGoldWords = {"old"};

    // Only the level number changes, from 12 to 13, and that alone makes the next save start a new
    // record.
    LevelManager::SetCurLevel(13);
    SaveLevelInPlay();

    EXPECT_EQ(Save().LevelData()->Level, 13);
    EXPECT_TRUE(Save().LevelData()->CanCollectGoldWords.empty());
    EXPECT_EQ(Stored<LevelData>(SaveManager::levelDataKey).Level, 13);
}

TEST_F(LevelRecordTest, ClearingEmptiesTheRecordButKeepsTheCollectWordsAndSavesIt) {
    settings->SetObject(SaveManager::levelDataKey, LevelInPlay());

    // Nothing has read the level before this call, so clearing has to fetch the stored record
    // itself in order to keep its two word lists.
    Save().ClearLevelData();

    const auto stored = Stored<LevelData>(SaveManager::levelDataKey);
    EXPECT_EQ(stored.Level, 0);
    EXPECT_EQ(stored.CurMergeNum, 0);
    // The empty braces stand for 24 default slots, so the board keeps its size and loses its words
    // and flags.
    ExpectSameBoard(stored.SceneWordData, {});
    EXPECT_TRUE(stored.RelationshipDatas.empty());
    EXPECT_TRUE(stored.CanMergeGroups.empty());
    EXPECT_TRUE(stored.CanMergeWords.empty());
    EXPECT_TRUE(stored.Level2WordCache.empty());
    EXPECT_TRUE(stored.Level3WordCache.empty());
    // The banner list ends up with no entries, rather than six inactive ones.
    EXPECT_TRUE(stored.GroupItems.empty());
    EXPECT_EQ(stored.ItemCollectWords, (std::vector<std::string>{"W1", "W11"}));
    EXPECT_EQ(stored.CanCollectGoldWords, std::vector<std::string>{"W2"});

    // The emptied record is of no level, so the next save builds a new one.
    LevelManager::SetCurLevel(5);
    SaveLevelInPlay();
    EXPECT_EQ(Stored<LevelData>(SaveManager::levelDataKey).Level, 5);
}

TEST_F(LevelRecordTest, ClearingWithoutALevelStoresNothing) {
    Save().ClearLevelData();
    // Clearing must not create an empty level record where there was none.
    EXPECT_FALSE(settings->HasSetting(SaveManager::levelDataKey));
}

// ---- Stored level records that do not read ----

struct DamagedLevel {
    // This becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // The stored text made from a good record.
    std::function<std::string(Json)> text;
};

// The text of the good record after the change.
std::function<std::string(Json)> Changed(std::function<void(Json&)> change) {
    // The record is taken by value, so each call damages its own copy.
    return [change](Json record) {
        change(record);
        return engine::json::Dump(record);
    };
}

class DamagedLevelRecord : public LevelRecordTest, public ::testing::WithParamInterface<DamagedLevel> {};

TEST_P(DamagedLevelRecord, IsKeptAsideOnceAndReplacedByTheNextSave) {
    // All cases start from the same good record, so a failed read comes from the one damage the
    // case adds.
    const std::string text = GetParam().text(engine::json::ToJsonValue(LevelInPlay()));
    settings->SetString(SaveManager::levelDataKey, text);

    EXPECT_EQ(Save().LevelData(), nullptr);
    EXPECT_EQ(Save().LevelData(), nullptr);

    EXPECT_EQ(settings->GetString(CorruptKey()), text);
    // Two reads give one error: the damaged text is reported and set aside at the first read only.
    EXPECT_EQ(Errors().size(), 1u);

    LevelManager::SetCurLevel(12);
    SaveLevelInPlay();
    EXPECT_EQ(Stored<LevelData>(SaveManager::levelDataKey).Level, 12);
    // The good save replaces the level's own key and leaves the text set aside untouched.
    EXPECT_EQ(settings->GetString(CorruptKey()), text);
}

// The first two cases replace the whole text; the others break one place in a record that is
// otherwise good. Dropping one board slot leaves 23, dropping a base word of M1 leaves three, and
// removing index 4 from the untouched banner 2 leaves four keys. The last three put text where a
// number belongs.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedLevelRecord,
    ::testing::Values(DamagedLevel{"MalformedText", [](Json) { return std::string(R"({"Level":12,)"); }},
                      DamagedLevel{"NotAnObject", [](Json) { return std::string("[]"); }},
                      DamagedLevel{"BoardOf23Slots", Changed([](Json& j) { j["SceneWordData"].erase(0); })},
                      DamagedLevel{"BoardNotAnArray", Changed([](Json& j) { j["SceneWordData"] = Json::object(); })},
                      DamagedLevel{"RelationshipOfThreeWords",
                                   Changed([](Json& j) { j["RelationshipDatas"][1]["BaseWords"].erase(0); })},
                      DamagedLevel{"BannerOfFourKeys", Changed([](Json& j) { j["GroupItems"][2]["Keys"].erase(4); })},
                      DamagedLevel{"LevelAsText", Changed([](Json& j) { j["Level"] = "twelve"; })},
                      DamagedLevel{"ColourChannelAsText",
                                   Changed([](Json& j) { j["Level2WordCache"][0]["BgColor"]["g"] = "green"; })},
                      DamagedLevel{"WordTypeAsText",
                                   Changed([](Json& j) { j["Level3WordCache"][0]["Type"] = "Base"; })}),
    [](const ::testing::TestParamInfo<DamagedLevel>& info) { return std::string(info.param.name); });

TEST_F(LevelRecordTest, ADamagedLevelLeavesThePlayerRecordAsStored) {
    settings->SetString(SaveManager::playerDataKey, R"({"Level":30,"Gold":900})");
    settings->SetString(SaveManager::levelDataKey, "[]");

    EXPECT_EQ(Save().LevelData(), nullptr);
    EXPECT_EQ(Save().Level(), 30);
    Save().SetLevel(31);
    // Setting the level rewrites the player record. The gold of 900 is still there, so that record
    // was read from its own key and not reset along with the level.
    EXPECT_EQ(Stored<PlayerData>(SaveManager::playerDataKey).Gold, 900);
}

} // namespace
