/*
 * Runs the content check on small word-level tables made in memory, on avatar rows and on the
 * shipped folder. Fixture holds level and relationship rows as finished text; a case edits the
 * rows, the table names or the rules, and Check joins them with the headers and returns the
 * faults. Expected line numbers follow from the order in which AddLevel appends rows, so a change
 * to that order shifts them. Fault-free fixtures are tested too, which ties the faults of the
 * broken cases to their edits.
 */
#include "tools/ContentCheck.h"

#include "tests/tools/ContentCheckTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const kLevelComment = "#\tLevelInfoEnA: fixture.\n";
const char* const kLevelColumns =
    "#\tId\tRelationship\tRandomType\tManualLayout\tMiddleNum\tIsMiddleWordSymmetrical\tFirstSolutionNum\t"
    "SameGroupPerRowNum\tFinalWord\tMiddleWord\tBaseWord\n";
// A constant of its own, because Check leaves this line out when WithKinds is false.
const char* const kLevelKinds = "#\tint\tstring\tint\tstring[]\tint[]\tbool\tint\tint\tstring[]\tstring[]\tstring[]\n";
const char* const kRelationshipHeader = "#\tRelationshipEnglishInfo: fixture.\n"
                                        "#\tId\tLevelId\tCompositeWord\tBaseWord1\tBaseWord2\tBaseWord3\tBaseWord4\n"
                                        "#\tint\tint\tstring\tstring\tstring\tstring\tstring\n";

const char* const kRulesHeader =
    "#\tRandomLevelInfo: fixture.\n"
    "#\tId\tRange\tMiddleNum\tIsMiddleWordSymmetrical\tFirstSolutionNum\tSameGroupPerRowNum\n"
    "#\tint\tint[]\tint[]\tbool\tint\tint\n";

// Levels of six groups whose first middleGroups groups each hold a middle word (the group's first word). Words are
// <level><group><n>, e.g. "A2C"; the base words of group g's middle word are those of "group" 8 + g.
struct Fixture {
    // Rows are stored without their newline, which Check adds. With all headers present, index i
    // of either list stands on line i + 4.
    std::vector<std::string> LevelRows;
    std::vector<std::string> RelationshipRows;
    // The two table names belong to one language and have to be changed together, as InTables
    // does.
    std::string LevelTable = "LevelInfoEnA";
    std::string RelationshipTable = "RelationshipEnglishInfo";
    // False drops the third header line, which also moves the level rows up by one line.
    bool WithKinds = true;
    // The text of "RandomLevelInfo"; none leaves the table out.
    std::optional<std::string> Rules;

    // n counts from 0, so Word('A', 2, 2) is "A2C". The leading letter keeps the words of
    // different levels apart; a word shared by two levels is a fault.
    static std::string Word(char level, int group, int n) {
        return std::string(1, level) + std::to_string(group) + static_cast<char>('A' + n);
    }

    // Adds one level row and 6 + middleGroups relationship rows. With m middle groups the level
    // has 6 final words, m middle words and 24 - m + 4 * m base words: 27 for one middle group, 42
    // for six. middleGroups runs from 0 to 6, since a middle word is the first word of one of the
    // six groups.
    void AddLevel(int id, char level, int middleGroups = 1) {
        std::string finals;
        std::string middles;
        std::string bases;
        const auto addBase = [&](const std::string& word) { bases += (bases.empty() ? "" : ",") + word; };
        const auto addRelationship = [&](const std::string& composite, int group) {
            // The id comes from the number of rows so far and runs on across levels: with one
            // middle word each, level 1 takes 1 to 7 and level 2 takes 8 to 14.
            std::string row =
                "\t" + std::to_string(RelationshipRows.size() + 1) + "\t" + std::to_string(id) + "\t" + composite;
            for (int n = 0; n < 4; ++n)
                row += "\t" + Word(level, group, n);
            RelationshipRows.push_back(row);
        };
        for (int group = 1; group <= 6; ++group) {
            const std::string composite = std::string(1, level) + "GROUP" + std::to_string(group);
            finals += (group > 1 ? "," : "") + composite;
            addRelationship(composite, group);
            for (int n = 0; n < 4; ++n) {
                // The first word of a middle group is listed as a middle word and not as a base
                // word; the four words it is made of are added further down.
                if (group > middleGroups || n > 0)
                    addBase(Word(level, group, n));
            }
        }
        // A separate loop, so that the middle words' rows follow the rows of all six final words.
        // In TwoLevels index 6 is therefore the row of A1A, which GroupWithoutRelationshipRow
        // erases.
        for (int group = 1; group <= middleGroups; ++group) {
            middles += (group > 1 ? "," : "") + Word(level, group, 0);
            // Adding 8 stays clear of groups 1 to 6: A1A is made of A9A to A9D, which no final
            // word uses.
            addRelationship(Word(level, group, 0), 8 + group);
            for (int n = 0; n < 4; ++n)
                addBase(Word(level, 8 + group, n));
        }
        // Relationship and ManualLayout stay empty. MiddleNum is the fifth cell and the first
        // place where "1,1" occurs in the row; MalformedCell relies on both.
        LevelRows.push_back("\t" + std::to_string(id) + "\t\t1\t\t1,1\tTrue\t1\t1\t" + finals + "\t" + middles + "\t" +
                            bases);
    }

