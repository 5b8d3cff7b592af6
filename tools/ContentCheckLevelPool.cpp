#include "tools/ContentCheckLevelPool.h"

#include "game/puzzle/RandomLevelPool.h"

#include <algorithm>
#include <map>
#include <optional>

namespace ContentCheck {

namespace {

// Final words per middle-word count.
using Needs = std::map<int, int>;

Needs NeedsOf(int middleNum) {
    Needs needs;
    for (const int need : level_pool::SymmetricSpread(middleNum))
        ++needs[need];
    return needs;
}

// The middle-word counts of final words that each level offers.
std::vector<std::vector<int>> Offers(const LevelPool& pool) {
    std::vector<std::vector<int>> offers;
    for (const auto& level : pool.Levels) {
        std::vector<int> shapes;
        for (int need = 0; need <= level_pool::MostMiddlesPerFinal; ++need) {
            if (!level_pool::FinalsWithMiddles(level, need).empty())
                shapes.push_back(need);
        }
        offers.push_back(std::move(shapes));
    }
    return offers;
}

// "1 middle word", "0 or 1 middle words".
std::string ShapesText(const std::vector<int>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == counts.size() ? " or " : ", ") + std::to_string(counts[i]);
    return text + (counts.size() == 1 && counts[0] == 1 ? " middle word" : " middle words");
}

// A set of final-word shapes that fewer levels offer than final words ask for.
struct Shortage {
    std::vector<int> Shapes;
    int Finals = 0;
    int Levels = 0;

    // "3 final words with 1 middle word, one from each of 3 levels, and only 2 of the 40 levels offer one".
    std::string Describe(std::size_t poolSize) const {
        const std::string finals = Finals == 1 ? "1 final word with " + ShapesText(Shapes)
                                               : std::to_string(Finals) + " final words with " + ShapesText(Shapes) +
                                                     ", one from each of " + std::to_string(Finals) + " levels";
        return finals + ", and only " + std::to_string(Levels) + " of the " + std::to_string(poolSize) +
               " levels offer one";
    }
};

// Each final word comes from another level: the shapes asked can be served when every set of them is offered by at
// least as many levels as final words ask for it. The first set that is not; none when all are.
std::optional<Shortage> FindShortage(const Needs& needs, const std::vector<std::vector<int>>& offers) {
    const std::vector<std::pair<int, int>> asked(needs.begin(), needs.end());
    for (unsigned subset = 1; subset < (1u << asked.size()); ++subset) {
        Shortage shortage;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            if (subset & (1u << i)) {
                shortage.Shapes.push_back(asked[i].first);
                shortage.Finals += asked[i].second;
            }
        }
        shortage.Levels = static_cast<int>(std::count_if(offers.begin(), offers.end(), [&](const auto& offered) {
            return std::any_of(shortage.Shapes.begin(), shortage.Shapes.end(), [&](int shape) {
                return std::find(offered.begin(), offered.end(), shape) != offered.end();
            });
        }));
        if (shortage.Levels < shortage.Finals)
            return shortage;
    }
    return std::nullopt;
}

} // namespace

void CheckLevelPool(const LevelPool& pool, const engine::appfw::DataTable<VexaRandomLevelInfo>& rules,
                    const std::function<int(int id)>& ruleLineOf, std::vector<Fault>& faults) {
    const auto offers = Offers(pool);
    if (const auto shortage = FindShortage(NeedsOf(0), offers))
        faults.push_back({pool.Table, 0, std::nullopt, "FinalWord",
                          "a generated level that falls back to no middle words takes " +
                              shortage->Describe(offers.size()) + ": it cannot be built"});
    for (const auto& rule : rules.GetAllDataRows()) {
        const auto& middleNum = rule->MiddleNum();
        if (middleNum.size() != 2)
            continue;
        const int most = std::min(middleNum[1], level_pool::MostMiddlesPerFinal * level_pool::FinalCount);
        for (int count = std::max(middleNum[0], 0); count <= most; ++count) {
            if (const auto shortage = FindShortage(NeedsOf(count), offers)) {
                faults.push_back({"RandomLevelInfo", ruleLineOf(rule->Id()), rule->Id(), "MiddleNum",
                                  pool.Table + ": a generated level of " + level_pool::MiddleWords(count) + " takes " +
                                      shortage->Describe(offers.size()) + "; it is generated with fewer middle words"});
                break;
            }
        }
    }
}

} // namespace ContentCheck
