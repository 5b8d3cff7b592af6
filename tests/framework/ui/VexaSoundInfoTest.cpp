/*
 * Checks how a sound table row is read from text and from bytes, and that the content table fits
 * the sound ids. Row tests parse single rows straight into a VexaSoundInfo. The content tests go
 * through Load, which requests a whole table, runs the world until an event answers and hands the
 * table back; there the two forms are compared row by row, and the audio files named by the rows
 * are looked for on disk.
 */
#include "framework/ui/VexaSoundInfo.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/BinaryReader.h"
#include "engine/appfw/BinaryWriter.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/SoundType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::appfw::DataTableComponent;
using engine::appfw::Framework;

// Expected fields of a parsed row; none when the parse must throw.
struct Fields {
    int Id;
    std::string AssetName;
    float Volume;
    int Type;
    int Priority;
    bool Loop;
};

struct TextCase {
    const char* Name;
    const char* Row;
    std::optional<Fields> Expected;
};

class VexaSoundInfoText : public ::testing::TestWithParam<TextCase> {};

// Cell zero is whatever precedes the first tab, empty or a note, and must not affect the row. The
// id comes from cell 1, followed by name, volume, type, priority and loop.
TEST_P(VexaSoundInfoText, ReadsTheCellsAfterCellZero) {
    const TextCase& c = GetParam();
    VexaSoundInfo row;
    if (!c.Expected) {
        EXPECT_ANY_THROW(row.ParseDataRow(std::string(c.Row), {}));
        return;
    }
    ASSERT_TRUE(row.ParseDataRow(std::string(c.Row), {}));
    EXPECT_EQ(row.Id(), c.Expected->Id);
    EXPECT_EQ(row.AssetName(), c.Expected->AssetName);
    EXPECT_FLOAT_EQ(row.Volume(), c.Expected->Volume);
    EXPECT_EQ(row.Type(), c.Expected->Type);
    EXPECT_EQ(row.Priority(), c.Expected->Priority);
    EXPECT_EQ(row.Loop(), c.Expected->Loop);
}

