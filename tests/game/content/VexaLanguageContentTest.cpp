/*
 * Loads tables and dictionaries from the source tree and gathers what is wrong as lists of
 * readable strings, so that one failure shows all the faults found in a level. LoadContent joins
 * the level and relationship rows of a language, BuildTree derives the word tree from the
 * relationships alone, and LayoutFaults compares a fixed starting board with that tree. The
 * language cases carry function and member pointers, which lets one test body serve row classes of
 * different types. The dictionary tests take English as the measure for the other languages.
 */
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTable.h"
#include "engine/appfw/Language.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Unicode.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaRelationshipInfo.h"
#include "game/tables/VexaWordTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The shipped content of the languages other than English: each level table and relationship table loads through
// its row classes, every level is a well-formed word tree, its middle words are mapped, and every dictionary holds
// the English dictionary's keys.

namespace {

using engine::appfw::Language;

const std::filesystem::path kContentResources = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources";

std::string ReadResource(const std::filesystem::path& relative) {
    std::string text;
    std::string error;
    // A failed read is reported here, but the text is still returned, so the caller's own checks
    // go on and may fail as well.
    EXPECT_TRUE(engine::appfw::ReadWholeFile(kContentResources / relative, text, &error)) << error;
    return text;
}

template <class TRow> std::shared_ptr<engine::appfw::DataTable<TRow>> LoadTable(const std::string& name) {
    auto table = std::make_shared<engine::appfw::DataTable<TRow>>();
    std::string error;
    // The temporary string lives until the end of the full expression, so the view stays valid for
    // the whole of the ParseData call.
    EXPECT_TRUE(table->ParseData(std::string_view(ReadResource("DataTables/Txt/" + name + ".txt")), {}, &error))
        << name << ": " << error;
    return table;
}

// A language's levels as the language service hands them to the puzzle, with what the tables show besides.
struct LanguageContent {
    // The number of rows, not the highest id. The two differ as soon as the ids have a gap.
    int LevelCount = 0;
    std::vector<VexaBaseLevelInfo> Levels; // ids 1 to LevelCount that have a row
    std::vector<int> MissingIds;           // ids 1 to LevelCount without a row
    std::vector<int> StrayRelationships;   // ids of relationship rows whose level has no row
};

template <class TLevel, class TRelationship> LanguageContent LoadContent(const std::string& language) {
    const auto levels = LoadTable<TLevel>("LevelInfo" + language);
    const auto relationships = LoadTable<TRelationship>("Relationship" + language + "Info");
    LanguageContent content;
    content.LevelCount = levels->Count();
    // Ids are tried from 1 up to the row count, so a gap shows up as a missing id. Rows 1, 2 and 4
    // give a count of 3: levels 1 and 2 are loaded and 3 is listed as missing.
    for (int id = 1; id <= content.LevelCount; ++id) {
        if (auto level = VexaLevelTables::GetLevelInfo(*levels, *relationships, id))
            content.Levels.push_back(std::move(*level));
        else
            content.MissingIds.push_back(id);
    }
    // Looks from the other side: a relationship row that names an absent level is never reached
    // through the loop above.
    for (const auto& row : relationships->GetAllDataRows()) {
        if (!levels->HasDataRow(row->LevelId()))
            content.StrayRelationships.push_back(row->Id());
    }
    return content;
}

using MiddleColumn = const std::string& (VexaMiddleWordMappingInfoColumns::*)() const;
using KeyTextColumn = const std::string& (VexaWordLanguageMappingInfoColumns::*)() const;

struct LanguageCase {
    const char* Name;
    // Points to a LoadContent instance, whose row classes are fixed at compile time, so that all
    // languages share one type of case.
    LanguageContent (*Load)(const std::string& language);
    MiddleColumn MiddleWord;
    KeyTextColumn KeyText;
};

// One spelling has to fit everywhere. Italian gives the classes VexaLevelInfoItalian and
// VexaRelationshipItalianInfo, the getters named Italian in both mapping tables, and, through the
// string, the files LevelInfoItalian and RelationshipItalianInfo. A class or getter spelled
// differently fails to compile, a file only when the test runs.
#define VEXA_LANGUAGE_CASE(Name)                                                                                       \
    LanguageCase {                                                                                                     \
#Name, &LoadContent < VexaLevelInfo##Name, VexaRelationship##Name##Info>,                                      \
            &VexaMiddleWordMappingInfoColumns::Name, &VexaWordLanguageMappingInfoColumns::Name                         \
    }

const LanguageCase kLanguages[] = {
    VEXA_LANGUAGE_CASE(PortugueseBrazil),
    VEXA_LANGUAGE_CASE(Italian),
    VEXA_LANGUAGE_CASE(Spanish),
    VEXA_LANGUAGE_CASE(German),
    VEXA_LANGUAGE_CASE(French),
    VEXA_LANGUAGE_CASE(ChineseTraditional),
    VEXA_LANGUAGE_CASE(Japanese),
    VEXA_LANGUAGE_CASE(Korean),
    VEXA_LANGUAGE_CASE(Thai),
    VEXA_LANGUAGE_CASE(Malay),
    VEXA_LANGUAGE_CASE(Indonesian),
};

#undef VEXA_LANGUAGE_CASE

// GoogleTest finds this by argument lookup and prints the language's name for a parameter instead
// of its raw bytes.
void PrintTo(const LanguageCase& language, std::ostream* os) {
    *os << language.Name;
}

// An array column read from an empty cell holds one empty element.
std::vector<std::string> Words(const std::shared_ptr<const VexaStringArray>& column) {
    // Only a lone empty element is taken as no words. An empty one among others is kept, so it
    // shows up in the comparison with the tree.
    if (!column || (column->size() == 1 && column->front().empty()))
        return {};
    return *column;
}

// The word tree of a level, built as the level model builds it, with every way the level breaks it.
struct LevelTree {
    std::vector<std::string> Finals;
    std::vector<std::string> Middles;          // tree order
    std::vector<std::string> Bases;            // tree order
    // Final words have no entry here, since no group holds them.
    std::map<std::string, std::string> Parent; // tile word to its group's word
    std::vector<std::string> Faults;
};

// A word with a group of its own is final when no other group holds it, and a middle word when a
// final word's group does; the rest are base words. Groups A: B, c and B: d, e give the final A,
// the middle B and the bases d, e, c, because B's words are added at the place where B stands.
LevelTree BuildTree(const std::vector<RelationshipData>& relationships) {
    LevelTree tree;
    std::map<std::string, std::vector<std::string>> groups;
    std::set<std::string> children;
    for (const auto& relationship : relationships) {
        // emplace keeps the first group of a repeated word, so the tree is built from that one and
        // the second row is only reported.
        if (!groups.emplace(relationship.CompositeWord(), relationship.BaseWords()).second)
            tree.Faults.push_back("two groups of " + relationship.CompositeWord());
        children.insert(relationship.BaseWords().begin(), relationship.BaseWords().end());
    }
    // Needs a pass of its own: a group's parent may come in a later row, so the set of children is
    // complete only after all rows have been read.
    for (const auto& relationship : relationships) {
        if (!children.contains(relationship.CompositeWord()))
            tree.Finals.push_back(relationship.CompositeWord());
    }
    if (tree.Finals.size() != 6)
        tree.Faults.push_back(std::to_string(tree.Finals.size()) + " final words");

    std::map<std::string, int> seen;
    // One tally covers final, middle and base words alike, so a word used in two groups or on two
    // levels of the tree is counted twice. An empty parent marks a final word.
    const auto place = [&](const std::string& word, const std::string& parent) {
        ++seen[word];
        if (!parent.empty())
            tree.Parent[word] = parent;
    };
    for (const auto& final : tree.Finals) {
        place(final, "");
        // Every final word came from a relationship row and so has an entry, which means that the
        // index operator adds nothing here.
        for (const auto& word : groups[final]) {
            place(word, final);
            const auto middle = groups.find(word);
            if (middle == groups.end()) {
                tree.Bases.push_back(word);
                continue;
            }
            tree.Middles.push_back(word);
            for (const auto& base : middle->second) {
                // The tree may have three levels at most. A deeper group is reported, its word is
                // still placed as a base, and its own words are not visited.
                if (groups.contains(base))
                    tree.Faults.push_back("group " + base + " nested under the middle word " + word);
                place(base, word);
                tree.Bases.push_back(base);
            }
        }
    }
    // Runs over distinct words, so a word that stands three times gives one fault with its count
    // and not three.
    for (const auto& [word, count] : seen) {
        if (count > 1)
            tree.Faults.push_back(word + " stands " + std::to_string(count) + " times");
        if (word.empty() || word.find_first_of(",|\t\"") != std::string::npos ||
            engine::Unicode::TrimWhiteSpace(word) != word)
            tree.Faults.push_back("badly formed word '" + word + "'");
        else if (engine::Unicode::ToUpperInvariant(word) != word)
            tree.Faults.push_back(word + " is not in upper case");
    }
    return tree;
}

// The faults of a level's starting board dealt from its manual layout.
std::vector<std::string> LayoutFaults(const std::vector<std::string>& layout, const LevelTree& tree) {
    std::vector<std::string> faults;
    if (layout.size() != 24)
        faults.push_back("the manual layout has " + std::to_string(layout.size()) + " words");
    // Multisets ignore the order but keep the counts. A board of 24 with one word twice and
    // another left out has the right size and still differs.
    const std::multiset<std::string> dealt(layout.begin(), layout.end());
    const std::multiset<std::string> bases(tree.Bases.begin(), tree.Bases.end());
    if (dealt != bases)
        faults.push_back("the manual layout is not the level's base words, each once");
    // The bound admits only full rows of four, so it never reads past the end. With 22 words it
    // checks rows 0 to 4 and leaves out the last two words.
    for (std::size_t row = 0; row + 4 <= layout.size(); row += 4) {
        std::set<std::string> parents;
        // Four tiles with a single parent would form a finished group from the start. Words
        // unknown to the tree count under an empty parent, so they don't make the lookup throw.
        for (std::size_t slot = row; slot < row + 4; ++slot)
            parents.insert(tree.Parent.contains(layout[slot]) ? tree.Parent.at(layout[slot]) : "");
        if (parents.size() == 1)
            faults.push_back("row " + std::to_string(row / 4) + " starts solved");
    }
    return faults;
}

class LanguageContentTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageContentTest, LevelsRunFromOneWithoutGapsAndEveryRelationshipBelongsToALevel) {
    const auto content = GetParam().Load(GetParam().Name);
    EXPECT_GE(content.LevelCount, 40);
    // Compared with an empty list and not by size, so that a failure prints the ids concerned.
    EXPECT_EQ(content.MissingIds, std::vector<int>{});
    EXPECT_EQ(content.StrayRelationships, std::vector<int>{});
}

