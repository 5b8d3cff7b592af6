#include "framework/core/DataTableExtension.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "engine/testing/World.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaBinaryReaderExtension.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::appfw::DataTableComponent;
using engine::appfw::EventHandler;
using engine::appfw::Framework;
using engine::appfw::GameEventArgs;

// The row of content/VexaResources/DataTables/Txt/DataTableSample.txt, parsed as the game's row classes parse:
// text cells split and trimmed with the extension's separators, cell 0 unread, then Id and the columns.
class VexaDataTableSample : public engine::appfw::DataRowBase {
public:
    int Id() const override { return m_Id; }

    std::string Name;
    float Weight = 0.0f;
    bool Enabled = false;
    engine::Vector2 Offset;
    std::vector<std::string> Tags;
    std::vector<int> Counts;

    bool ParseDataRow(std::string_view dataRowString, const std::any&) override {
        const auto cells = Split(dataRowString);
        std::size_t index = 1;
        auto next = [&]() -> std::string_view {
            if (index >= cells.size())
                throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
            return cells[index++];
        };
        m_Id = engine::ParseInt32(next());
        Name = std::string(next());
        Weight = engine::ParseSingle(next(), kFloatCell, engine::Culture::Invariant());
        Enabled = ParseBool(next());
        Offset = DataTableExtension::ParseVector2(next());
        Tags = SplitArray(next());
        Counts = ParseInts(next());
        return true;
    }

    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any&) override {
        engine::appfw::BinaryReader reader(dataRowBytes);
        m_Id = reader.Read7BitEncodedInt();
        Name = reader.ReadString();
        Weight = reader.ReadSingle();
        Enabled = reader.ReadBoolean();
        Offset = VexaBinaryReaderExtension::ReadVector2(reader);
        Tags = SplitArray(reader.ReadString());
        Counts = ParseInts(reader.ReadString());
        return true;
    }

private:
    static constexpr engine::NumberStyles kFloatCell = engine::NumberStyles::Number;

    static std::vector<std::string_view> Split(std::string_view row) {
        const std::string_view split(DataTableExtension::DataSplitSeparators.data(),
                                     DataTableExtension::DataSplitSeparators.size());
        const std::string_view trim(DataTableExtension::DataTrimSeparators.data(),
                                    DataTableExtension::DataTrimSeparators.size());
        std::vector<std::string_view> cells;
        std::size_t position = 0;
        for (;;) {
            const std::size_t end = row.find_first_of(split, position);
            std::string_view cell = row.substr(position, end == std::string_view::npos ? end : end - position);
            const std::size_t first = cell.find_first_not_of(trim);
            cell = first == std::string_view::npos ? std::string_view() : cell.substr(first);
            cell = cell.substr(0, cell.find_last_not_of(trim) + 1);
            cells.push_back(cell);
            if (end == std::string_view::npos)
                return cells;
            position = end + 1;
        }
    }

    static bool ParseBool(std::string_view cell) {
        const std::string text(cell);
        for (const char* value : {"true", "false"}) {
            if (text.size() == std::char_traits<char>::length(value) &&
                std::equal(text.begin(), text.end(), value, [](char a, char b) { return std::tolower(a) == b; }))
                return value[0] == 't';
        }
        throw engine::FormatException("String was not recognized as a valid Boolean.");
    }

    static std::vector<std::string> SplitArray(std::string_view cell) {
        std::vector<std::string> parts;
        std::size_t position = 0;
        for (;;) {
            const std::size_t end = cell.find_first_of(",|", position);
            parts.emplace_back(cell.substr(position, end == std::string_view::npos ? end : end - position));
            if (end == std::string_view::npos)
                return parts;
            position = end + 1;
        }
    }

    static std::vector<int> ParseInts(std::string_view cell) {
        std::vector<int> values;
        for (const auto& part : SplitArray(cell))
            values.push_back(engine::ParseInt32(part, engine::NumberStyles::Number, engine::Culture::Invariant()));
        return values;
    }

    int m_Id = 0;
};

const char* const kSampleClass = "VexaDemo.VexaDataTableSample, VexaGame";

VexaGroup Text(const std::string& name, const std::string& value) {
    return VexaGroup(VexaGroup::DataType::String, name, value, "");
}

