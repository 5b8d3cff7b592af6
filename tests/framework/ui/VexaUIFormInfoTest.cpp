/*
 * Reads UI form rows from the content tables and from inline samples, and compares their text and
 * binary forms. The content tests start table loads in a test world, count the success and failure
 * events, and compare rows only after every load has been answered. The inline cases parse one
 * line as text and, where it is valid, convert it and parse the bytes as well. Rows with missing
 * columns, bad values or too few bytes must be refused.
 */
#include "framework/ui/VexaUIFormInfo.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/DataTableConverter.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/testing/World.h"
#include "framework/ui/VexaTopBarStateInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::appfw::DataTable;
using engine::appfw::DataTableComponent;

const char* const kFormTableText = "Assets/GameMain/VexaResources/DataTables/Txt/UIFormInfo.txt";
const char* const kFormTableBytes = "Assets/GameMain/VexaResources/DataTables/Bytes/UIFormInfo.bytes";
const char* const kTopBarTableText = "Assets/GameMain/VexaResources/DataTables/Txt/TopBarStateInfo.txt";
const char* const kTopBarTableBytes = "Assets/GameMain/VexaResources/DataTables/Bytes/TopBarStateInfo.bytes";

// A plain copy of a form row. The defaulted operator== lets a test compare all columns at once.
struct FormRow {
    int Id;
    std::string RootName, ModuleName, AssetName, UIGroupName;
    bool AllowMultiInstance, PauseCoveredUIForm;
    bool operator==(const FormRow&) const = default;
};

FormRow Fields(const VexaUIFormBaseInfo& row) {
    return {row.Id(),          row.RootName(),           row.ModuleName(),        row.AssetName(),
            row.UIGroupName(), row.AllowMultiInstance(), row.PauseCoveredUIForm()};
}

// Parses rows without header lines. The outcome goes out through success, because refusal is an
// expected result in some cases.
template <class Row> std::vector<std::shared_ptr<Row>> ParsedText(std::string_view text, bool& success) {
    DataTable<Row> table;
    success = table.ParseData(text);
    return table.GetAllDataRows();
}

// Takes a detour through the converter, so it needs the header with the column types. Conversion
// and parsing are both expected to succeed, which makes it fit for valid rows only.
template <class Row> std::vector<std::shared_ptr<Row>> ParsedBinary(std::string_view header, std::string_view rows) {
    const auto conversion =
        engine::appfw::DataTableConverter::ConvertTextToBinary(std::string(header) + std::string(rows));
    EXPECT_TRUE(conversion.Success) << conversion.ErrorMessage;
    DataTable<Row> table;
    EXPECT_TRUE(table.ParseData(std::span<const std::uint8_t>(conversion.Bytes)));
    return table.GetAllDataRows();
}

const char* const kFormHeader = "#\tId\tRootName\tModuleName\tAssetName\tUIGroupName\tAllowMultiInstance\t"
                                "PauseCoveredUIForm\n#\tint\tstring\tstring\tstring\tstring\tbool\tbool\n";

// ---------------------------------------------------------------------------------------------------------------
// The content tables, in both forms

class FormTablesTest : public ::testing::Test {
protected:
    // The framework components are created with the world, because the table and event components
    // are fetched right below.
    FormTablesTest() : world({.CreateComponents = true}) {
        tables = engine::appfw::Framework::Get<DataTableComponent>();
        auto events = engine::appfw::Framework::Get<engine::appfw::EventComponent>();
        // Successes and failures both raise the same counter, so a failed load ends the wait in
        // Settle at once instead of running into its time limit.
        events->Subscribe(engine::appfw::LoadDataTableSuccessEventArgs::EventId,
                          engine::appfw::EventHandler([this](std::any, engine::appfw::GameEventArgs&) { ++answered; }));
        events->Subscribe(engine::appfw::LoadDataTableFailureEventArgs::EventId,
                          engine::appfw::EventHandler([this](std::any, engine::appfw::GameEventArgs& e) {
                              ++answered;
                              failures.push_back(
                                  static_cast<engine::appfw::LoadDataTableFailureEventArgs&>(e).DataTableAssetName());
                          }));
    }

    // The name keeps two tables of one row type apart, such as "Txt" and "Bytes". The table is
    // also kept in loads, whose size is the number of answers Settle waits for.
    template <class Row> std::shared_ptr<DataTable<Row>> Load(const std::string& name, const std::string& asset) {
        auto table = tables->CreateDataTable<Row>(name);
        table->ReadData(asset);
        loads.push_back(table);
        return table;
    }

    // Until every table read has been answered.
    void Settle() {
        ASSERT_TRUE(world.RunUntil([this] { return answered == static_cast<int>(loads.size()); }, 2.0f));
        // The streamed failures.front() is evaluated only when the expectation fails, and then the
        // list has an element.
        EXPECT_TRUE(failures.empty()) << failures.front();
    }

    engine::testing::World world;
    std::shared_ptr<DataTableComponent> tables;
    std::vector<std::shared_ptr<engine::appfw::IDataTable>> loads;
    int answered = 0;
    std::vector<std::string> failures;
};

