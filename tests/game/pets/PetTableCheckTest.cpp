/*
 * Tests the check that compares the pet lottery table with the pet table and reports what would
 * make a draw fail. A case gives both tables as text; Rows parses them into row objects,
 * CheckPetPools returns its problems, and the test compares them in order with the expected ones.
 */
#include "game/pets/PetTableCheck.h"

#include "engine/appfw/DataTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Parses the text with the table class of the game, so the cases use the real row format. A parse
// error is a non-fatal failure because ASSERT needs a function that returns void. The rows are
// shared pointers and outlive the local table.
template <class TRow> std::vector<std::shared_ptr<TRow>> Rows(const std::string& text) {
    engine::appfw::DataTable<TRow> table;
    std::string error;
    EXPECT_TRUE(table.ParseData(std::string_view(text), {}, &error)) << error;
    return table.GetAllDataRows();
}

// Pets by quality: 1 and 2 common, 3 epic, 4 rare.
const char* const kPets = "\t1\tA\t1\t3\t2\t10\t1\t5\t1\t2001\t1\t0.5\t1\n"
                          "\t2\tB\t1\t3\t2\t10\t1\t5\t1\t2002\t1\t0.5\t1\n"
                          "\t3\tC\t4\t3\t2\t10\t1\t5\t1\t2008\t1\t0.5\t1\n"
                          "\t4\tD\t3\t3\t2\t10\t1\t5\t1\t2009\t1\t0.5\t1\n";

struct PoolsCase {
    const char* name;
    std::string pets;
    // A row holds its id, the pool, the pet and the weight: 7, 2, 9, 1 puts pet 9 into pool 2.
    std::string lottery;
    // Each expected problem as "<table>: <start of its message>".
    std::vector<std::string> problems;
};

// GoogleTest prints the case through this operator, so a failure shows the name and not the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PoolsCase& c) {
    return out << c.name;
}

// Pools are counted by their distinct ids and must run from 1 without a gap. Pools 1 and 3 make
// two, so pool 2 is looked for and reported missing. A pool whose rows all name unknown pets
// exists but has nothing to draw, which is a different message. Pool 1 is required even when the
// table is empty.
const PoolsCase kCases[] = {
    {"EveryPoolCanDraw", kPets, "\t1\t1\t1\t0.5\n\t2\t1\t2\t0.5\n\t3\t2\t3\t1\n\t4\t3\t3\t0.2\n\t5\t3\t4\t0.8\n", {}},
    {"GapInPoolIds", kPets, "\t1\t1\t1\t1\n\t2\t3\t3\t1\n", {"PetLotteryInfo: pool 2 is missing"}},
    {"PoolWithoutQualityFour", kPets, "\t1\t1\t1\t1\n\t2\t2\t4\t1\n", {"PetLotteryInfo: pool 2 has no quality-4 row"}},
    // Pool 1 is drawn without the guarantee, so it needs no quality-4 row.
    {"PoolOneWithoutQualityFour", kPets, "\t1\t1\t1\t1\n", {}},
    {"RowOfUnknownPetLeavesPoolEmpty",
     kPets,
     "\t1\t1\t1\t1\n\t7\t2\t9\t1\n",
     {"PetLotteryInfo: pet 9 has no PetParamInfo row", "PetLotteryInfo: pool 2 has no row to draw"}},
    // The pools counted are the distinct ids, so a pool 0 leaves the last counted pool without rows.
    {"PoolBelowOneLeavesTheLastPoolEmpty",
     kPets,
     "\t1\t0\t3\t1\n\t2\t1\t1\t1\n",
     {"PetLotteryInfo: pool 0 is below 1", "PetLotteryInfo: pool 2 is missing"}},
    {"NoPoolRows", kPets, "", {"PetLotteryInfo: pool 1 is missing"}},
    {"FirstPetsMissing",
     "\t3\tC\t4\t3\t2\t10\t1\t5\t1\t2008\t1\t0.5\t1\n",
     "\t1\t1\t3\t1\n",
     {"PetParamInfo: pet 1 is missing", "PetParamInfo: pet 2 is missing"}},
};

class PetPoolsCheck : public ::testing::TestWithParam<PoolsCase> {};

TEST_P(PetPoolsCheck, NamesWhatADrawWouldMiss) {
    const auto& c = GetParam();
    std::vector<std::string> found;
    for (const auto& problem : CheckPetPools(Rows<VexaPetLotteryInfo>(c.lottery), Rows<VexaPetParamInfo>(c.pets)))
        found.push_back(problem.Table + ": " + problem.Message);
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(found.size(), c.problems.size()) << ::testing::PrintToString(found);
    // The order of the problems counts. The search at position 0 tests for a prefix, so the end of
    // a message may change without breaking the case.
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i].rfind(c.problems[i], 0), 0u) << found[i] << " does not start with " << c.problems[i];
}

INSTANTIATE_TEST_SUITE_P(PetTableCheck, PetPoolsCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
