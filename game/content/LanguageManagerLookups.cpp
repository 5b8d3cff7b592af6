// The look-ups of the current language's content: its levels and relationships, hard levels, middle-word icons
// and key texts. English, and any language without content of its own, reads the English level set it was handed.
#include "game/content/LanguageManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

#include <random>
#include <utility>

namespace {

using engine::appfw::Language;

// Null covers both an unbound data table component and a table that is not loaded, so callers test
// one pointer.
template <class TRow> std::shared_ptr<engine::appfw::DataTable<TRow>> Table() {
    const auto& tables = VexaGameEntryBase::DataTable();
    return tables ? tables->GetDataTable<TRow>() : nullptr;
}

// A language's level and relationship tables; either is null while it is not loaded.
template <class TLevel, class TRelationship> struct ContentTables {
    // The default initialisers fetch both tables whenever a ContentTables is built, so a look-up
    // sees the tables loaded at that moment. Nothing is kept between look-ups. The pointers are
    // shared, which keeps both tables alive while f runs.
    std::shared_ptr<engine::appfw::DataTable<TLevel>> Levels = Table<TLevel>();
    std::shared_ptr<engine::appfw::DataTable<TRelationship>> Relationships = Table<TRelationship>();
};

// Calls f with the content tables of the language: the twelve content languages their own, any other language
// the English level table of the handed set (EnA while none is handed) with the English relationships.
template <class F>
decltype(auto) WithContentTables(Language language, std::optional<VexaDifficultLevelSet> englishSet, F&& f) {
    // Each case passes f a different ContentTables type, so f has to be generic and must return
    // the same type for all of them, or the decltype(auto) result does not compile. English has no
    // case here on purpose: it leaves through default and is resolved by the level set below,
    // together with the languages without content.
    switch (language) {
    case Language::PortugueseBrazil:
        return f(ContentTables<VexaLevelInfoPortugueseBrazil, VexaRelationshipPortugueseBrazilInfo>{});
    case Language::Italian:
        return f(ContentTables<VexaLevelInfoItalian, VexaRelationshipItalianInfo>{});
    case Language::Spanish:
        return f(ContentTables<VexaLevelInfoSpanish, VexaRelationshipSpanishInfo>{});
    case Language::German:
        return f(ContentTables<VexaLevelInfoGerman, VexaRelationshipGermanInfo>{});
    case Language::French:
        return f(ContentTables<VexaLevelInfoFrench, VexaRelationshipFrenchInfo>{});
    case Language::ChineseTraditional:
        return f(ContentTables<VexaLevelInfoChineseTraditional, VexaRelationshipChineseTraditionalInfo>{});
    case Language::Japanese:
        return f(ContentTables<VexaLevelInfoJapanese, VexaRelationshipJapaneseInfo>{});
    case Language::Korean:
        return f(ContentTables<VexaLevelInfoKorean, VexaRelationshipKoreanInfo>{});
    case Language::Malay:
        return f(ContentTables<VexaLevelInfoMalay, VexaRelationshipMalayInfo>{});
    case Language::Indonesian:
        return f(ContentTables<VexaLevelInfoIndonesian, VexaRelationshipIndonesianInfo>{});
    case Language::Thai:
        return f(ContentTables<VexaLevelInfoThai, VexaRelationshipThaiInfo>{});
    default:
        break;
    }
    // EnA and "none handed" both end in the default branch, as does a set that is not English,
    // such as SpA. The three branches differ in the level table alone; the relationship table is
    // the same one.
    switch (englishSet.value_or(VexaDifficultLevelSet::EnA)) {
    case VexaDifficultLevelSet::EnB:
        return f(ContentTables<VexaLevelInfoEnB, VexaRelationshipEnglishInfo>{});
    case VexaDifficultLevelSet::EnC:
        return f(ContentTables<VexaLevelInfoEnC, VexaRelationshipEnglishInfo>{});
    default:
        return f(ContentTables<VexaLevelInfoEnA, VexaRelationshipEnglishInfo>{});
    }
}

// The column of a word table that holds the language's words; English for a language without content.
template <class TColumns> const std::string& WordColumn(const TColumns& row, Language language) {
    switch (language) {
    case Language::PortugueseBrazil:
        return row.PortugueseBrazil();
    case Language::Italian:
        return row.Italian();
    case Language::Spanish:
        return row.Spanish();
    case Language::German:
        return row.German();
    case Language::French:
        return row.French();
    case Language::ChineseTraditional:
        return row.ChineseTraditional();
    case Language::Japanese:
        return row.Japanese();
    case Language::Korean:
        return row.Korean();
    case Language::Malay:
        return row.Malay();
    case Language::Indonesian:
        return row.Indonesian();
    case Language::Thai:
        return row.Thai();
    default:
        return row.English();
    }
}

} // namespace