TEST_P(LanguageContentTest, EveryLevelIsAWordTreeWhoseGroupsAllHaveTheirRelationshipRows) {
    const auto content = GetParam().Load(GetParam().Name);
    // Gathered over all levels and checked after the loop, because a single later level may well
    // have no middle words.
    bool laterLevelsAddMiddleWords = false;
    for (const auto& level : content.Levels) {
        // Adds the level id to every failure in this pass, as the fault texts themselves name only
        // words.
        SCOPED_TRACE("level " + std::to_string(level.Id()));
        const auto tree = BuildTree(level.Relationship);
        EXPECT_EQ(tree.Faults, std::vector<std::string>{});
        // The level row names the same words as its relationship rows, in tree order.
        EXPECT_EQ(Words(level.FinalWord), tree.Finals);
        EXPECT_EQ(Words(level.MiddleWord), tree.Middles);
        EXPECT_EQ(Words(level.BaseWord), tree.Bases);
        EXPECT_TRUE(level.RandomType() == static_cast<int>(RandomType::NoRandom) ||
                    level.RandomType() == static_cast<int>(RandomType::RandomMatrix))
            << level.RandomType();
        // The manual layout is checked only for levels that are dealt without randomness; what the
        // column holds in other levels is left alone.
        if (level.RandomType() == static_cast<int>(RandomType::NoRandom)) {
            EXPECT_EQ(LayoutFaults(Words(level.ManualLayout), tree), std::vector<std::string>{});
        }
        // Level 1 must have a fixed board and no middle words; the levels after it are only asked
        // to bring in middle words somewhere.
        if (level.Id() == 1) {
            EXPECT_EQ(tree.Middles, std::vector<std::string>{}) << "the first level has six plain groups";
            EXPECT_EQ(level.RandomType(), static_cast<int>(RandomType::NoRandom));
        } else if (!tree.Middles.empty()) {
            laterLevelsAddMiddleWords = true;
        }
    }
    EXPECT_TRUE(laterLevelsAddMiddleWords);
}

