/*
 * Checks how the shop catalogue is built from one of two table sets, chosen by a remote tag, and
 * how its records are then looked up. The fixture loads both sets with different values but leaves
 * the catalogue unbuilt; a test sets the tag, runs Init and tells from ids, rewards and pay ids
 * which set was read. Later tests rebuild the catalogue with another tag, take a table away or
 * load a faulty one, to fix what survives in the lists.
 */
#include "game/shop/ShopItemManager.h"

#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Variant A and B tables that differ in every row, so that each record shows where it came from.
class ShopItemManagerTest : public SaveManagerWorldTest {
protected:
    ShopItemManagerTest() {
        // The columns after the leading tab are id, buy type, hide after buy, reward, discount and
        // discount type. The reward of 3001 mixes both separators, and that of 3011 ends in one.
        LoadTable<VexaShopItemInfo>("\t1001\t2\tFalse\t4001_1\t0\t0\n"
                                    "\t2001\t2\tFalse\t1001_100\t0\t0\n"
                                    "\t3001\t2\tTrue\t1001_500|2001_3,2002_2\t20\t2\n"
                                    "\t3011\t2\tTrue\t1001_50,\t0\t0\n");
        // Id 2001 is in both variants with another reward, while 3001 and 3011 are missing here,
        // so a leftover from variant A would show.
        LoadTable<VexaShopItemInfoB>("\t1003\t2\tFalse\t4001_1\t0\t0\n"
                                     "\t2001\t2\tFalse\t1001_120\t10\t1\n");
        LoadTable<VexaGiftInfo>("\t1\t1001_10\t3101\n\t4\t1001_40\t3104\n");
        LoadTable<VexaGiftInfoB>("\t1\t1001_11\t3201\n\t4\t1001_41\t3204\n");
        LoadTable<VexaEndlessTreasureInfo>("\t1\t1\t1001_5\t0\n\t2\t2\t1001_50\t3301\n");
        LoadTable<VexaEndlessTreasureInfoB>("\t1\t1\t1001_6\t0\n");
        // Cleared last, so that Errors() holds just what the test itself causes.
        world.Logs().Clear();
    }

    static ShopItemManager& Catalogue() { return *ShopItemManager::Instance(); }
    // The tag has to be in place before Init, which picks the tables by it.
    static void InitWithTag(const std::string& tag) {
        RemoteConfigManager::Instance()->shopItemTag = tag;
        Catalogue().Init();
    }
    static std::vector<int> ShopIds() {
        std::vector<int> ids;
        for (const auto& record : Catalogue().ShopItemInfos())
            ids.push_back(record->Id);
        return ids;
    }
};

struct VariantCase {
    const char* Name;
    const char* Tag;
    bool VariantB;
};

class CatalogueVariant : public ShopItemManagerTest, public ::testing::WithParamInterface<VariantCase> {};

// The tag is compared as it stands, without trimming or case folding: "b" and " B" both give
// variant A, yet ShopItemTag still returns the raw text.
TEST_P(CatalogueVariant, OnlyAnExactCapitalBSelectsVariantB) {
    const auto& c = GetParam();
    InitWithTag(c.Tag);
    EXPECT_EQ(Catalogue().ShopItemTag(), c.Tag);
    // This id is that of the row granting 4001_1, which differs between the two tables.
    EXPECT_EQ(Catalogue().RemoveAdsPayId(), c.VariantB ? 1003 : 1001);
    EXPECT_EQ(ShopIds(), c.VariantB ? (std::vector<int>{1003, 2001}) : (std::vector<int>{1001, 2001, 3001, 3011}));
    // An assertion that ends the test here keeps the next line from dereferencing null.
    ASSERT_NE(Catalogue().GetGiftInfo(4), nullptr);
    EXPECT_EQ(Catalogue().GetGiftInfo(4)->PayId, c.VariantB ? 3204 : 3104);
    EXPECT_EQ(Catalogue().EndlessTreasureInfos().size(), c.VariantB ? 1u : 2u);
    EXPECT_EQ(Catalogue().GetShopItemInfo(2001)->Reward,
              std::vector<std::string>{c.VariantB ? "1001_120" : "1001_100"});
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Tags, CatalogueVariant,
                         ::testing::Values(VariantCase{"Empty", "", false}, VariantCase{"A", "A", false},
                                           VariantCase{"B", "B", true}, VariantCase{"LowerCaseB", "b", false},
                                           VariantCase{"LeadingSpace", " B", false}, VariantCase{"Other", "C", false}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the tag, which can be empty or hold a space, cannot serve
                             // as one.
                             return std::string(info.param.Name);
                         });

TEST_F(ShopItemManagerTest, IsEmptyUntilTheFirstInit) {
    EXPECT_TRUE(Catalogue().ShopItemInfos().empty());
    EXPECT_EQ(Catalogue().GetShopItemInfo(1001), nullptr);
    // Even before a build the id is usable and equals that of variant A.
    EXPECT_EQ(Catalogue().RemoveAdsPayId(), 1001);
}

