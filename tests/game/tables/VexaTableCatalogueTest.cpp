/*
 * Checks that the lists of table names, the catalogue of row classes and the shipped table files
 * agree with each other. The first tests compare the lists alone. The fixture then creates tables
 * through the catalogue's entries and parses the files as text and as converted bytes. The last
 * test goes the whole way through the loader: it sets the config, registers the row types,
 * requests a load and waits for the event that reports the result. That path uses process-wide
 * state, which the fixture clears afterwards.
 */
#include "game/tables/VexaZemDataTableNameList.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/DataTableConverter.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/testing/World.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/tables/VexaGameTables.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaWordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

using engine::appfw::DataTableComponent;
using engine::appfw::Framework;

const std::filesystem::path kCatalogueTables = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt";

// The checks on the first, fifth and last names pin the order at a few points, so a new table
// changes the count and may also shift these positions.
TEST(VexaZemDataTableNameList, HoldsSixtyThreeUniqueNamesWithoutUnderscores) {
    const auto& names = VexaZemDataTableNameList::DataTableNames;
    const std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), 63u);
    for (const auto name : names)
        EXPECT_EQ(name.find('_'), std::string_view::npos) << name;
    EXPECT_EQ(names.front(), "EntityInfo");
    EXPECT_EQ(names[4], "LevelInfoES");
    EXPECT_EQ(names.back(), "RelationshipIndonesianInfo");
}

// Ordinal order compares character codes, so capitals sort before small letters. LevelInfoES is
// taken out of the ordered list before the comparison, which leaves 62 names that must match as
// sets.
TEST(VexaDataTableNameList, IsTheOrderedListWithoutLevelInfoESInOrdinalOrder) {
    const auto& alphabetical = VexaDataTableNameList::DataTableNames;
    EXPECT_TRUE(std::is_sorted(alphabetical.begin(), alphabetical.end()));
    EXPECT_EQ(alphabetical.front(), "AvatarIconInfo");
    EXPECT_EQ(alphabetical.back(), "WordLanguageMappingInfo");
    EXPECT_EQ(std::count(alphabetical.begin(), alphabetical.end(), "LevelInfoES"), 0);
    std::set<std::string_view> ordered(VexaZemDataTableNameList::DataTableNames.begin(),
                                       VexaZemDataTableNameList::DataTableNames.end());
    ordered.erase("LevelInfoES");
    EXPECT_EQ(ordered, std::set<std::string_view>(alphabetical.begin(), alphabetical.end()));
    EXPECT_TRUE(ZemDataTableNameList::DataTableNames.empty());
}

// The names are compared as vectors, so an entry in the wrong place fails just as a missing one
// does. A table added to the name list needs its catalogue entry at the same position.
TEST(VexaTableCatalogue, EveryListedTableHasARowClassInListOrder) {
    const auto& entries = VexaTableCatalogue::Entries();
    const std::vector<std::string_view> expected(VexaZemDataTableNameList::DataTableNames.begin(),
                                                 VexaZemDataTableNameList::DataTableNames.end());
    std::vector<std::string_view> names;
    for (const auto& entry : entries)
        names.push_back(entry.Name);
    EXPECT_EQ(names, expected);
}

class CatalogueTables : public ::testing::Test {
protected:
    CatalogueTables() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        tables = Framework::Get<DataTableComponent>();
    }
    // The config slot, the class name prefix and the registered row types are static and outlive
    // the fixture. Left set, they would carry over into later tests in the same process.
    ~CatalogueTables() override {
        VexaGameEntryBase::SetVexaConfig(nullptr);
        DataTableExtension::DataRowClassPrefixName.clear();
        DataTableExtension::ClearDataRowTypes();
    }

    // Members are destroyed in reverse order, so the handle to the table component is released
    // before the world.
    engine::testing::World world;
    std::shared_ptr<DataTableComponent> tables;
};

TEST_F(CatalogueTables, EveryShippedTextFileLoadsThroughItsRowClassInBothForms) {
    for (const auto& entry : VexaTableCatalogue::Entries()) {
        // The trace adds the table's name to a failure message, which would otherwise not say
        // which pass of the loop it came from. A failed ASSERT ends the test, so the tables after
        // it are not tried.
        const std::string name(entry.Name);
        SCOPED_TRACE(name);
        std::string text;
        std::string error;
        ASSERT_TRUE(engine::appfw::ReadWholeFile(kCatalogueTables / (name + ".txt"), text, &error)) << error;

        // Both tables use the same row class in one component, so each gets its own name.
        const auto fromText = entry.CreateDataTable(*tables, "Text");
        ASSERT_TRUE(fromText->ParseData(std::string_view(text), {}, &error)) << error;

        // The bytes are converted here from the text just read, so this part tests the converter
        // and the row's binary reader against the text form. The row counts must agree in all
        // three places.
        const auto conversion = engine::appfw::DataTableConverter::ConvertTextToBinary(text);
        ASSERT_TRUE(conversion.Success) << conversion.ErrorMessage;
        EXPECT_EQ(conversion.RowCount, fromText->Count());
        const auto fromBytes = entry.CreateDataTable(*tables, "Bytes");
        ASSERT_TRUE(fromBytes->ParseData(std::span<const std::uint8_t>(conversion.Bytes), {}, &error)) << error;
        EXPECT_EQ(fromBytes->Count(), fromText->Count());
    }
}