// Each language writes its own levels, so a middle word need not have a mapping row (it then shows no icon); the
// words the middle-word table maps have their key texts in the same language's column.
TEST_P(LanguageContentTest, EveryMappedMiddleWordHasItsKeyText) {
    const auto middleMappings = LoadTable<VexaMiddleWordMappingInfo>("MiddleWordMappingInfo");
    const auto keyTexts = LoadTable<VexaWordLanguageMappingInfo>("WordLanguageMappingInfo");
    std::set<std::string> texts;
    for (const auto& row : keyTexts->GetAllDataRows())
        texts.insert(((*row).*GetParam().KeyText)());
    for (const auto& row : middleMappings->GetAllDataRows()) {
        const std::string word = ((*row).*GetParam().MiddleWord)();
        // Checked apart from the lookup below, since an empty word would be found there as soon as
        // one key text were empty too.
        EXPECT_FALSE(word.empty()) << "mapping row " << row->Id();
        EXPECT_TRUE(texts.contains(word)) << word << " of mapping row " << row->Id();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageContentTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.Name);
                         });

// ---------------------------------------------------------------------------------------------------------------
// Dictionaries

// The "{0}"-style arguments a text formats.
std::multiset<std::string> Arguments(const std::string& text) {
    // Matches "{0}" as well as a form with a format such as "{0:F2}", and the format is part of
    // what gets compared. Braces that don't start with a digit are passed over. The pattern is
    // static, so it is compiled only once.
    static const std::regex argument(R"(\{\d+[^}]*\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), argument); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    // A multiset, because a translation may put its arguments in another order but must use each
    // as often as the English text does.
    return found;
}

std::map<std::string, std::string> EnglishTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& block : engine::json::Parse(ReadResource("Localization/English/Dictionaries/Default.json"))) {
        // Each block names its language in the "Language" entry. That entry is a tag and not a
        // text, so it is left out below as well.
        if (block.at("Language") != "English")
            continue;
        for (const auto& [key, value] : block.items()) {
            if (key != "Language")
                texts[key] = value.get<std::string>();
        }
    }
    return texts;
}

class DictionaryTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DictionaryTest, HoldsEveryEnglishKeyWithTheSameArguments) {
    const std::string name = GetParam();
    const auto language = engine::appfw::TryParseLanguage(name);
    // Has to stop the test on failure, because the value is dereferenced below.
    ASSERT_TRUE(language);
    const auto english = EnglishTexts();
    ASSERT_FALSE(english.empty());

    engine::appfw::LocalizationComponent localization;
    localization.SetLanguage(*language);
    ASSERT_TRUE(localization.ParseData(ReadResource("Localization/" + name + "/Dictionaries/Default.json")));
    // Together with the loop over the English keys, equal counts rule out extra keys: all English
    // keys are present and there is no room for another.
    EXPECT_EQ(localization.DictionaryCount(), static_cast<int>(english.size()));
    for (const auto& [key, englishText] : english) {
        const auto text = localization.GetRawString(key);
        ASSERT_TRUE(text) << key;
        EXPECT_FALSE(text->empty()) << key;
        EXPECT_EQ(Arguments(*text), Arguments(englishText)) << key << ": " << *text;
    }
}

void CollectTextKeys(const engine::json::Json& object, std::set<std::string>& keys) {
    if (object.is_array()) {
        for (const auto& item : object)
            CollectTextKeys(item, keys);
        return;
    }
    if (!object.is_object())
        return;
    const auto type = object.find("type");
    // The contains test must come before the index, as indexing a const object needs an existing
    // key. A text without m_Key adds an empty string, which TemplateTextKeys removes.
    if (type != object.end() && *type == "VexaUILocalization" && object.contains("properties"))
        keys.insert(object["properties"].value("m_Key", ""));
    // Goes on into every value, even below an object that has just matched, so texts at any depth
    // are found. Plain values end the recursion at the object test above.
    for (const auto& [name, value] : object.items())
        CollectTextKeys(value, keys);
}

