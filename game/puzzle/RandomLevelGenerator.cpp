#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "game/puzzle/LevelBuildSupport.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/RandomLevelPool.h"

#include <algorithm>
#include <array>
#include <unordered_set>

using level_build::Text;
using level_pool::FinalsWithMiddles;
using level_pool::MiddleWords;
using level_pool::Spread;
using level_pool::SymmetricSpread;

namespace {

constexpr int kMostMiddlesPerFinal = level_pool::MostMiddlesPerFinal;
static_assert(level_pool::FinalCount == LevelManager::finalCount);

std::vector<std::string> Entries(const std::shared_ptr<const VexaStringArray>& column) {
    std::vector<std::string> entries;
    if (column)
        std::copy_if(column->begin(), column->end(), std::back_inserter(entries),
                     [](const std::string& entry) { return !entry.empty(); });
    return entries;
}

// Each of slots 0..4 draws its share from what is left, at most 4 and at least what the later slots could not hold;
// slot 5 takes the rest, so no slot asks for more middle words than a final word has children.
Spread AsymmetricSpread(int middleNum) {
    Spread slots{};
    level_build::PrivateRandom random;
    int rest = middleNum;
    for (int i = 0; i < LevelManager::finalCount - 1 && rest > 0; ++i) {
        const int most = std::min(kMostMiddlesPerFinal, rest);
        const int least = std::min(most, std::max(0, rest - kMostMiddlesPerFinal * (LevelManager::finalCount - 1 - i)));
        slots[static_cast<std::size_t>(i)] = random.Next(least, most + 1);
        rest -= slots[static_cast<std::size_t>(i)];
    }
    slots[LevelManager::finalCount - 1] = std::max(0, rest);
    return slots;
}

// Walks the pool from its cursor for a final word of each slot; false with the unmet need when the visits (one per
// pool row, shared by the six slots) run out first.
bool FindFinalWords(const Spread& slots, std::vector<RelationshipData>& result, int& unmetNeed) {
    const auto& pool = LevelManager::RandomLevelInfo();
    std::size_t visits = pool.size();
    std::unordered_set<std::string> collected;
    std::unordered_set<std::string> usedFinals;
    for (const int need : slots) {
        bool filled = false;
        while (!filled && visits > 0) {
            if (LevelManager::randomLevelIndex() < 0 ||
                static_cast<std::size_t>(LevelManager::randomLevelIndex()) >= pool.size())
                LevelManager::randomLevelIndex() = 0;
            const VexaBaseLevelInfo& row = pool[static_cast<std::size_t>(LevelManager::randomLevelIndex())];
            for (const std::string& final : FinalsWithMiddles(row, need)) {
                if (usedFinals.contains(final))
                    continue;
                const auto family = LevelManager::CollectRelationShipData(row.Relationship, final);
                const bool clashes = std::any_of(family.begin(), family.end(), [&](const RelationshipData& r) {
                    return collected.contains(r.CompositeWord()) ||
                           std::any_of(r.BaseWords().begin(), r.BaseWords().end(),
                                       [&](const std::string& word) { return collected.contains(word); });
                });
                if (clashes)
                    continue;
                for (const RelationshipData& relationship : family) {
                    result.push_back(relationship);
                    collected.insert(relationship.CompositeWord());
                    collected.insert(relationship.BaseWords().begin(), relationship.BaseWords().end());
                }
                usedFinals.insert(final);
                filled = true;
                break;
            }
            ++LevelManager::randomLevelIndex();
            --visits;
        }
        if (!filled) {
            unmetNeed = need;
            return false;
        }
    }
    return true;
}

// Why no final word with need middle words was found, in plain words.
std::string Cause(int need) {
    const auto& pool = LevelManager::RandomLevelInfo();
    const auto offering =
        static_cast<int>(std::count_if(pool.begin(), pool.end(), [need](const VexaBaseLevelInfo& row) {
            return !FinalsWithMiddles(row, need).empty();
        }));
    const std::string offers = Text("{0} of the {1} levels of the pool offer a final word with {2}", offering,
                                    static_cast<int>(pool.size()), MiddleWords(need));
    if (offering < LevelManager::finalCount)
        return Text("{0}, and a generated level takes each of its {1} final words from another level", offers,
                    LevelManager::finalCount);
    return offers + ", but their words repeat words of the groups taken before them (a word in two levels)";
}

// The level is generated with fewer middle words than asked; the step is logged and kept in the level error log.
void ReportFallback(int need, const std::string& tried, int middleNum) {
    const std::string warning =
        Text("Cannot find suitable final word with {0} for {1}; level {2} is generated with {3}.", MiddleWords(need),
             tried, LevelManager::CurLevel(), MiddleWords(middleNum));
    engine::Log::Warning(warning);
    level_build::ReportLevelFault(warning);
}

} // namespace

