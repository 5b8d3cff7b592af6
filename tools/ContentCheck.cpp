/*
 * Reads the game's text tables, parses them into one shared component and gathers every broken
 * rule as a Fault that names table, line, row and column. CheckTables drives it: each table's text
 * is scanned for the lines of its ids, then parsed and put through the build's converter, and the
 * rules between tables run once all are loaded. A language's relationship rows are checked before
 * its level rows, because they fill the word sets that the levels are compared with. The row
 * structs hold plain pointers into the component, so it has to outlive them. CheckFolder supplies
 * the texts from a folder and puts unreadable tables first.
 */
#include "tools/ContentCheck.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/DataTableConverter.h"
#include "framework/core/VexaDataRowReader.h"
#include "game/tables/VexaGameTables.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaRelationshipInfo.h"
#include "game/tables/VexaWordTables.h"
#include "game/tables/VexaZemDataTableNameList.h"
#include "tools/ContentCheckAds.h"
#include "tools/ContentCheckDigging.h"
#include "tools/ContentCheckGarden.h"
#include "tools/ContentCheckLevelPool.h"
#include "tools/ContentCheckPass.h"
#include "tools/ContentCheckPets.h"
#include "tools/ContentCheckShop.h"
#include "tools/ContentCheckTasks.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace ContentCheck {

std::string Fault::ToString() const {
    std::string text = Table + ".txt:" + std::to_string(Line) + ":";
    if (RowId)
        text += " row " + std::to_string(*RowId);
    if (!Column.empty())
        text += std::string(RowId ? "," : "") + " column " + Column;
    return text + ": " + Message;
}

namespace {

using engine::appfw::DataTable;
using engine::appfw::DataTableComponent;

// Where the rows of one table stand in its text: the line of each Id and the column names of the header.
struct TableText {
    std::string Name;
    std::vector<std::string> Columns; // by cell number; cell 0 is never read
    // Keeps the first line of an id that occurs twice, since ScanText fills it with emplace.
    std::map<int, int> LineOfId;

