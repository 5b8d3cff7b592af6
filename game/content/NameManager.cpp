/*
 * Generates player names and decides whether a typed name is acceptable. Validation runs in two
 * stages: IsNameWithinLimits checks encoding, characters and length, then the lower-cased name is
 * searched for banned words. The search uses a trie over UTF-16 units with failure links, so one
 * pass over the name tests all words at once, and a hit counts when it stands as a whole word.
 * Word list and matcher are built from the data table at the first check that needs them and then
 * kept together on the instance.
 */
#include "game/content/NameManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Random.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/tables/VexaWordTables.h"

#include <deque>
#include <exception>
#include <unordered_set>

namespace {

using Node = NameManager::AhoCorasickMatcher::Node;

bool IsLetterOrDigitUnit(char16_t unit) {
    return engine::Unicode::IsLetterOrDigit(static_cast<char32_t>(unit));
}

// Marks that reorder the text around them; a name holding one shows the rest of a line out of order.
bool IsBidiControl(char32_t c) {
    return c == U'\u061C' || c == U'\u200E' || c == U'\u200F' || (c >= U'\u202A' && c <= U'\u202E') ||
           (c >= U'\u2066' && c <= U'\u2069');
}

// Looks up with find instead of operator[], so a search never adds nodes to the trie. The pointer
// is borrowed; the parent's Next owns the child.
Node* ChildOf(const Node& node, char16_t unit) {
    const auto it = node.Next.find(unit);
    return it == node.Next.end() ? nullptr : it->second.get();
}

template <class TRow> std::shared_ptr<TRow> DrawNameRow() {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<TRow>() : nullptr;
    if (!table || table->Count() <= 0)
        return nullptr;
    // The upper bound is exclusive: a table of 40 rows draws from Range(1, 41), that is ids 1 to
    // 40. The result can still be null when the drawn id has no row.
    return table->GetDataRow(engine::Random::Range(1, table->Count() + 1));
}

} // namespace

// ---- Matcher ----

NameManager::AhoCorasickMatcher::AhoCorasickMatcher(const std::vector<std::string>& words)
    : root(std::make_unique<Node>()) {
    // The order matters: the links are computed from the finished trie, and a word added
    // afterwards would have none.
    BuildTrie(words);
    BuildFailureLinks();
}

void NameManager::AhoCorasickMatcher::BuildTrie(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        const std::u16string units = engine::Utf16::ToUtf16(word);
        if (units.empty())
            continue;
        Node* node = root.get();
        for (const char16_t unit : units) {
            // operator[] creates an empty slot for a new unit, which is then filled through the
            // reference. Words with a common beginning share those nodes.
            std::unique_ptr<Node>& child = node->Next[unit];
            if (!child)
                child = std::make_unique<Node>();
            node = child.get();
        }
        // The index is taken before the word is appended, so it equals the word's position in
        // patterns. patterns and patternLengths must grow together, because the search uses one
        // index for both.
        node->Outputs.push_back(static_cast<int>(patterns.size()));
        patterns.push_back(word);
        patternLengths.push_back(static_cast<int>(units.size()));
    }
}

void NameManager::AhoCorasickMatcher::BuildFailureLinks() {
    std::deque<Node*> queue;
    for (auto& [unit, child] : root->Next) {
        child->Fail = root.get();
        queue.push_back(child.get());
    }
    // Breadth-first order is required: a failure link leads to a shallower node, which must
    // already have its own link and full Outputs when deeper nodes copy from it.
    while (!queue.empty()) {
        Node* node = queue.front();
        queue.pop_front();
        for (auto& [unit, child] : node->Next) {
            Node* target = nullptr;
            // Finds the longest proper suffix that is also a path in the trie. With the words
            // "she" and "he", the node for "sh" fails to "h", which has a child for 'e', so "she"
            // fails to "he". Its Outputs become {0, 1}, and reaching "she" reports both words.
            for (const Node* fail = node->Fail; fail && !target; fail = fail->Fail)
                target = ChildOf(*fail, unit);
            child->Fail = target ? target : root.get();
            const auto& inherited = child->Fail->Outputs;
            child->Outputs.insert(child->Outputs.end(), inherited.begin(), inherited.end());
            queue.push_back(child.get());
        }
    }
}

std::optional<std::string>
NameManager::AhoCorasickMatcher::FindFirstMatchWithWordBoundary(std::string_view text) const {
    if (text.empty())
        return std::nullopt;
    // The explicit view selects the UTF-16 overload. The converted temporary lives until the call
    // has returned, and the result is a string of its own.
    return FindFirstMatchWithWordBoundary(std::u16string_view(engine::Utf16::ToUtf16(text)));
}

std::optional<std::string>
NameManager::AhoCorasickMatcher::FindFirstMatchWithWordBoundary(std::u16string_view text) const {
    const Node* node = root.get();
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        const Node* child = ChildOf(*node, unit);
        // On a mismatch the search falls back to shorter suffixes and keeps its place in the text.
        // It stops at the root at the latest; if the root has no child for the unit either, the
        // unit is skipped.
        while (!child && node != root.get()) {
            node = node->Fail ? node->Fail : root.get();
            child = ChildOf(*node, unit);
        }
        if (child)
            node = child;
        for (const int index : node->Outputs) {
            // The range is inclusive at both ends. For the word "he" in "the he", the hit ending
            // at i = 2 starts at 2 - 2 + 1 = 1 and fails because of the 't' before it; the one
            // ending at 5 starts at 4, after a blank, and is returned.
            if (IsWordBoundary(text, i - patternLengths[index] + 1, i))
                return patterns[index];
        }
    }
    return std::nullopt;
}

