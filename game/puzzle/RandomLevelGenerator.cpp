#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "game/puzzle/LevelBuildSupport.h"
#include "game/puzzle/LevelManager.h"

#include <algorithm>
#include <array>
#include <unordered_set>

using level_build::Text;

namespace {

using Spread = std::array<int, LevelManager::finalCount>;

constexpr int kMostMiddlesPerFinal = 4;

// Slots 0, 1, ..., 5, 0, 1, ... in turn.
Spread SymmetricSpread(int middleNum) {
    Spread slots{};
    for (int i = 0; i < middleNum; ++i)
        ++slots[static_cast<std::size_t>(i % LevelManager::finalCount)];
    return slots;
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

std::vector<std::string> Entries(const std::shared_ptr<const VexaStringArray>& column) {
    std::vector<std::string> entries;
    if (column)
        std::copy_if(column->begin(), column->end(), std::back_inserter(entries),
                     [](const std::string& entry) { return !entry.empty(); });
    return entries;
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
            const std::vector<std::string> middles = Entries(row.MiddleWord);
            if (static_cast<int>(middles.size()) >= need) {
                const std::vector<RelationshipData> copy = row.Relationship;
                for (const std::string& final : Entries(row.FinalWord)) {
                    if (usedFinals.contains(final))
                        continue;
                    const auto own = std::find_if(copy.begin(), copy.end(), [&](const RelationshipData& relationship) {
                        return relationship.CompositeWord() == final;
                    });
                    if (own == copy.end())
                        continue;
                    const auto middleChildren =
                        std::count_if(own->BaseWords().begin(), own->BaseWords().end(), [&](const std::string& word) {
                            return std::find(middles.begin(), middles.end(), word) != middles.end();
                        });
                    if (middleChildren != need)
                        continue;
                    const auto family = LevelManager::CollectRelationShipData(copy, final);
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

} // namespace

std::vector<RelationshipData> LevelManager::CreateRandomLevelData(int middleNum, bool isMiddleWordSymmetrical) {
    std::vector<RelationshipData> result;
    int unmetNeed = 0;
    if (FindFinalWords(isMiddleWordSymmetrical ? SymmetricSpread(middleNum) : AsymmetricSpread(middleNum), result,
                       unmetNeed))
        return result;
    if (!isMiddleWordSymmetrical) {
        const std::string warning = Text("Cannot find suitable final word with {0} middle words for an asymmetric "
                                         "spread of {1}; level {2} is generated with a symmetric spread.",
                                         unmetNeed, middleNum, S().CurLevel);
        engine::Log::Warning(warning);
        level_build::ReportLevelFault(warning);
        result.clear();
        if (FindFinalWords(SymmetricSpread(middleNum), result, unmetNeed))
            return result;
    }
    const std::string message = Text("Cannot find suitable final word with {0} middle words", unmetNeed);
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