    // A cell number beyond the header, or a table whose header was not found, falls back to a text
    // such as "cell 9", so a fault can still say where it is.
    std::string ColumnOfCell(int cell) const {
        return cell >= 0 && cell < static_cast<int>(Columns.size()) ? Columns[static_cast<std::size_t>(cell)]
                                                                    : "cell " + std::to_string(cell);
    }
    // Lines count from 1, so 0 stands for an id that has no known line.
    int LineOf(int id) const {
        const auto it = LineOfId.find(id);
        return it == LineOfId.end() ? 0 : it->second;
    }
};

// The cells of a header line after cell 0, read as the row reader reads them.
std::vector<std::string> HeaderCells(std::string_view line) {
    // The placeholder fills index 0, so that the index in this list equals the cell number in the
    // parser's messages and ColumnOfCell can look it up directly.
    std::vector<std::string> cells{"#"};
    VexaTextRowReader reader(line);
    try {
        // The loop has no end test of its own: the reader throws when it is asked for a cell past
        // the last one, and that exception ends it.
        while (true)
            cells.emplace_back(reader.NextCell());
    } catch (const std::exception&) {
        // Past the last cell.
    }
    return cells;
}

// Splits the text by hand instead of using the parsed table, so that line numbers are known even
// for a table that fails to parse. Lines that start with # are header or remark lines, and any
// other line that isn't empty is taken as a data row.
TableText ScanText(std::string name, std::string_view text) {
    TableText scan{std::move(name), {}, {}};
    int lineNumber = 0;
    std::size_t position = 0;
    // The position may equal the size when the text ends with a line break; the last pass then
    // sees an empty line, finds no further break and leaves the loop.
    while (position <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        const std::string_view line =
            text.substr(position, end == std::string_view::npos ? text.size() - position : end - position);
        // Counted before the line is sorted into a kind, so that blank and # lines count too and
        // the numbers match what an editor shows.
        ++lineNumber;
        if (!line.empty() && line.front() == '#') {
            auto cells = HeaderCells(line);
            // Of all # lines, the first whose cell 1 is exactly "Id" gives the column names; the
            // emptiness test keeps a later one from replacing it.
            if (scan.Columns.empty() && cells.size() > 1 && cells[1] == "Id")
                scan.Columns = std::move(cells);
        } else if (!line.empty()) {
            // A row whose Id does not read is reported by the table's parse.
            try {
                VexaTextRowReader reader(line);
                std::int32_t id = 0;
                reader(id);
                // A repeated id keeps its first line. The line of the repeat is therefore in no
                // entry, and SetRowOfLine finds no row for a fault placed there.
                scan.LineOfId.emplace(id, lineNumber);
            } catch (const std::exception&) {
            }
        }
        if (end == std::string_view::npos)
            break;
        // A carriage return followed by a line feed is one break: in "a\r\nb" the break is found
        // at 1 and the next line starts at 3. Counting it as two would put each later row at too
        // high a line number.
        position = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return scan;
}

// Collects rule violations for the check functions and looks up the line from the row id, so that
// they need to know only the id. It writes to the caller's list by reference and must not outlive
// it.
class Checker {
public:
    explicit Checker(std::vector<Fault>& faults) : m_Faults(faults) {}

    // Pass no id for a fault of the table as a whole; its line is then 0.
    void Add(const TableText& table, std::optional<int> id, std::string column, std::string message) {
        m_Faults.push_back({table.Name, id ? table.LineOf(*id) : 0, id, std::move(column), std::move(message)});
    }

private:
    std::vector<Fault>& m_Faults;
};

// The row that stands at the fault's line, if any.
void SetRowOfLine(Fault& fault, const TableText& table) {
    for (const auto& [id, line] : table.LineOfId) {
        if (line == fault.Line)
            fault.RowId = id;
    }
}

// The build's converter refusing a table ("line N: ..."), placed at that line and the column it names.
Fault ConversionFault(const TableText& table, const std::string& message) {
    Fault fault{table.Name, 0, std::nullopt, {}, "the build's converter rejects the table: " + message};
    std::smatch match;
    if (std::regex_search(message, match, std::regex(R"(^line (\d+): )"))) {
        fault.Line = std::stoi(match[1]);
        fault.Message = "the build's converter rejects the table: " + match.suffix().str();
    }
    SetRowOfLine(fault, table);
    if (std::regex_search(message, match, std::regex(R"(column '([^']*)')")))
        fault.Column = match[1];
    return fault;
}

// A table's load failure, placed at the line and cell its message names.
Fault ParseFault(const TableText& table, const std::string& message) {
    // Unlike the converter's faults, the message is kept whole here, and only the line, row and
    // column are drawn from it.
    Fault fault{table.Name, 0, std::nullopt, {}, message};
    std::smatch match;
    if (std::regex_search(message, match, std::regex(R"(\(line (\d+)\))")))
        fault.Line = std::stoi(match[1]);
    SetRowOfLine(fault, table);
    // With header cells #, Id and Range, a message that names cell 2 gives the column Range. A
    // repeated id names no cell, so its wording is matched instead.
    if (std::regex_search(message, match, std::regex(R"([Cc]ell (\d+))")))
        fault.Column = table.ColumnOfCell(std::stoi(match[1]));
    else if (message.find("already has a data row with id") != std::string::npos)
        fault.Column = "Id";
    return fault;
}

// Ids of a table that must run from 1 to its row count.
void CheckIdsWithoutGaps(Checker& check, const TableText& table, std::vector<int> ids) {
    // The list is a copy, so sorting it leaves the caller's order alone; the order of rows in the
    // table doesn't matter to this check.
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        // With ids 1, 2, 4, 5 the third place expects 3 and holds 4, so the fault says that 3 is
        // missing before 4. The check stops there, because one gap shifts all later places and
        // would report each of them.
        if (ids[i] != expected) {
            check.Add(table, ids[i], "Id",
                      "ids must run from 1 to the row count without gaps; id " + std::to_string(expected) +
                          " is missing before " + std::to_string(ids[i]));
            return;
        }
    }
}

// The word upper-cased with the full case mapping of every script with case ("ß" becomes "SS"); scripts without
// case stay as they are.
std::string UpperCase(const std::string& word) {
    std::string upper;
    // The root locale keeps the result the same on every machine. Under a Turkish locale, for one,
    // "i" would become a dotted capital and correct words would be reported.
    icu::UnicodeString::fromUTF8(word).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

void CheckUpperCase(Checker& check, const TableText& table, int id, const std::string& column,
                    const std::string& word) {
    const std::string upper = UpperCase(word);
    if (upper != word)
        check.Add(table, id, column, "'" + word + "' is not upper case ('" + upper + "')");
}

// Row points into a table owned by the component and is valid only as long as that table is.
struct LevelRow {
    int Id;
    const VexaLevelInfoColumns* Row;
};

struct RelationshipRow {
    int Id;
    const VexaRelationshipInfoColumns* Row;
};

// One language's level tables (the first is the one its relationships follow) and its relationship table. The
// first PlayedTables level tables are the ones the game plays; generated levels are made from their levels. Words
// are upper case and unique across levels in every language, so that generated levels can mix them.
struct Language {
    std::vector<std::string_view> LevelTables;
    std::string_view RelationshipTable;
    std::size_t PlayedTables = 1;
};

// The position within a language's level tables carries meaning: the first is used to verify the
// relationships' level ids, and the first PlayedTables go through the pool check.
// LevelInfoFrenchB, at index 1 with the default of 1, has its rows checked but not its pool.
const std::vector<Language>& Languages() {
    static const std::vector<Language> languages{
        {{"LevelInfoEnA", "LevelInfoEnB", "LevelInfoEnC"}, "RelationshipEnglishInfo", 3},
        {{"LevelInfoChineseTraditional"}, "RelationshipChineseTraditionalInfo"},
        {{"LevelInfoFrench", "LevelInfoFrenchB"}, "RelationshipFrenchInfo"},
        {{"LevelInfoGerman"}, "RelationshipGermanInfo"},
        {{"LevelInfoIndonesian"}, "RelationshipIndonesianInfo"},
        {{"LevelInfoItalian"}, "RelationshipItalianInfo"},
        {{"LevelInfoJapanese"}, "RelationshipJapaneseInfo"},
        {{"LevelInfoKorean"}, "RelationshipKoreanInfo"},
        {{"LevelInfoMalay"}, "RelationshipMalayInfo"},
        {{"LevelInfoPortugueseBrazil"}, "RelationshipPortugueseBrazilInfo"},
        {{"LevelInfoSpanish", "LevelInfoSpanishB", "LevelInfoES"}, "RelationshipSpanishInfo"},
        {{"LevelInfoThai"}, "RelationshipThaiInfo"},
    };
    return languages;
}

// The parsed tables, reachable by name through the column classes they share.
class LoadedTables {
public:
    void AddLevels(std::string_view name, std::vector<LevelRow> rows) { m_Levels[std::string(name)] = std::move(rows); }
    void AddRelationships(std::string_view name, std::vector<RelationshipRow> rows) {
        m_Relationships[std::string(name)] = std::move(rows);
    }
    // The pointer leads into the map's own vector, so adding the same name again changes what it
    // shows. Null means that the name was never added.
    const std::vector<LevelRow>* Levels(std::string_view name) const { return Find(m_Levels, name); }
    const std::vector<RelationshipRow>* Relationships(std::string_view name) const {
        return Find(m_Relationships, name);
    }

private:
    template <class Map> static const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
        // The map compares plain strings only, so the view has to be turned into one for the
        // lookup.
        const auto it = map.find(std::string(name));
        return it == map.end() ? nullptr : &it->second;
    }
    std::map<std::string, std::vector<LevelRow>> m_Levels;
    std::map<std::string, std::vector<RelationshipRow>> m_Relationships;
};

// Each table has its own row class, but the checks need just the shared columns. The cast to
// TColumns lets a single set of check functions serve every language. A table that isn't in the
// component gives an empty list.
template <class TRow, class TColumns, class TEntry> std::vector<TEntry> RowsOf(const DataTableComponent& component) {
    std::vector<TEntry> rows;
    if (const auto table = component.GetDataTable<TRow>()) {
        for (const auto& row : table->GetAllDataRows())
            rows.push_back({row->Id(), static_cast<const TColumns*>(row.get())});
    }
    return rows;
}

template <class... TRows>
void CollectLevels(const DataTableComponent& component, LoadedTables& loaded,
                   const std::vector<std::string_view>& names) {
    // The fold runs left to right, so the first row class gets the first name, and so on. The
    // compiler can't check that pairing: the list must have a name for each class, in the same
    // order.
    std::size_t i = 0;
    (loaded.AddLevels(names[i++], RowsOf<TRows, VexaLevelInfoColumns, LevelRow>(component)), ...);
}

template <class... TRows>
void CollectRelationships(const DataTableComponent& component, LoadedTables& loaded,
                          const std::vector<std::string_view>& names) {
    std::size_t i = 0;
    (loaded.AddRelationships(names[i++], RowsOf<TRows, VexaRelationshipInfoColumns, RelationshipRow>(component)), ...);
}

// The class list and the name list of each call must stay in step when a table is added or moved.
// LevelInfoES, for example, stands last in both lists, although Languages groups it with the
// Spanish tables.
void Collect(const DataTableComponent& component, LoadedTables& loaded) {
    CollectLevels<VexaLevelInfoEnA, VexaLevelInfoEnB, VexaLevelInfoEnC, VexaLevelInfoChineseTraditional,
                  VexaLevelInfoFrench, VexaLevelInfoFrenchB, VexaLevelInfoGerman, VexaLevelInfoIndonesian,
                  VexaLevelInfoItalian, VexaLevelInfoJapanese, VexaLevelInfoKorean, VexaLevelInfoMalay,
                  VexaLevelInfoPortugueseBrazil, VexaLevelInfoSpanish, VexaLevelInfoSpanishB, VexaLevelInfoThai,
                  VexaLevelInfoES>(component, loaded,
                                   {"LevelInfoEnA", "LevelInfoEnB", "LevelInfoEnC", "LevelInfoChineseTraditional",
                                    "LevelInfoFrench", "LevelInfoFrenchB", "LevelInfoGerman", "LevelInfoIndonesian",
                                    "LevelInfoItalian", "LevelInfoJapanese", "LevelInfoKorean", "LevelInfoMalay",
                                    "LevelInfoPortugueseBrazil", "LevelInfoSpanish", "LevelInfoSpanishB",
                                    "LevelInfoThai", "LevelInfoES"});
    CollectRelationships<VexaRelationshipEnglishInfo, VexaRelationshipChineseTraditionalInfo,
                         VexaRelationshipFrenchInfo, VexaRelationshipGermanInfo, VexaRelationshipIndonesianInfo,
                         VexaRelationshipItalianInfo, VexaRelationshipJapaneseInfo, VexaRelationshipKoreanInfo,
                         VexaRelationshipMalayInfo, VexaRelationshipPortugueseBrazilInfo, VexaRelationshipSpanishInfo,
                         VexaRelationshipThaiInfo>(
        component, loaded,
        {"RelationshipEnglishInfo", "RelationshipChineseTraditionalInfo", "RelationshipFrenchInfo",
         "RelationshipGermanInfo", "RelationshipIndonesianInfo", "RelationshipItalianInfo", "RelationshipJapaneseInfo",
         "RelationshipKoreanInfo", "RelationshipMalayInfo", "RelationshipPortugueseBrazilInfo",
         "RelationshipSpanishInfo", "RelationshipThaiInfo"});
}

// The words of one level as its relationships give them.
struct LevelWords {
    // Points at entries of the vectors held by LoadedTables, so those must not be changed while
    // these words are in use.
    std::vector<const RelationshipRow*> Relationships;
    std::set<std::string> Composites;
    std::set<std::string> Children;
};

// Indexes count from 0 and columns from 1: index 0 is BaseWord1.
std::string BaseWordColumn(int index) {
    return "BaseWord" + std::to_string(index + 1);
}

// Besides reporting faults, this fills byLevel, which CheckLevelRow and PoolOf read later. It has
// to run before them for the same language.
void CheckRelationships(Checker& check, const TableText& table, const Language& language,
                        const std::vector<RelationshipRow>& rows, const std::vector<LevelRow>* levels,
                        std::map<int, LevelWords>& byLevel) {
    std::set<int> levelIds;
    if (levels) {
        for (const auto& level : *levels)
            levelIds.insert(level.Id);
    }
    // Spans the whole table, whereas the sets in LevelWords span one level; it remembers the level
    // in which each word first appeared.
    std::map<std::string, int> levelOfWord;
    for (const auto& entry : rows) {
        const auto& row = *entry.Row;
        if (levels && !levelIds.contains(row.LevelId()))
            check.Add(table, entry.Id, "LevelId",
                      "level " + std::to_string(row.LevelId()) + " has no row in " +
                          std::string(language.LevelTables.front()));
        // Creates the entry on first use, even for a level id just reported as having no row, so
        // the checks of its words still run.
        auto& words = byLevel[row.LevelId()];
        words.Relationships.push_back(&entry);
        // Composite words and base words have separate seen sets. A word may thus be once a
        // composite and once a base word of the same level, which is what makes it a middle word.
        const auto place = [&](const std::string& word, const std::string& column, std::set<std::string>& seen,
                               const char* role) {
            if (word.empty()) {
                check.Add(table, entry.Id, column, "the word is empty");
                // An empty word stays out of the sets; otherwise several empty cells would also be
                // reported as repeats and count as words of the level.
                return;
            }
            CheckUpperCase(check, table, entry.Id, column, word);
            if (!seen.insert(word).second)
                check.Add(table, entry.Id, column,
                          "'" + word + "' is twice a " + role + " in level " + std::to_string(row.LevelId()));
            // A word first met in level 3 and again in level 8 is reported at the row of level 8,
            // naming level 3. Meeting it again within level 3 passes this test.
            const auto [it, added] = levelOfWord.emplace(word, row.LevelId());
            if (!added && it->second != row.LevelId())
                check.Add(table, entry.Id, column,
                          "'" + word + "' is also a word of level " + std::to_string(it->second));
        };
        place(row.CompositeWord(), "CompositeWord", words.Composites, "composite word");
        for (int i = 0; i < VexaRelationshipInfoColumns::BaseWordCount; ++i)
            place(row.GetBaseWordAt(i), BaseWordColumn(i), words.Children, "base word");
    }
}

void CheckLevelRow(Checker& check, const TableText& table, const Language& language, const LevelRow& entry,
                   const LevelWords* words) {
    const auto& row = *entry.Row;
    const int id = entry.Id;
    if (row.RandomType() < 0 || row.RandomType() > 2)
        check.Add(table, id, "RandomType", "RandomType must be 0, 1 or 2");
    // The size is tested first, so the two indexes are read only when they exist. [2, 4] and [0,
    // 0] pass, [4, 2] does not.
    if (row.MiddleNum().size() != 2 || row.MiddleNum()[0] < 0 || row.MiddleNum()[0] > row.MiddleNum()[1])
        check.Add(table, id, "MiddleNum", "MiddleNum must be two counts, the least first");
    // A level of this type is not held to word lists, so only the two checks above apply to it.
    if (row.RandomType() == static_cast<int>(RandomType::RandomLevel))
        return;
    // Everything below reads the words, so a level without relationships ends here with one fault.
    if (!words) {
        check.Add(table, id, "Id", "the level has no relationship rows in " + std::string(language.RelationshipTable));
        return;
    }
    std::set<std::string> finals;
    std::set<std::string> middles;
    // The kind of a word follows from where it occurs. If ANIMAL is made of PET and others, and
    // PET of CAT and others, then PET is in both sets and is a middle word, ANIMAL is only a
    // composite and so final, and CAT is only a child and so a base word.
    for (const auto& composite : words->Composites)
        (words->Children.contains(composite) ? middles : finals).insert(composite);
    std::set<std::string> bases;
    for (const auto& child : words->Children) {
        if (!words->Composites.contains(child))
            bases.insert(child);
    }
    if (finals.size() != 6)
        check.Add(table, id, "FinalWord",
                  "the relationships give " + std::to_string(finals.size()) + " final words; a level has 6");
    // Limits nesting to one step: a final word may hold a middle word, but if PET in turn held a
    // composite such as KITTEN, that is reported here.
    for (const auto* relationship : words->Relationships) {
        if (!middles.contains(relationship->Row->CompositeWord()))
            continue;
        for (int i = 0; i < VexaRelationshipInfoColumns::BaseWordCount; ++i) {
            if (words->Composites.contains(relationship->Row->GetBaseWordAt(i)))
                check.Add(table, id, "MiddleWord",
                          "'" + relationship->Row->GetBaseWordAt(i) + "' is a group inside the middle word '" +
                              relationship->Row->CompositeWord() + "'; a middle word holds base words only");
        }
    }
    const std::string level = std::to_string(id);
    // Listed words against the words the relationships give; unlisted(word) says why a listed word is wrong.
    const auto compare = [&](const VexaStringArray& listed, const std::set<std::string>& expected,
                             const std::string& column, const char* what, const auto& unlisted) {
        std::set<std::string> seen;
        for (const auto& word : listed) {
            // An empty cell reads as one empty element.
            if (word.empty())
                continue;
            CheckUpperCase(check, table, id, column, word);
            // The branches exclude each other, so a second listing of a wrong word is reported as
            // a repeat and not a second time as wrong.
            if (!seen.insert(word).second)
                check.Add(table, id, column, "'" + word + "' is listed twice");
            else if (!expected.contains(word))
                check.Add(table, id, column, "'" + word + "' " + unlisted(word));
        }
        // The other direction: words that the relationships give but the row leaves out. The set
        // is sorted, so the faults come in the same order on every run.
        for (const auto& word : expected) {
            if (!seen.contains(word))
                check.Add(table, id, column, "'" + word + "' is " + what + " of the level and is not listed");
        }
    };
    const std::string relationshipTable(language.RelationshipTable);
    const auto group = [&](const char* otherwise) {
        // The text is captured by value because it is a parameter of group, which has returned by
        // the time compare calls this function.
        return [&, otherwise](const std::string& word) {
            return words->Composites.contains(word)
                       ? std::string(otherwise)
                       : "has no relationship row of level " + level + " in " + relationshipTable;
        };
    };
    compare(row.FinalWord(), finals, "FinalWord", "a final word",
            group("is not a final word: a group of the level holds it"));
    compare(row.MiddleWord(), middles, "MiddleWord", "a middle word",
            group("is not a tile of the level: no group of the level holds it"));
    // Has its own explanation, because any composite, final or middle, is wrong in this column.
    compare(row.BaseWord(), bases, "BaseWord", "a base word", [&](const std::string& word) {
        return words->Composites.contains(word) ? std::string("is a group of the level, not a base word")
                                                : "is not a word of level " + level + " in " + relationshipTable;
    });
    // An empty cell reads as one empty element, so both that form and a truly empty list count as
    // no layout.
    const bool noLayout =
        row.ManualLayout().empty() || (row.ManualLayout().size() == 1 && row.ManualLayout()[0].empty());
    if (row.RandomType() == static_cast<int>(RandomType::NoRandom) && noLayout) {
        check.Add(table, id, "ManualLayout", "a level with RandomType 0 deals its layout, and it has none");
    } else if (row.RandomType() == static_cast<int>(RandomType::NoRandom)) {
        std::set<std::string> seen;
        // The layout is checked against the base words derived from the relationships, not against
        // the row's BaseWord column, so a mistake in that column doesn't spread here.
        for (const auto& word : row.ManualLayout()) {
            if (!bases.contains(word))
                check.Add(table, id, "ManualLayout", "'" + word + "' is not a base word of the level");
            else if (!seen.insert(word).second)
                check.Add(table, id, "ManualLayout", "'" + word + "' is laid twice");
        }
        if (row.ManualLayout().size() != 24)
            check.Add(table, id, "ManualLayout",
                      "the layout lays " + std::to_string(row.ManualLayout().size()) + " words; a board has 24");
    }
}

// The levels of a table as the language service hands them to the generator: each row's columns with the
// relationships of its level.
LevelPool PoolOf(std::string_view table, const std::vector<LevelRow>& levels,
                 const std::map<int, LevelWords>& byLevel) {
    // Each row is wrapped in a shared pointer made from an empty owner: it points at the row but
    // neither counts nor deletes it. The pool must therefore not be kept longer than the
    // component.
    LevelPool pool{std::string(table), {}};
    for (const auto& level : levels) {
        std::vector<RelationshipData> relationships;
        // A level without relationship rows still enters the pool, with an empty list, so the pool
        // has one entry for each row of the table.
        if (const auto words = byLevel.find(level.Id); words != byLevel.end()) {
            for (const auto* relationship : words->second.Relationships) {
                std::vector<std::string> baseWords;
                for (int i = 0; i < VexaRelationshipInfoColumns::BaseWordCount; ++i)
                    baseWords.push_back(relationship->Row->GetBaseWordAt(i));
                relationships.emplace_back(relationship->Row->CompositeWord(), std::move(baseWords));
            }
        }
        // The rows belong to the check's tables, which outlive the pool.
        const std::shared_ptr<const VexaLevelInfoColumns> row(std::shared_ptr<void>(), level.Row);
        pool.Levels.push_back(VexaLevelTables::MakeLevelInfo(level.Id, row, std::move(relationships)));
    }
    return pool;
}

// Screens read avatar k from row k + 1 and the profile grid from position k: the rows carry the ids 1 to n in
// their order, each with a picture.
void CheckAvatars(Checker& check, const TableText& table, const DataTableComponent& component) {
    const auto avatars = component.GetDataTable<VexaAvatarIconInfo>();
    if (!avatars)
        return;
    const auto& rows = avatars->GetAllDataRows();
    // Compares in table order, without sorting, because position matters here. Ids 1, 3, 2 would
    // pass CheckIdsWithoutGaps but fail at the second row, which expects 2 and has 3.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (rows[i]->Id() != expected) {
            check.Add(table, rows[i]->Id(), "Id",
                      "avatar rows must carry the ids 1 to the row count in order; row " + std::to_string(expected) +
                          " has id " + std::to_string(rows[i]->Id()));
            // One misplaced row usually puts the following ones out of step too, so only the first
            // is reported. The picture check below still covers all rows.
            break;
        }
    }
    for (const auto& row : rows)
        if (row->AssetPath().empty())
            check.Add(table, row->Id(), "AssetPath", "no picture");
}