struct Answer {
    bool success = false;
    std::string tableName;
    std::string errorMessage;
};

class DataTableExtensionTest : public ::testing::Test {
protected:
    DataTableExtensionTest() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        config = std::make_shared<VexaConfigComponent>();
        config->CustomDic().Add("CustomNameSpace", Text("CustomNameSpace", "VexaDemo"));
        config->CustomDic().Add("CustomFilePrefix", Text("CustomFilePrefix", "Vexa"));
        config->CustomDic().Add("CustomAssembly", Text("CustomAssembly", "VexaGame"));
        config->CustomDic().Add("CustomVexaResources", Text("CustomVexaResources", "VexaResources"));
        VexaGameEntryBase::SetVexaConfig(config);
        tables = Framework::Get<DataTableComponent>();
        auto events = Framework::Get<engine::appfw::EventComponent>();
        events->Subscribe(engine::appfw::LoadDataTableSuccessEventArgs::EventId,
                          EventHandler([this](std::any, GameEventArgs& e) {
                              auto& s = static_cast<engine::appfw::LoadDataTableSuccessEventArgs&>(e);
                              answers.push_back({true, s.DataTableName(), ""});
                          }));
        events->Subscribe(engine::appfw::LoadDataTableFailureEventArgs::EventId,
                          EventHandler([this](std::any, GameEventArgs& e) {
                              auto& f = static_cast<engine::appfw::LoadDataTableFailureEventArgs&>(e);
                              answers.push_back({false, f.DataTableName(), f.ErrorMessage()});
                          }));
        DataTableExtension::RegisterDataRowType<VexaDataTableSample>(kSampleClass);
    }

    ~DataTableExtensionTest() override {
        VexaGameEntryBase::SetVexaConfig(nullptr);
        DataTableExtension::DataRowClassPrefixName.clear();
        DataTableExtension::ClearDataRowTypes();
    }

    bool Answered(std::size_t count = 1) {
        return world.RunUntil([this, count] { return answers.size() >= count; }, 1.0f);
    }

    engine::testing::World world;
    std::shared_ptr<VexaConfigComponent> config;
    std::shared_ptr<DataTableComponent> tables;
    std::vector<Answer> answers;
};

TEST_F(DataTableExtensionTest, TheSampleTableReadsToTheSameRowsInTextAndBinaryForm) {
    DataTableExtension::LoadDataTable(*tables, "DataTableSample_Text",
                                      VexaAssetUtility::GetDataTableAsset("DataTableSample", VexaLoadType::Text), {});
    DataTableExtension::LoadDataTable(*tables, "DataTableSample_Bytes",
                                      VexaAssetUtility::GetDataTableAsset("DataTableSample", VexaLoadType::Bytes), {});
    ASSERT_TRUE(Answered(2));
    for (const auto& answer : answers)
        ASSERT_TRUE(answer.success) << answer.tableName << ": " << answer.errorMessage;

    const auto text = tables->GetDataTable<VexaDataTableSample>("Text");
    const auto bytes = tables->GetDataTable<VexaDataTableSample>("Bytes");
    ASSERT_EQ(text->Count(), 4);
    ASSERT_EQ(bytes->Count(), text->Count());
    for (int i = 0; i < text->Count(); ++i) {
        const auto& t = *text->GetAllDataRows()[i];
        const auto& b = *bytes->GetAllDataRows()[i];
        EXPECT_EQ(b.Id(), t.Id());
        EXPECT_EQ(b.Name, t.Name);
        EXPECT_EQ(b.Weight, t.Weight);
        EXPECT_EQ(b.Enabled, t.Enabled);
        EXPECT_EQ(b.Offset.x, t.Offset.x);
        EXPECT_EQ(b.Offset.y, t.Offset.y);
        EXPECT_EQ(b.Tags, t.Tags);
        EXPECT_EQ(b.Counts, t.Counts);
    }

    const auto pear = text->GetDataRow(2);
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->Name, "Pear ");
    EXPECT_EQ(pear->Weight, 1234.5f);
    EXPECT_FALSE(pear->Enabled);
    EXPECT_EQ(pear->Offset.y, 3.25f);
    EXPECT_EQ(pear->Tags, (std::vector<std::string>{"green", "fruit", ""}));
    EXPECT_EQ(pear->Counts, (std::vector<int>{3, -4}));
    EXPECT_EQ(text->GetDataRow(-5)->Name, "Wörter 単語");
    EXPECT_EQ(text->GetDataRow(300)->Name, "Quoted");
    EXPECT_EQ(text->MinIdDataRow()->Id(), -5);
    EXPECT_EQ(text->MaxIdDataRow()->Id(), 300);
}