// Quotes around a cell are dropped but spaces inside them stay, so the quoted name keeps its
// trailing blank. A volume may have group commas, outer spaces and a trailing minus, so 1,000.5-
// reads as -1000.5, while 1e0 throws. Loop accepts TRUE, True and false alike, also with outer
// spaces, but not 1. Cells after the loop are ignored, and a missing loop throws.
INSTANTIATE_TEST_SUITE_P(
    Cases, VexaSoundInfoText,
    ::testing::Values(
        TextCase{"Plain", "\t7\tTipWord\t0.5\t2\t3\tTRUE", Fields{7, "TipWord", 0.5f, 2, 3, true}},
        TextCase{"CellZeroIgnored", "note\t1\tBGM1\t1\t1\t0\tfalse", Fields{1, "BGM1", 1.0f, 1, 0, false}},
        TextCase{"QuotesTrimmed", "\t\"8\"\t\"Tip Type \"\t\"0.25\"\t\"2\"\t\"0\"\t\"False\"",
                 Fields{8, "Tip Type ", 0.25f, 2, 0, false}},
        TextCase{"VolumeWithGroupsSignAndSpace", "\t9\tGold\t 1,000.5- \t2\t0\t True ",
                 Fields{9, "Gold", -1000.5f, 2, 0, true}},
        TextCase{"ExtraCellsIgnored", "\t10\tMerge\t1\t2\t0\tFalse\textra", Fields{10, "Merge", 1.0f, 2, 0, false}},
        TextCase{"MissingLoop", "\t11\tMerge\t1\t2\t0", std::nullopt},
        TextCase{"LoopAsNumber", "\t12\tPopup\t1\t2\t0\t1", std::nullopt},
        TextCase{"VolumeWithExponent", "\t13\tDown\t1e0\t2\t0\tFalse", std::nullopt},
        TextCase{"IdNotANumber", "\tx\tDown\t1\t2\t0\tFalse", std::nullopt}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

TEST(VexaSoundInfo, VolumeIsReadInTheInvariantCultureWhateverTheDevice) {
    // German writes the decimal sign as a comma and uses the point for groups, so a reader that
    // followed the current culture would not get 0.75.
    engine::CultureScope german(engine::Culture::FromName("de-DE"));
    VexaSoundInfo row;

    ASSERT_TRUE(row.ParseDataRow(std::string("\t7\tTipWord\t0.75\t2\t0\tFalse"), {}));

    EXPECT_FLOAT_EQ(row.Volume(), 0.75f);
}

// Writes the columns in the order the row reads them, the same as in the text form after cell
// zero. The integers take a variable number of bytes with 7 bits in each: 300 exceeds 127 and
// needs two.
std::vector<std::uint8_t> BinaryRow(int id, const std::string& name, float volume, int type, int priority, bool loop) {
    engine::appfw::BinaryWriter writer;
    writer.Write7BitEncodedInt(id);
    writer.WriteString(name);
    writer.WriteSingle(volume);
    writer.Write7BitEncodedInt(type);
    writer.Write7BitEncodedInt(priority);
    writer.WriteBoolean(loop);
    return writer.TakeBytes();
}

TEST(VexaSoundInfo, BinaryRowReadsTheColumnsInOrder) {
    const std::vector<std::uint8_t> bytes = BinaryRow(300, "Piggy In", 0.6f, 2, -1, true);
    VexaSoundInfo row;

    ASSERT_TRUE(row.ParseDataRow(std::span<const std::uint8_t>(bytes), {}));

    EXPECT_EQ(row.Id(), 300);
    EXPECT_EQ(row.AssetName(), "Piggy In");
    EXPECT_FLOAT_EQ(row.Volume(), 0.6f);
    EXPECT_EQ(row.Type(), 2);
    EXPECT_EQ(row.Priority(), -1);
    EXPECT_TRUE(row.Loop());
}

TEST(VexaSoundInfo, BinaryRowCutShortThrows) {
    std::vector<std::uint8_t> bytes = BinaryRow(5, "OpenBox", 1.0f, 2, 0, false);
    // The last byte is the loop flag, so the other columns are complete and the read fails at the
    // very end.
    bytes.pop_back();
    VexaSoundInfo row;

    EXPECT_THROW(row.ParseDataRow(std::span<const std::uint8_t>(bytes), {}), engine::appfw::EndOfStreamException);
}

TEST(VexaSoundInfo, BinaryRowInsideALargerBufferReadsOnlyItsSlice) {
    std::vector<std::uint8_t> bytes = {0xAA, 0xBB};
    const std::vector<std::uint8_t> row = BinaryRow(6, "Success", 1.0f, 2, 0, false);
    bytes.insert(bytes.end(), row.begin(), row.end());
    bytes.push_back(0xCC);
    VexaSoundInfo parsed;

    // The row starts at offset 2, behind two foreign bytes, and another follows it. Giving the
    // whole buffer size as the length from offset 2 reaches two bytes past the end, which must
    // throw.
    ASSERT_TRUE(parsed.ParseDataRow(bytes, 2, static_cast<int>(row.size()), {}));
    EXPECT_EQ(parsed.Id(), 6);
    EXPECT_EQ(parsed.AssetName(), "Success");
    EXPECT_THROW(parsed.ParseDataRow(bytes, 2, static_cast<int>(bytes.size()), {}),
                 engine::ArgumentOutOfRangeException);
}

// ---------------------------------------------------------------------------------------------------------------
// The content table

class SoundTableContent : public ::testing::Test {
protected:
    // Config and row type are put in place before a test calls Load, and the world is asked to
    // create its components so that the table and event components can be fetched.
    SoundTableContent() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        VexaGameEntryBase::SetVexaConfig(VexaConfigComponent::CreateFromFirstScene());
        tables = Framework::Get<DataTableComponent>();
        DataTableExtension::RegisterDataRowType<VexaSoundInfo>("VexaDemo.VexaSoundInfo, VexaGame");
    }
    ~SoundTableContent() override {
        VexaGameEntryBase::SetVexaConfig(nullptr);
        // The prefix and the registered types are static and outlive the fixture, so they are
        // emptied for the next test.
        DataTableExtension::DataRowClassPrefixName.clear();
        DataTableExtension::ClearDataRowTypes();
    }

    // Loads the table under the given instance name, so two forms of it can exist side by side.
    // Returns null when the load fails or no event comes within one second.
    std::shared_ptr<engine::appfw::DataTable<VexaSoundInfo>> Load(const std::string& instance, VexaLoadType type) {
        int answers = 0;
        bool failed = false;
        auto events = Framework::Get<engine::appfw::EventComponent>();
        const engine::appfw::EventHandler success([&](std::any, engine::appfw::GameEventArgs&) { ++answers; }, "ok");
        const engine::appfw::EventHandler failure(
            [&](std::any, engine::appfw::GameEventArgs& e) {
                // This handler is subscribed for the failure id alone, which is what the downcast
                // relies on.
                ADD_FAILURE() << static_cast<engine::appfw::LoadDataTableFailureEventArgs&>(e).ErrorMessage();
                failed = true;
                ++answers;
            },
            "failed");
        events->Subscribe(engine::appfw::LoadDataTableSuccessEventArgs::EventId, success);
        events->Subscribe(engine::appfw::LoadDataTableFailureEventArgs::EventId, failure);
        DataTableExtension::LoadDataTable(*tables, "SoundInfo_" + instance,
                                          VexaAssetUtility::GetDataTableAsset("SoundInfo", type), {});
        const bool answered = world.RunUntil([&] { return answers > 0; }, 1.0f);
        // Both handlers capture locals by reference and must be gone before the function returns.
        events->Unsubscribe(engine::appfw::LoadDataTableSuccessEventArgs::EventId, success);
        events->Unsubscribe(engine::appfw::LoadDataTableFailureEventArgs::EventId, failure);
        if (!answered || failed)
            return nullptr;
        return tables->GetDataTable<VexaSoundInfo>(instance);
    }

    engine::testing::World world;
    std::shared_ptr<DataTableComponent> tables;
};

TEST_F(SoundTableContent, TextAndBinaryFormsReadToTheSameRows) {
    const auto text = Load("Text", VexaLoadType::Text);
    const auto bytes = Load("Bytes", VexaLoadType::Bytes);
    ASSERT_TRUE(text);
    ASSERT_TRUE(bytes);

    ASSERT_EQ(text->Count(), 29);
    ASSERT_EQ(bytes->Count(), text->Count());
    // Compares by position, so both forms must also list the rows in the same order; volumes must
    // match exactly, not just nearly.
    for (int i = 0; i < text->Count(); ++i) {
        const VexaSoundInfo& t = *text->GetAllDataRows()[i];
        const VexaSoundInfo& b = *bytes->GetAllDataRows()[i];
        EXPECT_EQ(b.Id(), t.Id());
        EXPECT_EQ(b.AssetName(), t.AssetName());
        EXPECT_EQ(b.Volume(), t.Volume());
        EXPECT_EQ(b.Type(), t.Type());
        EXPECT_EQ(b.Priority(), t.Priority());
        EXPECT_EQ(b.Loop(), t.Loop());
    }
    const auto music = text->GetDataRow(static_cast<int>(SoundType::BGM1));
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Type(), VexaSoundInfo::TypeMusic);
    EXPECT_TRUE(music->Loop());
}

TEST_F(SoundTableContent, EverySoundIdHasARowAndAFile) {
    const auto table = Load("Text", VexaLoadType::Text);
    ASSERT_TRUE(table);
    for (int id = static_cast<int>(SoundType::BGM1); id <= static_cast<int>(SoundType::PiggyOut); ++id) {
        // Ids 2 and 3 fall inside the range but get no check.
        if (id == 2 || id == 3)
            continue;
        const auto row = table->GetDataRow(id);
        // Stops at a missing row, because the lines below dereference it.
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->Type(),
                  id == static_cast<int>(SoundType::BGM1) ? VexaSoundInfo::TypeMusic : VexaSoundInfo::TypeSound)
            << id;
        const std::filesystem::path file =
            engine::appfw::AssetReader::ResolvePath(VexaAssetUtility::GetSoundAsset(row->AssetName(), "mp3"));
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << row->AssetName();
    }
}

} // namespace