    // Replaces a word wherever the level and relationship rows hold it.
    void Rename(const std::string& word, const std::string& with) {
        for (auto* rows : {&LevelRows, &RelationshipRows}) {
            for (auto& row : *rows) {
                // The search goes on behind the inserted text, so a replacement that contains the
                // word is not matched again. It finds substrings and not whole cells, so the word
                // must not be part of a longer one that should stay.
                for (auto at = row.find(word); at != std::string::npos; at = row.find(word, at + with.size()))
                    row.replace(at, word.size(), with);
            }
        }
    }

    std::vector<ContentCheck::Fault> Check() const {
        // The texts are put together anew on each call, so edits made to the rows before it take
        // effect.
        TableTexts tables{{LevelTable, std::string(kLevelComment) + kLevelColumns + (WithKinds ? kLevelKinds : "")},
                          {RelationshipTable, kRelationshipHeader}};
        for (const auto& row : LevelRows)
            tables[LevelTable] += row + "\n";
        for (const auto& row : RelationshipRows)
            tables[RelationshipTable] += row + "\n";
        // An empty but present text still creates the table, with its headers and no rows.
        if (Rules)
            tables["RandomLevelInfo"] = kRulesHeader + *Rules;
        return CheckTexts(tables);
    }
};

Fixture TwoLevels() {
    Fixture fixture;
    fixture.AddLevel(1, 'A');
    fixture.AddLevel(2, 'B');
    return fixture;
}

TEST(ContentCheck, WellFormedLevelsHaveNoFault) {
    // The broken cases rest on this result: TwoLevels has no fault of its own that could be taken
    // for theirs.
    const auto faults = TwoLevels().Check();
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

struct BrokenCase {
    std::string Name;
    // Changes that swap a level's id replace the first two characters of its row, the tab and a
    // one-digit id.
    std::function<void(Fixture&)> Break;
    std::string Table;
    int Line;
    std::string Column;
    std::string Message;
};

// Header lines take 1 to 3; the rows of level 1 are lines 4 (level) and 4 to 10 (relationships), level 2 line 5
// and 11 to 17.
const std::vector<BrokenCase> kBrokenCases{
    {"GapInLevelIds", [](Fixture& f) { f.LevelRows[1].replace(0, 2, "\t3"); }, "LevelInfoEnA", 5, "Id",
     "id 2 is missing"},
    {"WordTwiceInALevel", [](Fixture& f) { f.RelationshipRows[2] = "\t3\t1\tAGROUP3\tA3A\tA3B\tA3C\tA2D"; },
     "RelationshipEnglishInfo", 6, "BaseWord4", "'A2D' is twice a base word in level 1"},
    {"WordInTwoLevels", [](Fixture& f) { f.RelationshipRows[8] = "\t9\t2\tBGROUP2\tB2A\tA9C\tB2C\tB2D"; },
     "RelationshipEnglishInfo", 12, "BaseWord2", "'A9C' is also a word of level 1"},
    {"GroupWithoutRelationshipRow", [](Fixture& f) { f.RelationshipRows.erase(f.RelationshipRows.begin() + 6); },
     "LevelInfoEnA", 4, "MiddleWord", "'A1A' has no relationship row of level 1"},
    {"MiddleWordNotATile", [](Fixture& f) { f.RelationshipRows[0] = "\t1\t1\tAGROUP1\tA1E\tA1B\tA1C\tA1D"; },
     "LevelInfoEnA", 4, "MiddleWord", "'A1A' is not a tile of the level"},
    {"SevenFinalWords", [](Fixture& f) { f.RelationshipRows[0] = "\t1\t1\tAGROUP1\tA1E\tA1B\tA1C\tA1D"; },
     "LevelInfoEnA", 4, "FinalWord", "the relationships give 7 final words"},
    {"DuplicateId", [](Fixture& f) { f.LevelRows[1].replace(0, 2, "\t1"); }, "LevelInfoEnA", 5, "Id",
     "already has a data row with id 1"},
    {"LowerCaseWord", [](Fixture& f) { f.RelationshipRows[3] = "\t4\t1\tAGROUP4\tA4A\ta4b\tA4C\tA4D"; },
     "RelationshipEnglishInfo", 7, "BaseWord2", "'a4b' is not upper case"},
    {"MalformedCell", [](Fixture& f) { f.LevelRows[1].replace(f.LevelRows[1].find("1,1"), 3, "1,x"); }, "LevelInfoEnA",
     5, "MiddleNum", "Cell 5"},
    {"RelationshipOfNoLevel", [](Fixture& f) { f.RelationshipRows.push_back("\t15\t7\tC\tC1\tC2\tC3\tC4"); },
     "RelationshipEnglishInfo", 18, "LevelId", "level 7 has no row"},
};

class ContentCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckBroken, IsReportedWithTableLineAndColumn) {
    auto fixture = TwoLevels();
    GetParam().Break(fixture);
    const auto faults = fixture.Check();
    ASSERT_FALSE(faults.empty());
    // One edit can raise several faults. Putting A1E in place of A1A in AGROUP1 leaves the middle
    // word A1A without a tile, and its own relationship then counts as a seventh final word. Two
    // cases make this same edit and look for one of these faults each.
    EXPECT_TRUE(HasFault(faults, GetParam().Table, GetParam().Line, GetParam().Column, GetParam().Message))
        << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContentCheckBroken, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return info.param.Name; });