bool NameManager::AhoCorasickMatcher::IsWordBoundary(std::u16string_view text, int start, int end) {
    const int length = static_cast<int>(text.size());
    if (start < 0 || end >= length)
        return false;
    if (start > 0 && IsLetterOrDigitUnit(text[start - 1]))
        return false;
    // The test for the last unit comes first, so text[end + 1] is not read past the end.
    return end == length - 1 || !IsLetterOrDigitUnit(text[end + 1]);
}

// ---- Names ----

std::mt19937& NameManager::Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

std::string NameManager::GenerateRandomSuffix(int length) {
    // Both bounds are inclusive, hence the - 1: 36 characters give indices 0 to 35.
    std::uniform_int_distribution<int> draw(0, static_cast<int>(NameCharset.size()) - 1);
    std::string suffix;
    for (int i = 0; i < length; ++i)
        suffix.push_back(NameCharset[draw(Rng())]);
    return suffix;
}

std::string NameManager::GenerateDefaultPlayerName() {
    // Six letters of prefix and six drawn characters make 12 units, which stays below
    // MaxNameLength. Nothing here checks whether the name was drawn before.
    return PlayerNamePrefix + GenerateRandomSuffix(6);
}

std::string NameManager::GenerateRealPlayerName() {
    const auto first = DrawNameRow<VexaFirstNameInfo>();
    const auto last = DrawNameRow<VexaLastNameInfo>();
    const std::string firstName = first ? engine::Unicode::TrimWhiteSpace(first->FirstName()) : std::string();
    const std::string lastName = last ? engine::Unicode::TrimWhiteSpace(last->LastName()) : std::string();
    // Trimming comes first, so a row holding just blanks counts as missing.
    if (firstName.empty() || lastName.empty()) {
        VexaDebug::LogWarning0("No first or last name to draw from the name tables; a default name stands in.");
        return GenerateDefaultPlayerName();
    }
    return firstName + " " + lastName;
}

bool NameManager::IsNameWithinLimits(const std::string& playerName) {
    const std::string name = engine::Unicode::TrimWhiteSpace(playerName);
    // Must come before the loop, which decodes code points and relies on valid UTF-8.
    if (name.empty() || engine::Utf16::ValidLength(name) != name.size())
        return false;
    int units = 0;
    for (std::size_t offset = 0; offset < name.size();) {
        const char32_t c = engine::Utf16::DecodeCodePoint(name, offset);
        if (engine::Unicode::IsControl(c) || IsBidiControl(c))
            return false;
        // Characters above U+FFFF take a surrogate pair: eight such emoji make 16 units and pass,
        // nine make 18 and fail.
        units += c > 0xFFFF ? 2 : 1;
    }
    return units <= MaxNameLength;
}

// ---- Banned words ----

void NameManager::EnsureSensitiveWordsLoaded() {
    if (sensitiveWords && sensitiveMatcher)
        return;
    sensitiveWords.emplace();
    sensitiveMatcher.reset();
    try {
        const auto& tables = VexaGameEntryBase::DataTable();
        const auto table = tables ? tables->GetDataTable<VexaSensitiveWordsInfo>() : nullptr;
        if (table) {
            std::unordered_set<std::string> seen;
            for (const auto& row : table->GetAllDataRows()) {
                std::string word = engine::Unicode::ToLowerInvariant(engine::Unicode::TrimWhiteSpace(row->Word()));
                // Duplicates are judged after trimming and lower-casing, so "Foo" and " foo "
                // become one entry. The set takes its copy before the word is moved into the list.
                if (!word.empty() && seen.insert(word).second)
                    sensitiveWords->push_back(std::move(word));
            }
        }
        if (!sensitiveWords->empty())
            sensitiveMatcher = std::make_unique<AhoCorasickMatcher>(*sensitiveWords);
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("加载敏感词表失败：") + error.what());
        // Drops a partly read list, so that list and matcher agree and the test at the top lets
        // the next check try again.
        sensitiveWords.emplace();
        sensitiveMatcher.reset();
    }
}

bool NameManager::IsNameContainsSensitiveWord(const std::string& playerName,
                                              std::optional<std::string>& matchedSensitive) {
    matchedSensitive.reset();
    if (engine::Unicode::TrimWhiteSpace(playerName).empty())
        return false;
    EnsureSensitiveWordsLoaded();
    if (!sensitiveMatcher)
        return false;
    // The name gets the same lower-casing as the list; otherwise "Foo" would miss the entry "foo".
    // With that entry, "Foo-1" is a hit and "Foo1" is not, because the digit joins the word.
    matchedSensitive = sensitiveMatcher->FindFirstMatchWithWordBoundary(engine::Unicode::ToLowerInvariant(playerName));
    return matchedSensitive.has_value();
}

bool NameManager::IsNameValid(const std::string& playerName) {
    // Goes first so that a name outside the limits is refused without loading the word list.
    if (!IsNameWithinLimits(playerName))
        return false;
    std::optional<std::string> matched;
    return !IsNameContainsSensitiveWord(playerName, matched);
}