TEST_F(FormTablesTest, TheFormTableReadsTheSameRowsInItsTextAndBinaryForm) {
    auto text = Load<VexaUIFormInfo>("Txt", kFormTableText);
    auto binary = Load<VexaUIFormInfo>("Bytes", kFormTableBytes);
    Settle();
    // Without this, two empty tables would count as equal. The count check after it keeps the row
    // index valid for both.
    ASSERT_GT(text->Count(), 0);
    ASSERT_EQ(binary->Count(), text->Count());
    for (std::size_t i = 0; i < text->GetAllDataRows().size(); ++i)
        EXPECT_EQ(Fields(*binary->GetAllDataRows()[i]), Fields(*text->GetAllDataRows()[i])) << "row " << i;
}

TEST_F(FormTablesTest, TheFormTableOpensTheMessageDialogInTheThirdGroup) {
    auto table = Load<VexaUIFormInfo>("", kFormTableText);
    Settle();
    // Looked up by id, not by position, so other rows may be added or moved without breaking the
    // test.
    std::shared_ptr<VexaUIFormInfo> row = table->GetDataRow(108);
    ASSERT_TRUE(row);
    EXPECT_EQ(Fields(*row), (FormRow{108, "", "", "MsgDialog", "Third", false, false}));
}

TEST_F(FormTablesTest, TheTopBarTableReadsInBothForms) {
    auto text = Load<VexaTopBarStateInfo>("Txt", kTopBarTableText);
    auto binary = Load<VexaTopBarStateInfo>("Bytes", kTopBarTableBytes);
    Settle();
    // Only the counts are compared here, and empty tables would pass.
    EXPECT_EQ(binary->Count(), text->Count());
}

// ---------------------------------------------------------------------------------------------------------------
// Form rows

struct FormRowCase {
    // Becomes the last part of the test name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* Name;
    const char* Line;
    std::optional<FormRow> Row; // none: the row is refused
};

// Each line begins with a cell in front of the id, empty in all but one case. The quoted case
// shows that quotes are removed and that " TRUE " is read despite its spaces and capitals.
const FormRowCase kFormRows[] = {
    {"PlainForm", "\t108\t\t\tMsgDialog\tThird\tFalse\tFalse",
     FormRow{108, "", "", "MsgDialog", "Third", false, false}},
    {"ModuleFormWithFlags", "\t133\tUI\tFeedback\tFeedbackForm\tSecond\tTrue\tTrue",
     FormRow{133, "UI", "Feedback", "FeedbackForm", "Second", true, true}},
    {"QuotedCellsAndAnyCaseBooleans", "\t\"109\"\t\"\"\t\"\"\t\"LanguageForm\"\t\"Second\"\t\" TRUE \"\tfalse",
     FormRow{109, "", "", "LanguageForm", "Second", true, false}},
    {"CellsAfterTheColumnsAreIgnored", "note\t100\t\t\tHomeForm\tFirst\tfalse\tfalse\textra",
     FormRow{100, "", "", "HomeForm", "First", false, false}},
    {"AMissingColumnIsRefused", "\t100\t\t\tHomeForm\tFirst\tFalse", std::nullopt},
    {"ABadBooleanIsRefused", "\t100\t\t\tHomeForm\tFirst\tyes\tFalse", std::nullopt},
    {"ABadIdIsRefused", "\tHome\t\t\tHomeForm\tFirst\tFalse\tFalse", std::nullopt},
};

class VexaUIFormInfoRows : public ::testing::TestWithParam<FormRowCase> {};

TEST_P(VexaUIFormInfoRows, ParsesTheTextRow) {
    const FormRowCase& c = GetParam();
    bool success = false;
    const auto rows = ParsedText<VexaUIFormInfo>(c.Line, success);
    // A case without a row expects the parse to fail, and there is nothing more to compare.
    EXPECT_EQ(success, c.Row.has_value());
    if (!c.Row)
        return;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Fields(*rows[0]), *c.Row);
    // The line with a note in its first cell and an extra cell at the end is checked as text only.
    if (!std::string_view(c.Line).starts_with("note")) {
        const auto binary = ParsedBinary<VexaUIFormInfo>(kFormHeader, c.Line);
        ASSERT_EQ(binary.size(), 1u);
        EXPECT_EQ(Fields(*binary[0]), *c.Row);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, VexaUIFormInfoRows, ::testing::ValuesIn(kFormRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(VexaUIFormInfo, ABinaryRowShorterThanItsColumnsIsRefused) {
    // Id 108, then only the root name.
    const std::vector<std::uint8_t> bytes{3, 108, 1, 'U'};
    // The leading 3 is the length of the row: 108, the string length 1 and 'U'. The row ends
    // there, so the read of the module name has no bytes left and the parse must fail.
    DataTable<VexaUIFormInfo> table;
    EXPECT_FALSE(table.ParseData(std::span<const std::uint8_t>(bytes)));
}

} // namespace
