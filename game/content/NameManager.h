#pragma once

#include "framework/core/VexaInstance.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Player and pet names: the generated default and realistic names, and the screening of typed names against the
// banned-word table (VexaSensitiveWordsInfo).
class NameManager : public VexaInstance<NameManager> {
public:
    // Multi-pattern search over UTF-16 units that reports only hits standing as whole words: a hit joined to a
    // letter or a decimal digit on either side does not count.
    class AhoCorasickMatcher {
    public:
        struct Node {
            std::unordered_map<char16_t, std::unique_ptr<Node>> Next;
            // Null on the root.
            Node* Fail = nullptr;
            // Indices into patterns of the words reported here: the word ending exactly here first, then the words
            // of the failure chain, longest first.
            std::vector<int> Outputs;
        };

        // Words are taken as given (the caller trims, lower-cases and removes duplicates); empty words are skipped.
        explicit AhoCorasickMatcher(const std::vector<std::string>& words);

        // The word of the hit that ends earliest in the text (the longest of those ending on the same unit) among
        // the hits that pass IsWordBoundary; none for an empty text or without such a hit.
        std::optional<std::string> FindFirstMatchWithWordBoundary(std::string_view text) const;
        std::optional<std::string> FindFirstMatchWithWordBoundary(std::u16string_view text) const;

        // False when the range leaves the text, or the unit before `start` or after `end` is a letter (Lu, Ll, Lt, Lm,
        // Lo) or a decimal digit (Nd), each judged on its own, so surrogate halves count as neither.
        static bool IsWordBoundary(std::u16string_view text, int start, int end);

        const std::vector<std::string>& Patterns() const { return patterns; }

    private:
        void BuildTrie(const std::vector<std::string>& words);
        void BuildFailureLinks();

        std::unique_ptr<Node> root;
        std::vector<std::string> patterns;
        // The length of each pattern in UTF-16 units.
        std::vector<int> patternLengths;
    };

    static constexpr const char* PlayerNamePrefix = "Player";
    static constexpr std::string_view NameCharset = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The longest name a player may choose, in UTF-16 units after trimming: what the profile and the duel show
    // on one line without cutting it.
    static constexpr int MaxNameLength = 16;

    // Draws the default names' suffixes; seeded from the device on first use.
    static std::mt19937& Rng();

    // `length` characters of NameCharset, each drawn uniformly from Rng.
    static std::string GenerateRandomSuffix(int length);
    // "Player" and six characters of NameCharset.
    static std::string GenerateDefaultPlayerName();
    // A first and a last name drawn with the shared generator from ids 1 to each table's row count, joined by one
    // blank; the default name when a table is not loaded or empty, or a drawn row is missing or blank.
    static std::string GenerateRealPlayerName();
    // The trimmed name is not empty, is valid UTF-8, is at most MaxNameLength units long and holds no control
    // character.
    static bool IsNameWithinLimits(const std::string& playerName);

    // Reads the banned words and builds the matcher unless both exist; a table that yields no word is read again by
    // the next check.
    void EnsureSensitiveWordsLoaded();
    // True, with the banned word in its list form, when the lower-cased name holds a banned word as a whole word.
    bool IsNameContainsSensitiveWord(const std::string& playerName, std::optional<std::string>& matchedSensitive);
    // The name is within the limits and holds no banned word.
    bool IsNameValid(const std::string& playerName);

    // Trimmed, lower-cased and without duplicates, in table order; none until the first check.
    std::optional<std::vector<std::string>> sensitiveWords;
    // Null while the list is absent or empty.
    std::unique_ptr<AhoCorasickMatcher> sensitiveMatcher;

private:
    friend class VexaInstance<NameManager>;
    NameManager() = default;
};