// The comparison is exact: "B" gives EnB, while "b" or " B" gives none. None is not the same as
// EnA: both play the EnA levels, but CheckIsDifficultLevel answers false for English without
// looking at the table when there is none.
std::optional<VexaDifficultLevelSet> LanguageManager::EnglishLevelSetOf(std::string_view levelType) {
    if (levelType == "A")
        return VexaDifficultLevelSet::EnA;
    if (levelType == "B")
        return VexaDifficultLevelSet::EnB;
    if (levelType == "C")
        return VexaDifficultLevelSet::EnC;
    return std::nullopt;
}

// No look-up here caches anything derived from the set, so a new one counts from the next call on.
// Level data that a caller fetched earlier stays as it was.
void LanguageManager::SetEnglishLevelSet(std::optional<VexaDifficultLevelSet> levelSet) {
    englishLevelSet = levelSet;
}

int LanguageManager::GetMaxLevel() {
    return WithContentTables(CurrentLanguage(), englishLevelSet,
                             [](const auto& tables) { return tables.Levels ? tables.Levels->Count() : 0; });
}

// Needs the level table and the relationship table together; with one of them missing, no partial
// record is returned.
VexaBaseLevelInfo LanguageManager::GetLevelInfo(int id) {
    return WithContentTables(CurrentLanguage(), englishLevelSet, [id](const auto& tables) {
        std::optional<VexaBaseLevelInfo> level;
        if (tables.Levels && tables.Relationships)
            level = VexaLevelTables::GetLevelInfo(*tables.Levels, *tables.Relationships, id);
        // A missing table and a level that was not found take the same way out: an error is logged
        // and the caller gets a default-constructed record, so there is no null to test for.
        if (!level) {
            VexaDebug::Error("No level " + std::to_string(id) + " in the level table of " +
                             engine::appfw::ToString(CurrentLanguage()) + ".");
            return VexaBaseLevelInfo();
        }
        // The move is explicit because *level is not a plain local name; without it the record
        // would be copied into the result.
        return std::move(*level);
    });
}

std::vector<RelationshipData>
LanguageManager::GetRelationshipInfo(int levelId, std::optional<engine::appfw::Language> targetLanguage) {
    // A given targetLanguage replaces the current one for this call alone. The English level set
    // is passed along because WithContentTables asks for it, but it cannot change the result, as
    // all English sets share one relationship table. A table that is not loaded gives an empty
    // list without a log line.
    return WithContentTables(
        targetLanguage.value_or(CurrentLanguage()), englishLevelSet, [levelId](const auto& tables) {
            return tables.Relationships ? VexaLevelTables::RelationshipsOfLevel(*tables.Relationships, levelId)
                                        : std::vector<RelationshipData>{};
        });
}

std::vector<VexaBaseLevelInfo> LanguageManager::GetRandomLevelInfo() {
    const int count = GetMaxLevel();
    std::vector<VexaBaseLevelInfo> levels;
    levels.reserve(count);
    // Relies on level ids running from 1 to the row count without gaps. An id in that range
    // without a record would add a default record and an error line. With no table loaded the
    // count is 0 and the list stays empty.
    for (int id = 1; id <= count; ++id)
        levels.push_back(GetLevelInfo(id));
    std::mt19937 random(std::random_device{}());
    // Fisher-Yates shuffle from the back. With 3 levels, i = 2 draws j from 0 to 2 and i = 1 draws
    // j from 0 to 1, which gives 3 * 2 = 6 equally likely orders. j may equal i; leaving that case
    // out would rule out orders in which a level keeps its place.
    for (int i = count - 1; i > 0; --i) {
        const int j = std::uniform_int_distribution<int>(0, i)(random);
        std::swap(levels[i], levels[j]);
    }
    return levels;
}