TEST_F(ShopItemManagerTest, RecordsCarryEveryColumnAndSplitRewardCellsOnBothSeparators) {
    InitWithTag("");
    const auto pack = Catalogue().GetShopItemInfo(3001);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->BuyType, 2);
    EXPECT_TRUE(pack->HideAfterBuy);
    EXPECT_EQ(pack->Reward, (std::vector<std::string>{"1001_500", "2001_3", "2002_2"}));
    EXPECT_EQ(pack->Discount, 20);
    EXPECT_EQ(pack->DiscountType, 2);
    // A trailing separator is kept as an empty last entry, so "1001_50," yields two entries.
    // Whoever reads Reward has to cope with the empty one.
    EXPECT_EQ(Catalogue().GetShopItemInfo(3011)->Reward, (std::vector<std::string>{"1001_50", ""}));
    const auto step = Catalogue().GetEndlessTreasureInfo(2);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->RewardType, 2);
    EXPECT_EQ(step->PayId, 3301);
    EXPECT_EQ(Catalogue().GetShopItemInfo(9999), nullptr);
}

TEST_F(ShopItemManagerTest, SelectionsKeepTheCatalogueOrder) {
    InitWithTag("");
    std::vector<int> hidden;
    for (const auto& record : Catalogue().GetShopItemInfos([](const ShopItemInfo& r) { return r.HideAfterBuy; }))
        hidden.push_back(record->Id);
    EXPECT_EQ(hidden, (std::vector<int>{3001, 3011}));
    // The pay ids are 3101 and 3104, and the strict comparison leaves just the second.
    EXPECT_EQ(Catalogue().GetGiftInfos([](const GiftInfo& r) { return r.PayId > 3101; }).size(), 1u);
}

TEST_F(ShopItemManagerTest, ARebuildRefillsTheSameListsAndKeepsHandedOutRecordsValid) {
    InitWithTag("");
    // Callers may hold on to these references, so a rebuild must refill the same list objects
    // instead of replacing them.
    const auto* shopList = &Catalogue().ShopItemInfos();
    const auto* giftList = &Catalogue().GiftInfos();
    const auto* endlessList = &Catalogue().EndlessTreasureInfos();
    const auto oldRecord = Catalogue().GetShopItemInfo(2001);

    InitWithTag("B");
    EXPECT_EQ(&Catalogue().ShopItemInfos(), shopList);
    EXPECT_EQ(&Catalogue().GiftInfos(), giftList);
    EXPECT_EQ(&Catalogue().EndlessTreasureInfos(), endlessList);
    ASSERT_EQ(shopList->size(), 2u);
    EXPECT_EQ(shopList->front()->Id, 1003);
    EXPECT_EQ(giftList->front()->PayId, 3201);
    EXPECT_EQ(oldRecord->Reward, std::vector<std::string>{"1001_100"});
    // The old record is still held here and still shows 1001_100: Init makes new records and does
    // not write into those already handed out.
    EXPECT_NE(Catalogue().GetShopItemInfo(2001), oldRecord);
    EXPECT_EQ(Catalogue().GetShopItemInfo(3001), nullptr);
}

TEST_F(ShopItemManagerTest, AMissingTableIsLoggedByNameAndLeavesItsListEmpty) {
    // Only one of the variant B tables goes, to show that Init carries on with the others after
    // logging the gap.
    tables->DestroyDataTable<VexaGiftInfoB>();
    InitWithTag("B");
    EXPECT_TRUE(Catalogue().GiftInfos().empty());
    EXPECT_EQ(Catalogue().ShopItemInfos().size(), 2u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("GiftInfoB"), std::string::npos) << Errors()[0];
}

TEST_F(ShopItemManagerTest, ADuplicateIdIsRefusedByTheTableLoadWithTableAndId) {
    // The fixture has already loaded this table, so it is dropped before being created again with
    // the faulty rows.
    tables->DestroyDataTable<VexaShopItemInfo>();
    std::string error;
    EXPECT_FALSE(tables->CreateDataTable<VexaShopItemInfo>()->ParseData(
        std::string("\t2001\t2\tFalse\t1001_100\t0\t0\n\t2001\t2\tFalse\t1001_900\t0\t0\n"), {}, &error));
    EXPECT_NE(error.find("VexaShopItemInfo"), std::string::npos) << error;
    EXPECT_NE(error.find("2001"), std::string::npos) << error;
    InitWithTag("");
    // A refused load is not rolled back: the first row with id 2001 stays and reaches the
    // catalogue, and the second, worth 900, is dropped.
    ASSERT_EQ(Catalogue().ShopItemInfos().size(), 1u);
    EXPECT_EQ(Catalogue().GetShopItemInfo(2001)->Reward, std::vector<std::string>{"1001_100"});
}

} // namespace