struct NameCase {
    const char* label;
    std::string dataTableName;
    bool created;
    std::string tableName;
    std::string warning;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.label;
}

class DataTableExtensionNames : public DataTableExtensionTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DataTableExtensionNames, ResolveTheRowClassAndTheTableName) {
    const auto& c = GetParam();
    const std::string asset = VexaAssetUtility::GetDataTableAsset("DataTableSample", VexaLoadType::Text);
    DataTableExtension::LoadDataTable(*tables, c.dataTableName, asset, {});
    if (c.created) {
        ASSERT_EQ(tables->Count(), 1);
        EXPECT_TRUE(tables->HasDataTable<VexaDataTableSample>(c.tableName));
        ASSERT_TRUE(Answered());
        EXPECT_TRUE(answers[0].success) << answers[0].errorMessage;
        EXPECT_EQ(answers[0].tableName, c.tableName);
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 0u);
    } else {
        EXPECT_EQ(tables->Count(), 0);
        EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning, c.warning), 1u);
        world.RunFor(0.1f);
        EXPECT_TRUE(answers.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    DataTableExtension, DataTableExtensionNames,
    ::testing::Values(NameCase{"OnePartIsTheUnnamedTable", "DataTableSample", true, "", ""},
                      NameCase{"TwoPartsNameTheTable", "DataTableSample_Second", true, "Second", ""},
                      NameCase{"AnEmptySecondPartIsTheUnnamedTable", "DataTableSample_", true, "", ""},
                      NameCase{"ThreePartsAreRefused", "DataTableSample_A_B", false, "", "Data table name is invalid."},
                      NameCase{"AnEmptyNameIsRefused", "", false, "", "Data table name is invalid."},
                      NameCase{"AnUnknownRowClassIsRefused", "Missing", false, "",
                               "Can not get data row type with class name 'VexaDemo.VexaMissing, VexaGame'."},
                      NameCase{"AnEmptyFirstPartIsTheBarePrefix", "_Second", false, "",
                               "Can not get data row type with class name 'VexaDemo.Vexa, VexaGame'."}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DataTableExtensionTest, TheAssemblyNameCanBeGivenByTheCaller) {
    const std::string asset = VexaAssetUtility::GetDataTableAsset("DataTableSample", VexaLoadType::Text);
    DataTableExtension::LoadDataTable(*tables, "DataTableSample", asset, {}, "Other");
    EXPECT_EQ(world.Logs().CountContaining(
                  engine::LogLevel::Warning,
                  "Can not get data row type with class name 'VexaDemo.VexaDataTableSample, Other'."),
              1u);
    DataTableExtension::RegisterDataRowType<VexaDataTableSample>("VexaDemo.VexaDataTableSample, Other");
    DataTableExtension::LoadDataTable(*tables, "DataTableSample", asset, {}, "Other");
    EXPECT_TRUE(tables->HasDataTable<VexaDataTableSample>());
}

TEST_F(DataTableExtensionTest, ThePrefixIsComputedOnceFromTheConfiguration) {
    EXPECT_TRUE(DataTableExtension::DataRowClassPrefixName.empty());
    const std::string asset = VexaAssetUtility::GetDataTableAsset("DataTableSample", VexaLoadType::Text);
    DataTableExtension::LoadDataTable(*tables, "DataTableSample", asset, {});
    EXPECT_EQ(DataTableExtension::DataRowClassPrefixName, "VexaDemo.Vexa");

    config->CustomDic().At("CustomNameSpace").mStrValue = "Changed";
    DataTableExtension::LoadDataTable(*tables, "DataTableSample_Again", asset, {});
    EXPECT_EQ(DataTableExtension::DataRowClassPrefixName, "VexaDemo.Vexa");
    EXPECT_TRUE(tables->HasDataTable<VexaDataTableSample>("Again"));
}

TEST_F(DataTableExtensionTest, WithoutTheConfigurationThePrefixWaitsForIt) {
    VexaGameEntryBase::SetVexaConfig(nullptr);
    DataTableExtension::LoadDataTable(*tables, "DataTableSample", "unused.txt", {});
    EXPECT_TRUE(DataTableExtension::DataRowClassPrefixName.empty());
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning,
                                           "Can not get data row type with class name 'DataTableSample, '."),
              1u);

    VexaGameEntryBase::SetVexaConfig(config);
    DataTableExtension::LoadDataTable(*tables, "DataTableSample",
                                      VexaAssetUtility::GetDataTableAsset("DataTableSample", VexaLoadType::Text), {});
    EXPECT_EQ(DataTableExtension::DataRowClassPrefixName, "VexaDemo.Vexa");
    EXPECT_TRUE(tables->HasDataTable<VexaDataTableSample>());
}

