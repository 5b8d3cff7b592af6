/*
 * Checks how player names are screened, limited and generated, by parsing small text tables and
 * asking the name manager about single inputs. The fixture puts the framework's table component in
 * the game's slot, so the manager reads the rows a test has loaded there. A test therefore loads
 * its words or names before the call that should see them. Case arrays feed the parameterised
 * tests, and the last tests run the shipped tables through the same calls.
 */
#include "game/content/NameManager.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/testing/World.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/tables/VexaWordTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kTables = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt";

// Rows in text form: ids from 1, one cell per row.
std::string Rows(const std::vector<std::string>& cells) {
    // Each line starts with a tab, so the id is the second column and the text the third. {"bad",
    // "b"} gives "\t1\tbad\n\t2\tb\n", and an empty list gives a table without rows. Cells are not
    // escaped, so a tab or line break inside one would shift the columns.
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += "\t" + std::to_string(i + 1) + "\t" + cells[i] + "\n";
    return text;
}

bool IsDefaultName(const std::string& name) {
    // Twelve bytes are the six of "Player" plus a suffix of six. The size is tested first, so the
    // substr(6) below can't throw, and rfind from position 0 matches only at the start.
    if (name.size() != 12 || name.rfind("Player", 0) != 0)
        return false;
    return name.substr(6).find_first_not_of(NameManager::NameCharset) == std::string::npos;
}

// The headless framework with the data tables bound to the game's slot, and a fresh NameManager per test.
class NameManagerTest : public ::testing::Test {
protected:
    // The reset makes the managers anew, so no word list held by an earlier test reaches this one.
    // The table pointer is fetched after it and then handed to the game's static slot.
    NameManagerTest() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        engine::ResetProcessState();
        tables = engine::appfw::Framework::Get<engine::appfw::DataTableComponent>();
        VexaGameEntryBase::SetDataTable(tables);
    }
    // This body runs before the members are destroyed, so the managers and the static slot let go
    // while the world still exists. Being declared after world, tables is released before it.
    ~NameManagerTest() override {
        engine::ResetProcessState();
        VexaGameEntryBase::SetDataTable(nullptr);
    }

    // An existing table of the row type is destroyed first, so one test can load the same type
    // twice. A failed ASSERT returns from this helper only: the failure is recorded, but the
    // calling test carries on.
    template <class TRow> void Load(const std::string& text) {
        tables->DestroyDataTable<TRow>();
        std::string error;
        ASSERT_TRUE(tables->CreateDataTable<TRow>()->ParseData(std::string_view(text), {}, &error)) << error;
    }
    template <class TRow> void LoadShipped(const std::string& name) {
        std::string text;
        ASSERT_TRUE(engine::appfw::ReadWholeFile(kTables / (name + ".txt"), text));
        Load<TRow>(text);
    }
    void BanWords(const std::vector<std::string>& words) { Load<VexaSensitiveWordsInfo>(Rows(words)); }

    // Looked up on every call and not kept in the fixture, because a reset replaces the instance.
    static NameManager& Names() { return *NameManager::Instance(); }

    engine::testing::World world;
    std::shared_ptr<engine::appfw::DataTableComponent> tables;
};

// ---------------------------------------------------------------------------------------------------------------
// Screening

struct ScreeningCase {
    // Becomes the last part of the generated test name, so it must be unique within its array and
    // hold only letters and digits.
    const char* Name;
    std::vector<std::string> Banned;
    std::string Input;
    // The banned word the name is refused for; none when the name is valid.
    std::optional<std::string> Hit;
};

class NameScreening : public NameManagerTest, public ::testing::WithParamInterface<ScreeningCase> {};

TEST_P(NameScreening, RefusesOnlyWholeWordHits) {
    const ScreeningCase& c = GetParam();
    BanWords(c.Banned);

    // Starts filled, so a miss that leaves the argument untouched fails the comparison with an
    // empty Hit.
    std::optional<std::string> matched = "stale";
    EXPECT_EQ(Names().IsNameContainsSensitiveWord(c.Input, matched), c.Hit.has_value());
    EXPECT_EQ(matched, c.Hit);
    // Validity also depends on the length and character limits. Every input in the cases keeps
    // within them, so the outcome here turns on the screening alone; a new case has to do the
    // same.
    EXPECT_EQ(Names().IsNameValid(c.Input), !c.Hit);
}