namespace level_pool {

Spread SymmetricSpread(int middleNum) {
    Spread slots{};
    for (int i = 0; i < middleNum; ++i)
        ++slots[static_cast<std::size_t>(i % FinalCount)];
    return slots;
}

std::string MiddleWords(int count) {
    return std::to_string(count) + (count == 1 ? " middle word" : " middle words");
}

std::vector<std::string> FinalsWithMiddles(const VexaBaseLevelInfo& row, int need) {
    const std::vector<std::string> middles = Entries(row.MiddleWord);
    std::vector<std::string> finals;
    if (static_cast<int>(middles.size()) < need)
        return finals;
    for (const std::string& final : Entries(row.FinalWord)) {
        const auto own =
            std::find_if(row.Relationship.begin(), row.Relationship.end(),
                         [&](const RelationshipData& relationship) { return relationship.CompositeWord() == final; });
        if (own == row.Relationship.end())
            continue;
        const auto middleChildren =
            std::count_if(own->BaseWords().begin(), own->BaseWords().end(), [&](const std::string& word) {
                return std::find(middles.begin(), middles.end(), word) != middles.end();
            });
        if (middleChildren == need)
            finals.push_back(final);
    }
    return finals;
}

} // namespace level_pool

// Falls back in steps until the pool yields a level: an asymmetric spread to the symmetric spread of the same count,
// then one middle word fewer at a time down to none.
std::vector<RelationshipData> LevelManager::CreateRandomLevelData(int middleNum, bool isMiddleWordSymmetrical) {
    std::vector<RelationshipData> result;
    int unmetNeed = 0;
    if (!isMiddleWordSymmetrical) {
        if (FindFinalWords(AsymmetricSpread(middleNum), result, unmetNeed))
            return result;
        ReportFallback(unmetNeed, Text("an asymmetric spread of {0}", middleNum), middleNum);
        result.clear();
    }
    // A board holds at most four middle words under each final word.
    const auto fewer = [](int count) { return std::min(count - 1, kMostMiddlesPerFinal * finalCount); };
    for (int count = middleNum;; count = fewer(count)) {
        if (FindFinalWords(SymmetricSpread(count), result, unmetNeed))
            return result;
        result.clear();
        if (count <= 0)
            break;
        ReportFallback(unmetNeed, MiddleWords(count), fewer(count));
    }
    const std::string message =
        Text("Cannot find suitable final word with {0}: {1}", MiddleWords(unmetNeed), Cause(unmetNeed));
    level_build::ReportLevelFault(message);
    throw engine::InvalidOperationException(message);
}

std::vector<RelationshipData> LevelManager::CollectRelationShipData(const std::vector<RelationshipData>& fullDatas,
                                                                    const std::string& finalKey) {
    std::vector<RelationshipData> result;
    for (const RelationshipData& relationship : fullDatas) {
        if (relationship.CompositeWord() == finalKey)
            result.push_back(relationship);
    }
    const std::size_t own = result.size();
    for (std::size_t i = 0; i < own; ++i) {
        const std::vector<std::string> words = result[i].BaseWords();
        for (const std::string& word : words) {
            for (const RelationshipData& relationship : fullDatas) {
                if (relationship.CompositeWord() == word)
                    result.push_back(relationship);
            }
        }
    }
    return result;
}
