#include "framework/ui/VexaEntityInfo.h"

#include "engine/appfw/DataTable.h"
#include "engine/appfw/DataTableConverter.h"
#include "framework/core/VexaAssetUtility.h"
#include "tests/framework/ui/EntityTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::appfw::DataTable;

struct EntityRow {
    int Id;
    std::string AssetName;
    bool operator==(const EntityRow&) const = default;
};

EntityRow Fields(const VexaEntityInfo& row) {
    return {row.Id(), row.AssetName()};
}

const char* const kHeader = "#\tId\tAssetName\n#\tint\tstring\n";

struct RowCase {
    const char* Name;
    const char* Line;
    std::optional<EntityRow> Row; // none: the row is refused
};

const RowCase kRows[] = {
    {"PlainRow", "\t8002\tEntity/HintEffect", EntityRow{8002, "Entity/HintEffect"}},
    {"QuotedCells", "\t\"8001\"\t\"Entity/SignGoldEffect\"", EntityRow{8001, "Entity/SignGoldEffect"}},
    {"CellsAfterTheColumnsAreIgnored", "\t8003\tEntity/FlowerEffect\tnote", EntityRow{8003, "Entity/FlowerEffect"}},
    {"AnEmptyAssetNameIsKept", "\t8004\t", EntityRow{8004, ""}},
    {"AMissingColumnIsRefused", "\t8002", std::nullopt},
    {"ABadIdIsRefused", "\tHint\tEntity/HintEffect", std::nullopt},
};

class VexaEntityInfoRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(VexaEntityInfoRows, ReadsTheTextRowAndItsBinaryForm) {
    const RowCase& c = GetParam();
    DataTable<VexaEntityInfo> text;
    EXPECT_EQ(text.ParseData(std::string_view(c.Line)), c.Row.has_value());
    if (!c.Row)
        return;
    ASSERT_EQ(text.Count(), 1);
    EXPECT_EQ(Fields(*text.GetAllDataRows()[0]), *c.Row);

    const auto conversion = engine::appfw::DataTableConverter::ConvertTextToBinary(std::string(kHeader) + c.Line);
    ASSERT_TRUE(conversion.Success) << conversion.ErrorMessage;
    DataTable<VexaEntityInfo> binary;
    ASSERT_TRUE(binary.ParseData(std::span<const std::uint8_t>(conversion.Bytes)));
    ASSERT_EQ(binary.Count(), 1);
    EXPECT_EQ(Fields(*binary.GetAllDataRows()[0]), *c.Row);
}

INSTANTIATE_TEST_SUITE_P(Rows, VexaEntityInfoRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(VexaEntityInfo, ABinaryRowShorterThanItsColumnsIsRefused) {
    // Id 8002 (two bytes), then a name of 5 bytes with only one present.
    const std::vector<std::uint8_t> bytes{4, 0xC2, 0x3E, 5, 'E'};
    DataTable<VexaEntityInfo> table;
    EXPECT_FALSE(table.ParseData(std::span<const std::uint8_t>(bytes)));
}

// The shipped table, read as the game reads it.
class EntityTableContent : public EffectWorldTest, public ::testing::WithParamInterface<VexaLoadType> {};

TEST_P(EntityTableContent, HoldsTheThreeEffectsInBothForms) {
    DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "EntityInfo_Loaded",
                                      VexaAssetUtility::GetDataTableAsset("EntityInfo", GetParam()), {});
    auto table = VexaGameEntryBase::DataTable()->GetDataTable<VexaEntityInfo>("Loaded");
    ASSERT_TRUE(table);
    ASSERT_TRUE(world.RunUntil([&] { return table->Count() > 0; }, 1.0f));
    std::vector<EntityRow> rows;
    for (const auto& row : table->GetAllDataRows())
        rows.push_back(Fields(*row));
    EXPECT_EQ(rows, (std::vector<EntityRow>{
                        {8001, "Entity/SignGoldEffect"}, {8002, "Entity/HintEffect"}, {8003, "Entity/FlowerEffect"}}));
    EXPECT_EQ(VexaAssetUtility::GetEntityAsset(table->GetDataRow(8002)->AssetName(), true),
              "Assets/GameMain/VexaResources/Entity/HintEffect.template");
}

INSTANTIATE_TEST_SUITE_P(Forms, EntityTableContent, ::testing::Values(VexaLoadType::Text, VexaLoadType::Bytes),
                         [](const auto& info) {
                             return std::string(info.param == VexaLoadType::Text ? "Text" : "Bytes");
                         });

} // namespace