// Levels A, B, ... with the given number of middle-word groups each, and the rule rows of generated levels.
Fixture Levels(int count, int middleGroups, std::string rules) {
    Fixture fixture;
    // Level 1 gets letter A, level 6 gets F. With middleGroups 1 a level offers one final word
    // that has a middle word and five that have none; with 6 it offers none without a middle word,
    // and with 0 none with one.
    for (int id = 1; id <= count; ++id)
        fixture.AddLevel(id, static_cast<char>('A' + id - 1), middleGroups);
    fixture.Rules = std::move(rules);
    return fixture;
}

struct PackCase {
    std::string Name;
    // A function, so the fixture is built when its test runs and not while the list of cases is
    // set up.
    std::function<Fixture()> Make;
    // The fault expected; an empty table expects none at all.
    std::string Table;
    // 0 for a fault of the table as a whole, which can still name a column, such as FinalWord when
    // too few levels offer one.
    int Line;
    std::string Column;
    std::string Message;
};

// The fixture's levels as the level and relationship tables of another language.
Fixture InTables(Fixture fixture, std::string levels, std::string relationships) {
    // Just the names change; the rows stay as they are, so the same words are checked as another
    // language.
    fixture.LevelTable = std::move(levels);
    fixture.RelationshipTable = std::move(relationships);
    return fixture;
}

Fixture Renamed(Fixture fixture, const std::string& word, const std::string& with) {
    // Works on the by-value copy and returns it, which lets a case rename a word within a single
    // expression.
    fixture.Rename(word, with);
    return fixture;
}

Fixture German() {
    return InTables(TwoLevels(), "LevelInfoGerman", "RelationshipGermanInfo");
}

const std::vector<PackCase> kPackCases{
    {"TableWithoutItsLineOfKinds",
     [] {
         auto fixture = TwoLevels();
         fixture.WithKinds = false;
         return fixture;
     },
     "LevelInfoEnA", 2, "", "the build's converter rejects the table: the column names are not followed by"},
    {"LowerCaseLetterWithAnAccent", [] { return Renamed(TwoLevels(), "A4B", "CLICHé"); }, "RelationshipEnglishInfo", 7,
     "BaseWord2", "'CLICHé' is not upper case ('CLICHÉ')"},
    {"SharpSChangesWhenUpperCased", [] { return Renamed(German(), "A4B", "STRAßE"); }, "RelationshipGermanInfo", 7,
     "BaseWord2", "'STRAßE' is not upper case ('STRASSE')"},
    {"ThaiHasNoCase",
     [] { return Renamed(InTables(TwoLevels(), "LevelInfoThai", "RelationshipThaiInfo"), "A4B", "ปืนฉีดน้ำ"); }, "", 0, "",
     ""},
    {"WordInTwoLevelsOfGerman", [] { return Renamed(German(), "B2B", "A9C"); }, "RelationshipGermanInfo", 12,
     "BaseWord2", "'A9C' is also a word of level 1"},
    {"EnoughForTheRules", [] { return Levels(6, 1, "\t1\t1,-1\t1,6\tTrue\t1\t2\n"); }, "", 0, "", ""},
    {"PackWithoutFinalWordsWithoutMiddleWords", [] { return Levels(6, 6, "\t1\t1,-1\t6,6\tTrue\t1\t2\n"); },
     "LevelInfoEnA", 0, "FinalWord",
     "a generated level that falls back to no middle words takes 6 final words with 0 middle words, one from each "
     "of 6 levels, and only 0 of the 6 levels offer one: it cannot be built"},
    {"TooFewLevelsForTheLastFallback", [] { return Levels(5, 1, "\t1\t1,-1\t1,1\tTrue\t1\t2\n"); }, "LevelInfoEnA", 0,
     "FinalWord", "takes 6 final words with 0 middle words, one from each of 6 levels, and only 5 of the 5"},
    {"PackWithoutFinalWordsWithOneMiddleWord", [] { return Levels(6, 0, "\t1\t1,-1\t3,4\tTrue\t1\t2\n"); },
     "RandomLevelInfo", 4, "MiddleNum",
     "LevelInfoEnA: a generated level of 3 middle words takes 3 final words with 1 middle word, one from each of 3 "
     "levels, and only 0 of the 6 levels offer one; it is generated with fewer middle words"},
    // The second rule asks for final words with two middle words, which no level has.
    {"SecondRuleAsksForAShapeThePackLacks",
     [] { return Levels(7, 1, "\t1\t1,-1\t0,0\tTrue\t1\t2\n\t2\t1,-1\t12,12\tTrue\t1\t2\n"); }, "RandomLevelInfo", 5,
     "MiddleNum",
     "a generated level of 12 middle words takes 6 final words with 2 middle words, one from each of 6 levels, and "
     "only 0 of the 7 levels offer one"},
};