// A hit counts when the characters on both sides are neither letters nor digits, or the name ends
// there. With {"a-b", "b"} and "xa-b", the longer word is blocked by the x, but "b" follows a
// hyphen and is reported. With {"she", "he"} and "ashe", both are blocked, by "a" and by "s". Hit
// is the word as the manager keeps it, trimmed and in lower case, not as the table or the name
// spells it: " Bad Word " is reported as "bad word".
const ScreeningCase kScreeningCases[] = {
    // Latin
    {"LetterAfterBlocks", {"bad"}, "Badge", std::nullopt},
    {"WordAfterBlank", {"bad"}, "my bad", "bad"},
    {"UpperCase", {"bad"}, "BAD", "bad"},
    {"MixedCaseInBlanks", {"bad"}, "  Bad  ", "bad"},
    {"DigitAfterBlocks", {"bad"}, "bad1", std::nullopt},
    {"DigitBeforeBlocks", {"bad"}, "1bad", std::nullopt},
    {"UnderscoreSeparates", {"bad"}, "bad_idea", "bad"},
    {"HyphenSeparates", {"bad"}, "bad-idea", "bad"},
    {"PunctuationAround", {"bad"}, "(bad)!", "bad"},
    {"LongerWordWins", {"ab", "b"}, "ab", "ab"},
    {"LetterBeforeBlocks", {"ab", "b"}, "xb", std::nullopt},
    {"ShorterWordAfterBlank", {"ab", "b"}, "x b", "b"},
    {"PhraseWithInnerBlank", {" Bad Word "}, "so bad word!", "bad word"},
    {"PhraseFollowedByLetter", {" Bad Word "}, "so bad words", std::nullopt},
    {"BlockedHitDoesNotEndTheSearch", {"cd", "abcde"}, "abcde", "abcde"},
    {"EndingWordAfterBlank", {"she", "he"}, "a he", "he"},
    {"FailureChainWordsAreBlockedToo", {"she", "he"}, "ashe", std::nullopt},
    {"FailureChainWordPassesWhenTheLongerIsBlocked", {"a-b", "b"}, "xa-b", "b"},
    {"AccentedUpperCase", {"Enculé"}, "ENCULÉ", "enculé"},
    {"AccentedLetterIsALetter", {"merde"}, "merdé", std::nullopt},
    {"AccentIsNotDropped", {"enculé"}, "encule", std::nullopt},
    {"SharpS", {"Scheiße"}, "Scheiße!", "scheiße"},
    // Thai
    {"ThaiAlone", {"ควย"}, "ควย", "ควย"},
    {"ThaiAfterThaiLetter", {"ควย"}, "กควย", std::nullopt},
    {"ThaiBeforeBlankAndDigits", {"ควย"}, "ควย 555", "ควย"},
    {"ThaiDigitBlocks", {"ควย"}, "ควย๕", std::nullopt},
    // Japanese
    {"KanaAlone", {"死ね"}, "死ね", "死ね"},
    {"KanaAfterKanji", {"死ね"}, "お前死ね", std::nullopt},
    {"KanaInCornerBrackets", {"死ね"}, "「死ね」", "死ね"},
    {"KatakanaLengthMarkIsALetter", {"クソ"}, "クソー", std::nullopt},
    {"KatakanaBetweenMiddleDots", {"クソ"}, "・クソ・", "クソ"},
    {"FullWidthExclamation", {"くそ"}, "くそ！", "くそ"},
    // Korean
    {"HangulAlone", {"병신"}, "병신", "병신"},
    {"HangulSyllableAfter", {"병신"}, "병신아", std::nullopt},
    {"HangulAfterBlank", {"병신"}, "너 병신", "병신"},
    {"HangulJamoAfter", {"병신"}, "병신ㅋㅋ", std::nullopt},
    // Traditional Chinese
    {"IdeographBetweenIdeographs", {"屌"}, "大屌王", std::nullopt},
    {"IdeographBetweenBlanks", {"屌"}, "大 屌 王", "屌"},
    {"IdeographBetweenPunctuation", {"屌"}, "大。屌、王", "屌"},
    {"IdeographsInFullWidthPunctuation", {"混蛋"}, "，混蛋。", "混蛋"},
    {"IdeographsInsideAName", {"混蛋"}, "大混蛋王", std::nullopt},
    // Each UTF-16 unit is judged on its own: a surrogate half is not a letter.
    {"SurrogatePairBeforeDoesNotJoin", {"混蛋"}, "\U00020000混蛋", "混蛋"},
    // No words
    {"EmptyTable", {}, "bad", std::nullopt},
    {"BlankRowsOnly", {"", "   "}, "bad", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, NameScreening, ::testing::ValuesIn(kScreeningCases),
                         [](const ::testing::TestParamInfo<ScreeningCase>& info) { return info.param.Name; });

TEST_F(NameManagerTest, BannedWordsAreTrimmedLowerCasedAndListedOnceInTableOrder) {
    // Six rows leave three words. The first three all reduce to "bad", the blank row is dropped,
    // and "bad word" stays because only whole entries are compared.
    BanWords({"Bad ", " bad", "BAD", "  ", "Worse", "bad word"});

    Names().EnsureSensitiveWordsLoaded();

    ASSERT_TRUE(Names().sensitiveWords);
    EXPECT_EQ(*Names().sensitiveWords, (std::vector<std::string>{"bad", "worse", "bad word"}));
    ASSERT_TRUE(Names().sensitiveMatcher);
    // The matcher must be built from the reduced list, in the same order, and not from the raw
    // rows.
    EXPECT_EQ(Names().sensitiveMatcher->Patterns(), *Names().sensitiveWords);
}

TEST_F(NameManagerTest, ABlankNameIsInvalidWithoutReadingTheTable) {
    BanWords({"bad"});
    // The last input ends in an ideographic space, which has to count as white space just as the
    // tab does.
    for (const std::string name : {"", " ", "\t \u3000"}) {
        std::optional<std::string> matched;
        EXPECT_FALSE(Names().IsNameValid(name)) << name;
        EXPECT_FALSE(Names().IsNameContainsSensitiveWord(name, matched)) << name;
    }
    // The list is filled by the first check that needs it. Still being unset shows that both calls
    // returned before they reached the table.
    EXPECT_FALSE(Names().sensitiveWords);
}

TEST_F(NameManagerTest, WithoutWordsTheTableIsReadAgainByTheNextCheck) {
    // No word table exists yet, so nothing can be refused and no matcher is kept. That is what
    // lets the same manager, without a reset, pick up the table loaded below.
    EXPECT_TRUE(Names().IsNameValid("bad"));
    EXPECT_FALSE(Names().sensitiveMatcher);

    BanWords({"bad"});
    EXPECT_FALSE(Names().IsNameValid("bad"));
}

// ---------------------------------------------------------------------------------------------------------------
// Limits

struct LimitCase {
    const char* Name;
    std::string Input;
    bool Valid;
};

class NameLimits : public NameManagerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(NameLimits, AreCheckedOnTheTrimmedName) {
    // No word table is loaded in these cases, so IsNameValid can refuse a name only for its limits
    // and both calls must agree.
    EXPECT_EQ(NameManager::IsNameWithinLimits(GetParam().Input), GetParam().Valid);
    EXPECT_EQ(Names().IsNameValid(GetParam().Input), GetParam().Valid);
}

// The limit is 16 UTF-16 units after trimming. An emoji takes two, so eight make 16 and pass while
// nine make 18 and fail; Thai vowel and tone marks take one each. Control characters are refused
// inside a name, while a tab at its end is trimmed away first. The explicit length of 7 keeps the
// NUL in the string, as a plain literal would end at "Ann".
const LimitCase kLimitCases[] = {
    {"SixteenLetters", "ABCDEFGHIJKLMNOP", true},
    {"SeventeenLetters", "ABCDEFGHIJKLMNOPQ", false},
    {"SixteenLettersInBlanks", "  ABCDEFGHIJKLMNOP \t", true},
    {"SixteenHangulSyllables", "가나다라마바사아자차카타파하가나", true},
    {"ThaiMarksCountAsUnits", "ประเสริฐศักดิ์ดี", true},
    {"ThaiMarksOverTheLimit", "ประเสริฐศักดิ์ดีมา", false},
    {"EightEmojiAreSixteenUnits", "😀😀😀😀😀😀😀😀", true},
    {"NineEmojiAreEighteenUnits", "😀😀😀😀😀😀😀😀😀", false},
    {"InnerTab", "Ann\tLee", false},
    {"InnerNewLine", "Ann\nLee", false},
    {"NulCharacter", std::string("Ann\0Lee", 7), false},
    {"EscapeCharacter", "Ann\x1b[31m", false},
    {"DeleteCharacter", "Ann\x7f", false},
    {"RightToLeftOverride", "Ann\u202Eeel", false},
    {"InvalidUtf8", "Ann\xff", false},
    {"InnerBlank", "Ann Lee", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, NameLimits, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.Name; });

// ---------------------------------------------------------------------------------------------------------------
// Generated names

TEST(NameManagerNames, TheDefaultNameIsPlayerAndSixCharactersOfTheCharset) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = NameManager::GenerateDefaultPlayerName();
        EXPECT_TRUE(IsDefaultName(name)) << name;
        seen.insert(name);
    }
    // A few random repeats are allowed: at least 191 of the 200 names must differ, which a
    // constant or very short suffix could not reach.
    EXPECT_GT(seen.size(), 190u);
    EXPECT_EQ(NameManager::GenerateRandomSuffix(0), "");
    EXPECT_EQ(NameManager::GenerateRandomSuffix(40).size(), 40u);
}

