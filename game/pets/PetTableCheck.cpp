/*
 * Collects what in the pet tables would spoil a draw and returns it as messages, changing nothing.
 * It first maps each pet to its quality, then counts the drawable rows of each pool, and last
 * walks the pools in rising id order to find gaps and empty pools. The final test compares the ids
 * reached with the number of pools in the rotation.
 */
#include "game/pets/PetTableCheck.h"

#include <algorithm>
#include <map>

namespace {

// The message about the guaranteed draw spells this number out, so the two must change together.
constexpr int GuaranteedQuality = 4;

struct PoolRows {
    int rows = 0;
    int epic = 0;
};

} // namespace

std::vector<PetTableProblem> CheckPetPools(const std::vector<std::shared_ptr<VexaPetLotteryInfo>>& lotteryRows,
                                           const std::vector<std::shared_ptr<VexaPetParamInfo>>& petRows) {
    std::vector<PetTableProblem> problems;
    std::map<int, int> qualityOf;
    for (const auto& pet : petRows)
        qualityOf[pet->Id()] = pet->Quality();
    for (const int first : {1, 2})
        if (!qualityOf.contains(first))
            problems.push_back({"PetParamInfo", std::nullopt,
                                "pet " + std::to_string(first) + " is missing; the first two draws give pets 1 and 2"});

    std::map<int, PoolRows> pools;
    for (const auto& row : lotteryRows) {
        // The entry is made before the pet is looked up, so a pool whose rows all name unknown
        // pets still appears below, with 0 rows.
        auto& pool = pools[row->BonusPoolId()];
        const auto quality = qualityOf.find(row->PetId());
        if (quality == qualityOf.end()) {
            problems.push_back({"PetLotteryInfo", row->Id(),
                                "pet " + std::to_string(row->PetId()) + " has no PetParamInfo row; draws skip it"});
            continue;
        }
        ++pool.rows;
        if (quality->second == GuaranteedQuality)
            ++pool.epic;
    }
    // The next id the ascending walk should meet. With ids 1 and 4 it is 2 when 4 comes up, which
    // reports "pool 2 to 3".
    int expected = 1;
    for (const auto& [id, pool] : pools) {
        const std::string name = "pool " + std::to_string(id);
        if (id < 1) {
            problems.push_back({"PetLotteryInfo", std::nullopt, name + " is below 1 and is never shown"});
            continue;
        }
        if (id > expected)
            problems.push_back({"PetLotteryInfo", std::nullopt,
                                "pool " + std::to_string(expected) +
                                    (id - 1 > expected ? " to " + std::to_string(id - 1) : "") +
                                    " is missing: pool ids run from 1 without gaps"});
        expected = id + 1;
        if (pool.rows == 0)
            problems.push_back({"PetLotteryInfo", std::nullopt, name + " has no row to draw"});
        else if (id > 1 && pool.epic == 0)
            problems.push_back(
                {"PetLotteryInfo", std::nullopt, name + " has no quality-4 row for its guaranteed draw"});
    }
    // The rotation runs over as many pools as there are distinct ids, so ids below 1 leave pools at the end empty.
    // Without any row the index stays at pool 1.
    const int count = std::max(1, static_cast<int>(pools.size()));
    // Ids 0, 1 and 2 make a count of 3 while the walk ends expecting 3, so pool 3 is reported. Ids
    // 1 and 2 end at 3 against a count of 2, which is fine.
    if (expected <= count)
        problems.push_back({"PetLotteryInfo", std::nullopt,
                            "pool " + std::to_string(expected) +
                                (count > expected ? " to " + std::to_string(count) : "") +
                                " is missing: the rotation runs over one pool per distinct pool id"});
    return problems;
}
