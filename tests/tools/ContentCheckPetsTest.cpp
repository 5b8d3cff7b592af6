/*
 * Runs the content check over the shipped pet tables, first untouched, where no fault may come
 * back, and then with one deliberate break per case. A case carries its break as a function over
 * the table texts, together with the table, line, column and message part that must be reported
 * for it. Every test reads the files afresh, so a break never reaches the next case.
 */
#include "tools/ContentCheck.h"

#include "tests/tools/ContentCheckTestSupport.h"

#include "engine/appfw/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tables = TableTexts;

// The shipped pet tables and the built-in configuration, as the content check reads them.
Tables ShippedPetTables() {
    Tables tables;
    const auto folder = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt";
    for (const char* name : {"PetParamInfo", "PetUpgradeInfo", "PetLotteryInfo", "PetLimitedLotteryInfo",
                             "PetHeadPosInfo", "RemoteConfigInfo"}) {
        std::string text;
        // EXPECT and not ASSERT, since a fatal assertion needs a function returning void. After a
        // failed read the table still goes into the map, but the test is already marked as failed.
        EXPECT_TRUE(engine::appfw::ReadWholeFile(folder / (std::string(name) + ".txt"), text, nullptr)) << name;
        tables[name] = text;
    }
    return tables;
}

// Replaces the first occurrence of a text in a table.
std::function<void(Tables&)> Replace(std::string table, std::string from, std::string to) {
    // Captures by value, because the returned function is kept in kBrokenPetCases long after these
    // parameters are gone.
    return [=](Tables& tables) {
        auto& text = tables[table];
        const auto at = text.find(from);
        // Makes a case whose search text does not occur in the shipped table fail with a clear
        // message. The assertion leaves this lambda alone; the calling test still goes on to its
        // check.
        ASSERT_NE(at, std::string::npos) << table << " lacks " << from;
        text.replace(at, from.size(), to);
    };
}

TEST(ContentCheckPets, ShippedPetTablesHaveNoFault) {
    const auto faults = CheckTexts(ShippedPetTables());
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

struct BrokenPetCase {
    std::string Name;
    std::function<void(Tables&)> Break;
    std::string Table;
    // Counted from 1, headers included. It is 0, with an empty Column, for a fault that belongs to
    // no row, such as a pet without a head position.
    int Line;
    std::string Column;
    std::string Message;
};

// Three header lines: row k of a table stands on line 3 + k.
const std::vector<BrokenPetCase> kBrokenPetCases{
    {"GapInThePools",
     [](Tables& tables) {
         for (int row = 16; row <= 21; ++row)
             Replace("PetLotteryInfo", "\t" + std::to_string(row) + "\t4\t",
                     "\t" + std::to_string(row) + "\t6\t")(tables);
     },
     "PetLotteryInfo", 19, "BonusPoolId", "pool 4 is missing"},
    {"NoQualityFourInALaterPool", Replace("PetLotteryInfo", "\t10\t2\t7\t", "\t10\t2\t6\t"), "PetLotteryInfo", 9,
     "PetId", "pool 2 has no quality-4 pet"},
    {"PoolPetWithoutARow", Replace("PetLotteryInfo", "\t3\t1\t3\t", "\t3\t1\t9\t"), "PetLotteryInfo", 6, "PetId",
     "pet 9 has no PetParamInfo row"},
    {"LimitedPoolPetWithoutARow", Replace("PetLimitedLotteryInfo", "\t1\t101\t6\t", "\t1\t101\t12\t"),
     "PetLimitedLotteryInfo", 4, "PetId", "pet 12 has no PetParamInfo row"},
    {"PoolThatGivesNothing", Replace("PetLimitedLotteryInfo", "\t3\t101\t8\t0.35", "\t3\t102\t8\t0"),
     "PetLimitedLotteryInfo", 6, "Probability", "pool 102 has no row with a positive weight"},
    {"SideProductThatIsNoBooster",
     Replace("PetParamInfo", "\t3\tPip\t2\t6\t4\t45\t4\t15\t3\t2008", "\t3\tPip\t2\t6\t4\t45\t4\t15\t3\t1003"),
     "PetParamInfo", 6, "ViceProductId", "not 1003"},
    {"PetIdNotItsPosition", Replace("PetParamInfo", "\t2\tMochi", "\t9\tMochi"), "PetParamInfo", 5, "Id",
     "row 2 must have id 2"},
    {"QualityOutOfRange", Replace("PetParamInfo", "\t5\tPebble\t3\t", "\t5\tPebble\t6\t"), "PetParamInfo", 8, "Quality",
     "1 to 4"},
    {"ExpListShorterThanTheLevels", Replace("PetUpgradeInfo", "\t4\t0|10|20|30|40|50|60|70|80|90", "\t4\t0|10|20"),
     "PetUpgradeInfo", 7, "Level", "quality 4 needs exp entries up to level 9"},
    {"HeadPositionMissing", Replace("PetHeadPosInfo", "\t8\t0,160\n", ""), "PetHeadPosInfo", 0, "",
     "pet 8 has no head position"},
    {"PoolsThatNeverTurn", Replace("RemoteConfigInfo", R"("bonusPoolRefreshHour":24)", R"("bonusPoolRefreshHour":0)"),
     "RemoteConfigInfo", 21, "RemoteValue", "bonusPoolRefreshHour must be at least 1"},
};

class ContentCheckPetsBroken : public ::testing::TestWithParam<BrokenPetCase> {};

TEST_P(ContentCheckPetsBroken, IsReportedWithTableLineAndColumn) {
    auto tables = ShippedPetTables();
    GetParam().Break(tables);
    const auto faults = CheckTexts(tables);
    // A break may upset several rules at once, so other faults are allowed next to the expected
    // one.
    EXPECT_TRUE(HasFault(faults, GetParam().Table, GetParam().Line, GetParam().Column, GetParam().Message))
        << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContentCheckPetsBroken, ::testing::ValuesIn(kBrokenPetCases),
                         [](const auto& info) { return info.param.Name; });

} // namespace