void CheckRandomLevels(Checker& check, const TableText& table, const DataTableComponent& component) {
    const auto rows = component.GetDataTable<VexaRandomLevelInfo>();
    if (!rows)
        return;
    if (rows->Count() == 0)
        check.Add(table, std::nullopt, {}, "the table needs a row for the levels past the authored ones");
    for (const auto& row : rows->GetAllDataRows()) {
        // A range such as [13, 40] is closed, while [41, -1] has no upper end; [5, 4] and [0, 3]
        // are reported. The size test comes first to guard the indexes.
        const auto& range = row->Range();
        if (range.size() != 2 || range[0] < 1 || (range[1] != -1 && range[1] < range[0]))
            check.Add(table, row->Id(), "Range", "Range must be [from, to] with 1 <= from <= to, or to = -1");
        const auto& middle = row->MiddleNum();
        if (middle.size() != 2 || middle[0] < 0 || middle[0] > middle[1])
            check.Add(table, row->Id(), "MiddleNum", "MiddleNum must be two counts, the least first");
    }
}

} // namespace

// Tables for which the reader gives no text are skipped without a fault, so a caller that needs
// them must report that itself, as CheckFolder does.
std::vector<Fault> CheckTables(const TableReader& reader) {
    std::vector<Fault> faults;
    Checker check(faults);
    // Owns all parsed rows. The pointers gathered below lead into it, so it is created before them
    // and lives until the function returns.
    const auto component = std::make_shared<DataTableComponent>();
    // The comparator lets find take a string view. Entries of a map stay where they are as others
    // are added, so references to a scanned text remain valid.
    std::map<std::string, TableText, std::less<>> texts;
    for (const auto& entry : VexaTableCatalogue::Entries()) {
        const auto text = reader(entry.Name);
        if (!text)
            continue;
        // The scan comes before the parse because ParseFault needs the ids' lines and the column
        // names to place the error.
        const auto& scan = texts[std::string(entry.Name)] = ScanText(std::string(entry.Name), *text);
        std::string error;
        // Held back until the converter has run, so that the two results can be compared before
        // either is added.
        std::optional<Fault> parseFault;
        if (!entry.CreateDataTable(*component, {})->ParseData(std::string_view(*text), {}, &error))
            parseFault = ParseFault(scan, error);
        // The build converts every table to its binary form; a table that it rejects is a fault even when the rows
        // parse (a missing line of column kinds). A row that fails both is reported once, by its parse.
        const auto conversion = engine::appfw::DataTableConverter::ConvertTextToBinary(*text);
        if (!conversion.Success) {
            Fault fault = ConversionFault(scan, conversion.ErrorMessage);
            if (!parseFault || parseFault->Line != fault.Line)
                faults.push_back(std::move(fault));
        }
        if (parseFault)
            faults.push_back(std::move(*parseFault));
    }
    // Null when the rules were not read, and the pool checks below are then left out.
    const auto rules = texts.contains("RandomLevelInfo") ? component->GetDataTable<VexaRandomLevelInfo>() : nullptr;
    // Uses the lookup's result without testing it, so it may be called only when the rules table
    // was read. The pool check, its one user, runs only if rules is set.
    const auto ruleLine = [&texts](int id) { return texts.find("RandomLevelInfo")->second.LineOf(id); };

    LoadedTables loaded;
    // Has to wait until the loop above has parsed all tables, since it copies out the rows present
    // at this moment.
    Collect(*component, loaded);
    for (const auto& name : {"FirstNameInfo", "LastNameInfo"}) {
        const auto it = texts.find(name);
        if (it == texts.end())
            continue;
        // These ids come from the scanned text and not from parsed rows, so the check works
        // without knowing the row classes.
        std::vector<int> ids;
        for (const auto& [id, line] : it->second.LineOfId)
            ids.push_back(id);
        CheckIdsWithoutGaps(check, it->second, ids);
    }
    for (const auto& language : Languages()) {
        // Starts empty for each language, as the same level ids occur in several languages with
        // different words.
        std::map<int, LevelWords> byLevel;
        const auto relationships = loaded.Relationships(language.RelationshipTable);
        const auto relationshipText = texts.find(language.RelationshipTable);
        if (relationships && relationshipText != texts.end())
            CheckRelationships(check, relationshipText->second, language, *relationships,
                               loaded.Levels(language.LevelTables.front()), byLevel);
        // All level tables of a language are checked against the same relationships: level 5 of
        // LevelInfoEnB must match the words that level 5 has in RelationshipEnglishInfo.
        for (std::size_t played = 0; played < language.LevelTables.size(); ++played) {
            const auto levelTable = language.LevelTables[played];
            const auto levels = loaded.Levels(levelTable);
            const auto levelText = texts.find(levelTable);
            // Collect adds an entry for each listed name, even one that was not read, so it is the
            // text lookup that tells an absent table from one without rows.
            if (!levels || levelText == texts.end())
                continue;
            std::vector<int> ids;
            for (const auto& level : *levels) {
                ids.push_back(level.Id);
                // Looked up with find so that a level without relationships reaches CheckLevelRow
                // as null and is reported, instead of gaining an empty entry.
                const auto words = byLevel.find(level.Id);
                CheckLevelRow(check, levelText->second, language, level,
                              words == byLevel.end() ? nullptr : &words->second);
            }
            CheckIdsWithoutGaps(check, levelText->second, ids);
            if (rules && played < language.PlayedTables)
                CheckLevelPool(PoolOf(levelTable, *levels, byLevel), *rules, ruleLine, faults);
        }
    }
    if (const auto it = texts.find("RandomLevelInfo"); it != texts.end())
        CheckRandomLevels(check, it->second, *component);
    if (const auto it = texts.find("AvatarIconInfo"); it != texts.end())
        CheckAvatars(check, it->second, *component);

    // The feature tables: each check names its faults by table and row id; lineOf finds the row's line.
    const auto lineOf = [&](std::string_view table, int id) {
        const auto it = texts.find(std::string(table));
        return it == texts.end() ? 0 : it->second.LineOf(id);
    };
    CheckShopTables(*component, lineOf, faults);
    CheckTasks(*component, lineOf, faults);
    // This check and the one for pets return their own lists, which are moved over; the others
    // append to the shared list directly.
    for (auto& fault : CheckGarden(*component, lineOf))
        faults.push_back(std::move(fault));
    CheckAdRemoteDefaults(*component, faults);
    CheckDigging(reader, *component, faults);
    // The lambda refers to the iterator of this if statement, which lasts through the call, so the
    // lookup of the table is done once.
    if (const auto it = texts.find("PassRewardInfo"); it != texts.end())
        CheckPassRewards(
            *component, [&it](int id) { return it->second.LineOf(id); }, faults);
    for (auto& fault : CheckPetTables(*component, lineOf))
        faults.push_back(std::move(fault));
    return faults;
}

std::vector<Fault> CheckFolder(const std::filesystem::path& folder) {
    // Kept apart from the faults because the reader below fills it while CheckTables is still
    // building its own list.
    std::vector<Fault> missing;
    // A file that can't be read is noted here and then given as no text, so the remaining tables
    // are still checked in the same run.
    auto faults = CheckTables([&](std::string_view name) -> std::optional<std::string> {
        std::string text;
        std::string error;
        if (engine::appfw::ReadWholeFile(folder / (std::string(name) + ".txt"), text, &error))
            return text;
        missing.push_back({std::string(name), 0, std::nullopt, {}, "the table can not be read: " + error});
        return std::nullopt;
    });
    // Unreadable tables come first in the result, ahead of faults that may only follow from their
    // absence.
    missing.insert(missing.end(), faults.begin(), faults.end());
    return missing;
}

} // namespace ContentCheck