// These rows are looked up by fixed ids, so removing one from its file fails here even if the file
// still parses.
TEST_F(CatalogueTables, TheStartUpRowsAreShipped) {
    const auto load = [&](const char* name) {
        std::string text;
        EXPECT_TRUE(engine::appfw::ReadWholeFile(kCatalogueTables / (std::string(name) + ".txt"), text));
        return text;
    };
    engine::appfw::DataTable<VexaBackgroundInfo> backgrounds;
    // The string returned by load lives until the end of this statement, so the view is valid
    // during the parse and no longer.
    ASSERT_TRUE(backgrounds.ParseData(std::string_view(load("BackgroundInfo"))));
    EXPECT_TRUE(backgrounds.HasDataRow(0));
    engine::appfw::DataTable<VexaShopItemInfo> shop;
    ASSERT_TRUE(shop.ParseData(std::string_view(load("ShopItemInfo"))));
    ASSERT_TRUE(shop.HasDataRow(3015));
    EXPECT_FALSE(shop.GetDataRow(3015)->Reward().empty());
    engine::appfw::DataTable<VexaRacingDuelInfo> duel;
    ASSERT_TRUE(duel.ParseData(std::string_view(load("RacingDuelInfo"))));
    EXPECT_TRUE(duel.HasDataRow(1));

    // Names are drawn by id from 1 to the row count.
    engine::appfw::DataTable<VexaFirstNameInfo> firstNames;
    ASSERT_TRUE(firstNames.ParseData(std::string_view(load("FirstNameInfo"))));
    engine::appfw::DataTable<VexaLastNameInfo> lastNames;
    ASSERT_TRUE(lastNames.ParseData(std::string_view(load("LastNameInfo"))));
    // Without rows the loops below would pass without checking anything.
    ASSERT_GT(firstNames.Count(), 0);
    ASSERT_GT(lastNames.Count(), 0);
    for (int id = 1; id <= firstNames.Count(); ++id)
        EXPECT_TRUE(firstNames.HasDataRow(id)) << id;
    for (int id = 1; id <= lastNames.Count(); ++id)
        EXPECT_TRUE(lastNames.HasDataRow(id)) << id;
}

// The table loader resolves a catalogued name to its row class and reads the form the load type names.
class CatalogueLoads : public CatalogueTables, public ::testing::WithParamInterface<VexaLoadType> {};

TEST_P(CatalogueLoads, LevelInfoEnAResolvesAndLoadsInTheConfiguredForm) {
    // The config and the row types are set up before the load, which has to turn the table's name
    // into a row class.
    VexaGameEntryBase::SetVexaConfig(VexaConfigComponent::CreateFromFirstScene());
    VexaTableCatalogue::RegisterDataRowTypes();
    EXPECT_TRUE(DataTableExtension::HasDataRowType("VexaDemo.VexaLevelInfoEnA, VexaGame"));
    EXPECT_TRUE(DataTableExtension::HasDataRowType("VexaDemo.VexaSoundInfo, VexaGame"));

    std::string assetName;
    std::string failure;
    auto events = Framework::Get<engine::appfw::EventComponent>();
    // The handlers write to locals by reference, so both are unsubscribed below before those
    // locals go out of scope.
    const engine::appfw::EventHandler success(
        [&](std::any, engine::appfw::GameEventArgs& e) {
            assetName = static_cast<engine::appfw::LoadDataTableSuccessEventArgs&>(e).DataTableAssetName();
        },
        "ok");
    const engine::appfw::EventHandler failed(
        [&](std::any, engine::appfw::GameEventArgs& e) {
            failure = static_cast<engine::appfw::LoadDataTableFailureEventArgs&>(e).ErrorMessage();
        },
        "failed");
    events->Subscribe(engine::appfw::LoadDataTableSuccessEventArgs::EventId, success);
    events->Subscribe(engine::appfw::LoadDataTableFailureEventArgs::EventId, failed);

    const std::string asset = VexaAssetUtility::GetDataTableAsset("LevelInfoEnA", GetParam());
    DataTableExtension::LoadDataTable(*tables, "LevelInfoEnA", asset, {});
    // Waiting for either event ends the wait early on a failed load too. If neither arrives in
    // time, the run stops at the limit and this check fails.
    EXPECT_TRUE(world.RunUntil([&] { return !assetName.empty() || !failure.empty(); }, 1.0f));
    events->Unsubscribe(engine::appfw::LoadDataTableSuccessEventArgs::EventId, success);
    events->Unsubscribe(engine::appfw::LoadDataTableFailureEventArgs::EventId, failed);

    EXPECT_EQ(failure, "");
    EXPECT_EQ(assetName, asset);
    // Only Text expects a file that is not ".bytes". OnlyTextInEditor is expected to pick the
    // binary form in this test run, like Bytes.
    EXPECT_EQ(asset.ends_with(".bytes"), GetParam() != VexaLoadType::Text);
    const auto table = tables->GetDataTable<VexaLevelInfoEnA>();
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->GetDataRow(2));
    // Reading an array cell from row 2 shows that the row's content arrived, in the text and the
    // binary form alike.
    EXPECT_EQ(table->GetDataRow(2)->FinalWord(),
              (VexaStringArray{"PETS", "VEGETABLES", "DRINKS", "FURNITURE", "NUMBERS", "SEASONS"}));
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, CatalogueLoads,
                         ::testing::Values(VexaLoadType::Text, VexaLoadType::Bytes, VexaLoadType::OnlyTextInEditor),
                         [](const ::testing::TestParamInfo<VexaLoadType>& info) {
                             // gtest needs a different name for each value. The default branch
                             // serves OnlyTextInEditor alone, so another load type in the list
                             // would need its own case to avoid a duplicate name.
                             switch (info.param) {
                             case VexaLoadType::Text:
                                 return std::string("Text");
                             case VexaLoadType::Bytes:
                                 return std::string("Bytes");
                             default:
                                 return std::string("OnlyTextInEditor");
                             }
                         });

} // namespace