// The dictionary keys of the localised texts of every template, shipped and made by the build.
std::set<std::string> TemplateTextKeys() {
    std::set<std::string> keys;
    for (const std::filesystem::path& root :
         {std::filesystem::path(VEXA_SOURCE_DIR) / "content", engine::testing::World::DefaultGeneratedContentRoot()}) {
        // The generated root may be empty or not exist when no templates have been built; only the
        // shipped ones are searched then.
        if (root.empty() || !std::filesystem::exists(root))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            std::string text;
            if (entry.path().extension() == ".template" && engine::appfw::ReadWholeFile(entry.path(), text, nullptr))
                CollectTextKeys(engine::json::Parse(text), keys);
        }
    }
    keys.erase("");
    return keys;
}

// A switch replaces every text, the built-in dictionary's too, so each dictionary carries the keys that the code,
// the templates and the start-up screens read.
TEST(Dictionaries, EnglishHoldsEveryKeyTheGameReads) {
    const auto english = EnglishTexts();
    for (const char* key :
         {"OK", "Loading", "Level", "Ended", "TimeOut", "UpdateResource.Tips", "Loading.Tips", "Startup.LoadFailed",
          "Startup.Retry", "Startup.Quit", "ReenterValidName", "Purchase_Success", "Purchase_Failed",
          "RestorePurchaseSuccess", "NotFindRestoreData", "VideoFail"})
        EXPECT_TRUE(english.contains(key)) << key;
    for (const std::string& key : TemplateTextKeys())
        EXPECT_TRUE(english.contains(key)) << "a template shows the text of " << key;
    // The other dictionaries are compared with English, so fixing the English arguments here fixes
    // them for every language.
    EXPECT_EQ(Arguments(english.at("Level")), std::multiset<std::string>{"{0}"});
    EXPECT_EQ(Arguments(english.at("UpdateResource.Tips")), (std::multiset<std::string>{"{0}", "{1}", "{2}", "{3}"}));
}

// English runs too. It is then compared with itself, which shows that the localization component
// and EnglishTexts read the same keys and arguments from the file.
INSTANTIATE_TEST_SUITE_P(Languages, DictionaryTest,
                         ::testing::Values("English", "PortugueseBrazil", "Italian", "Spanish", "German", "French",
                                           "ChineseTraditional", "Japanese", "Korean", "Thai", "Malay", "Indonesian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