TEST(DataTableExtension, TheSeparatorsAreTabAndDoubleQuote) {
    EXPECT_EQ(DataTableExtension::DataSplitSeparators, std::vector<char>{'\t'});
    EXPECT_EQ(DataTableExtension::DataTrimSeparators, std::vector<char>{'"'});
}

// The compound parsers, in the invariant culture and in one whose decimal separator is a comma: both read alike.
class DataTableExtensionParsers : public ::testing::TestWithParam<const char*> {
protected:
    DataTableExtensionParsers() : culture(GetParam()) {}
    engine::CultureScope culture;
};

TEST_P(DataTableExtensionParsers, ReadThePartsInOrderAndIgnoreTheRest) {
    const auto v2 = DataTableExtension::ParseVector2("1.5,-2.25,9");
    EXPECT_EQ(v2.x, 1.5f);
    EXPECT_EQ(v2.y, -2.25f);
    const auto v3 = DataTableExtension::ParseVector3("1,2,3,4");
    EXPECT_EQ((std::vector<float>{v3.x, v3.y, v3.z}), (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(DataTableExtension::ParseVector4(" 0.5 ,1e2,-3,4"), (engine::Vector4{0.5f, 100.0f, -3.0f, 4.0f}));
    const auto q = DataTableExtension::ParseQuaternion("0,0.7071,0,0.7071");
    EXPECT_EQ((std::vector<float>{q.x, q.y, q.z, q.w}), (std::vector<float>{0.0f, 0.7071f, 0.0f, 0.7071f}));
    EXPECT_EQ(DataTableExtension::ParseRect("10,20.5,300,40"), (engine::Rect{10.0f, 20.5f, 300.0f, 40.0f}));
    EXPECT_EQ(DataTableExtension::ParseColor("1,0.5,0.25,0"), (engine::Color{1.0f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(DataTableExtension::ParseColor32("10,20,30,40"), (engine::Color32{10, 20, 30, 40}));
    EXPECT_EQ(DataTableExtension::ParseColor32("0,255, 1 ,2,extra"), (engine::Color32{0, 255, 1, 2}));
}

TEST_P(DataTableExtensionParsers, TooFewPartsFail) {
    EXPECT_THROW(DataTableExtension::ParseVector3("1,2"), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DataTableExtension::ParseVector2("1.5"), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DataTableExtension::ParseVector2(""), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DataTableExtension::ParseColor32("1,2,3"), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DataTableExtension::ParseRect("1,2,3"), engine::ArgumentOutOfRangeException);
}

TEST_P(DataTableExtensionParsers, APartThatIsNoNumberFailsAsTheNumberParser) {
    EXPECT_THROW(DataTableExtension::ParseVector2("x,1"), engine::FormatException);
    EXPECT_THROW(DataTableExtension::ParseVector2("1,"), engine::FormatException);
    EXPECT_THROW(DataTableExtension::ParseColor32("1.5,0,0,0"), engine::FormatException);
    EXPECT_THROW(DataTableExtension::ParseColor32("256,0,0,0"), engine::OverflowException);
    EXPECT_THROW(DataTableExtension::ParseColor32("-1,0,0,0"), engine::OverflowException);
}

INSTANTIATE_TEST_SUITE_P(DataTableExtension, DataTableExtensionParsers, ::testing::Values("", "de-DE"),
                         [](const auto& info) { return std::string(*info.param ? "de_DE" : "Invariant"); });

} // namespace