TEST_F(NameManagerTest, RealNamesAreDrawnFromEveryRowOfBothTables) {
    Load<VexaFirstNameInfo>(Rows({"Ana", "Lukas", "Yuki"}));
    Load<VexaLastNameInfo>(Rows({"Silva", "Kim"}));
    // A set seed makes the 300 draws the same on every run, so the test can't fail by chance on
    // one run and pass on the next.
    engine::Random::Seed(7);

    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(NameManager::GenerateRealPlayerName());

    // Three first names times two last names give six pairs. Comparing whole sets shows that each
    // pair turns up and also that nothing else does, such as a default name.
    EXPECT_EQ(seen,
              (std::set<std::string>{"Ana Silva", "Ana Kim", "Lukas Silva", "Lukas Kim", "Yuki Silva", "Yuki Kim"}));
}

TEST_F(NameManagerTest, OneRowTablesGiveThatRow) {
    Load<VexaFirstNameInfo>(Rows({"Léa"}));
    // The padded cell shows that each part is trimmed before joining, so one blank stands between
    // the names and none at the end.
    Load<VexaLastNameInfo>(Rows({" Dubois "}));
    EXPECT_EQ(NameManager::GenerateRealPlayerName(), "Léa Dubois");
}

struct MissingNameCase {
    const char* Name;
    // No value means that the table is never created, while an empty string creates a table
    // without rows. Both must lead to the default name.
    std::optional<std::string> FirstRows;
    std::optional<std::string> LastRows;
};