bool LanguageManager::CheckIsDifficultLevel(int levelId) {
    std::optional<VexaDifficultLevelSet> levelSet;
    const Language language = CurrentLanguage();
    // Spanish has one fixed column, English follows the handed set, and the remaining languages
    // have no hard levels. They return before the table is fetched, so a table that is not loaded
    // is logged just for a language that needs it.
    if (language == Language::Spanish)
        levelSet = VexaDifficultLevelSet::SpA;
    else if (language == Language::English)
        levelSet = englishLevelSet;
    if (!levelSet)
        return false;
    const auto table = Table<VexaDifficultLevelInfo>();
    if (!table) {
        VexaDebug::LogError("关卡难度表异常");
        return false;
    }
    return VexaDifficultLevelInfo::IsDifficultLevel(*table, *levelSet, levelId);
}

const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& LanguageManager::MiddleMappingInfos() {
    // The test is on the cached rows, not on the language they were mapped for. After a language
    // switch the old map is still returned until RefreshLanguageMiddleMappingInfos or
    // GetMiddleMappingInfo rebuilds it. While the table is missing or empty, each call tries
    // again.
    if (middleWordMappingInfos.empty())
        GetMiddleMappingInfo();
    return middleMappingInfosDic;
}

// Rebuilds on every call, unlike MiddleMappingInfos. The returned reference is to the member map,
// so a rebuild also changes what earlier callers hold and invalidates their iterators.
const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& LanguageManager::GetMiddleMappingInfo() {
    const auto table = Table<VexaMiddleWordMappingInfo>();
    middleWordMappingInfos =
        table ? table->GetAllDataRows() : std::vector<std::shared_ptr<VexaMiddleWordMappingInfo>>{};
    // Rebuilt for the current language alone, so that no earlier language's word keeps its icon.
    middleMappingInfosDic.clear();
    const Language language = CurrentLanguage();
    for (const auto& row : middleWordMappingInfos) {
        const std::string& word = WordColumn(*row, language);
        // When two rows have the same word in this language, the later row wins: rows 3 and 8
        // sharing a word leave the id and icon of row 8.
        middleMappingInfosDic.insert_or_assign(word, VexaBaseMiddleMappingInfo(row->Id(), word, row->IconPath()));
    }
    return middleMappingInfosDic;
}

void LanguageManager::RefreshLanguageMiddleMappingInfos() {
    GetMiddleMappingInfo();
}

const std::unordered_map<std::string, std::shared_ptr<VexaWordLanguageMappingInfo>>&
LanguageManager::WordLanguageMappingInfo() {
    // Rows carry the texts of all languages, so this cache needs no rebuild on a language switch.
    // It stays empty while the table is not loaded, and the next call reads again. Of two rows
    // with one key, the later one stays.
    if (wordLanguageMappingInfo.empty()) {
        if (const auto table = Table<VexaWordLanguageMappingInfo>()) {
            for (const auto& row : table->GetAllDataRows())
                wordLanguageMappingInfo.insert_or_assign(row->Key(), row);
        }
    }
    return wordLanguageMappingInfo;
}

std::string LanguageManager::GetStringByKey(const std::string& key) {
    const auto& texts = WordLanguageMappingInfo();
    const auto found = texts.find(key);
    // Returning the key keeps a visible text on screen, and the log line tells which row is
    // absent.
    if (found == texts.end()) {
        VexaDebug::LogError("未找到Key为 " + key + " 的多语言映射");
        return key;
    }
    return WordColumn(*found->second, CurrentLanguage());
}