class ContentCheckPack : public ::testing::TestWithParam<PackCase> {};

TEST_P(ContentCheckPack, ReportsWhatTheBuildAndTheGeneratorNeed) {
    // The expected messages show the sums: 3 middle words take 3 final words with 1 middle word
    // each, 12 take 6 with 2 each, and the last fallback takes 6 with none. Each final word comes
    // from a different level, so five levels are too few for the fallback even though all five
    // offer one.
    const auto faults = GetParam().Make().Check();
    if (GetParam().Table.empty())
        EXPECT_TRUE(faults.empty()) << Describe(faults);
    else
        EXPECT_TRUE(HasFault(faults, GetParam().Table, GetParam().Line, GetParam().Column, GetParam().Message))
            << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Packs, ContentCheckPack, ::testing::ValuesIn(kPackCases),
                         [](const auto& info) { return info.param.Name; });

TEST(ContentCheck, FaultNamesTableLineRowAndColumn) {
    const ContentCheck::Fault fault{"LevelInfoEnA", 7, 4, "MiddleNum", "bad"};
    EXPECT_EQ(fault.ToString(), "LevelInfoEnA.txt:7: row 4, column MiddleNum: bad");
}

struct AvatarCase {
    std::string Name;
    std::string Rows;
    // 0: no fault of the avatar table.
    int Line;
    std::string Column;
    std::string Message;
};

class ContentCheckAvatars : public ::testing::TestWithParam<AvatarCase> {};

// The rows start at line 4, after the three header lines.
TEST_P(ContentCheckAvatars, RowsCarryTheIdsOneToNInOrderWithAPicture) {
    const auto& c = GetParam();
    const auto faults =
        CheckTexts({{"AvatarIconInfo", "#\tAvatarIconInfo\n#\tId\tAssetPath\n#\tint\tstring\n" + c.Rows}});
    // A well-formed table must give no fault at all, while a broken one needs just one that
    // matches.
    if (c.Line == 0) {
        EXPECT_TRUE(faults.empty()) << Describe(faults);
        return;
    }
    EXPECT_TRUE(HasFault(faults, "AvatarIconInfo", c.Line, c.Column, c.Message)) << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ContentCheckAvatars,
    ::testing::Values(AvatarCase{"InOrder", "\t1\tA/a1\n\t2\tA/a2\n\t3\tA/a3\n", 0, "", ""},
                      AvatarCase{"StartingAtZero", "\t0\tA/a0\n\t1\tA/a1\n", 4, "Id", "row 1 has id 0"},
                      AvatarCase{"OutOfOrder", "\t1\tA/a1\n\t3\tA/a3\n\t2\tA/a2\n", 5, "Id", "row 2 has id 3"},
                      AvatarCase{"WithAGap", "\t1\tA/a1\n\t3\tA/a3\n", 5, "Id", "row 2 has id 3"},
                      AvatarCase{"WithoutAPicture", "\t1\tA/a1\n\t2\t\n", 5, "AssetPath", "no picture"}),
    [](const auto& info) { return info.param.Name; });

TEST(ContentCheck, ShippedTablesHaveNoFault) {
    const auto faults =
        ContentCheck::CheckFolder(std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt");
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(ContentCheck, AMissingTableFileIsAFault) {
    const auto faults = ContentCheck::CheckFolder(std::filesystem::path(VEXA_SOURCE_DIR) / "no-such-folder");
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(faults.empty());
    // A file that can't be read has no line to point at, so the fault carries 0.
    EXPECT_EQ(faults.front().Line, 0);
    EXPECT_NE(faults.front().Message.find("can not be read"), std::string::npos);
}

} // namespace