class MissingNames : public NameManagerTest, public ::testing::WithParamInterface<MissingNameCase> {};

TEST_P(MissingNames, GiveTheDefaultName) {
    if (GetParam().FirstRows)
        Load<VexaFirstNameInfo>(*GetParam().FirstRows);
    if (GetParam().LastRows)
        Load<VexaLastNameInfo>(*GetParam().LastRows);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(IsDefaultName(NameManager::GenerateRealPlayerName()));
    // The fallback has to leave a warning, so that missing tables show in the log and not only as
    // odd names.
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "name tables"));
}

// In the last case both rows exist, but the last name is blank once trimmed. The result must then
// be a whole default name and not "Ana" alone.
const MissingNameCase kMissingNameCases[] = {
    {"NoTables", std::nullopt, std::nullopt},
    {"EmptyFirstNames", "", "\t1\tKim\n"},
    {"EmptyLastNames", "\t1\tAna\n", ""},
    // One row, so id 1 is drawn, and it has no row.
    {"DrawnIdHasNoRow", "\t2\tAna\n", "\t1\tKim\n"},
    {"BlankCell", "\t1\tAna\n", "\t1\t  \n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MissingNames, ::testing::ValuesIn(kMissingNameCases),
                         [](const ::testing::TestParamInfo<MissingNameCase>& info) { return info.param.Name; });

// ---------------------------------------------------------------------------------------------------------------
// Shipped tables

TEST_F(NameManagerTest, EveryShippedBannedWordIsRefusedAsAName) {
    LoadShipped<VexaSensitiveWordsInfo>("SensitiveWordsInfo");
    const auto table = tables->GetDataTable<VexaSensitiveWordsInfo>();
    // Without rows the loop below would check nothing and the test would pass.
    ASSERT_GT(table->Count(), 0);

    Names().EnsureSensitiveWordsLoaded();
    ASSERT_TRUE(Names().sensitiveWords);
    // Blank and repeated rows are dropped from the list, so equal counts mean that every row added
    // a word of its own.
    EXPECT_EQ(static_cast<int>(Names().sensitiveWords->size()), table->Count()) << "a row repeats another";
    for (const auto& row : table->GetAllDataRows()) {
        std::optional<std::string> matched;
        EXPECT_TRUE(Names().IsNameContainsSensitiveWord(row->Word(), matched)) << row->Word();
        // Comparing with the row's own text also requires the table to be trimmed and in lower
        // case: a row "Bad" would come back as "bad" and fail.
        EXPECT_EQ(matched, row->Word());
    }
}

TEST_F(NameManagerTest, EveryShippedNamePairFitsTheLimitAndPassesTheScreening) {
    LoadShipped<VexaSensitiveWordsInfo>("SensitiveWordsInfo");
    LoadShipped<VexaFirstNameInfo>("FirstNameInfo");
    LoadShipped<VexaLastNameInfo>("LastNameInfo");
    const auto firstNames = tables->GetDataTable<VexaFirstNameInfo>();
    const auto lastNames = tables->GetDataTable<VexaLastNameInfo>();
    ASSERT_GE(firstNames->Count(), 24);
    ASSERT_GE(lastNames->Count(), 24);

    // The generator can join any first name with any last name, so every pair is tried, at least
    // 24 x 24 = 576. The blank counts towards the limit: 8 + 1 + 8 letters make 17 units, one too
    // many.
    for (const auto& first : firstNames->GetAllDataRows()) {
        for (const auto& last : lastNames->GetAllDataRows()) {
            const std::string name = first->FirstName() + " " + last->LastName();
            ASSERT_TRUE(Names().IsNameValid(name)) << name;
        }
    }
}

} // namespace
