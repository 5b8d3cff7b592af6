// Reading a 10,000-row data table in its text and in its binary form: the asset read plus the parse of every row
// into its row object, as a table's load does when its asset arrives.

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTable.h"
#include "engine/appfw/DataTableConverter.h"
#include "engine/testing/World.h"
#include "framework/core/VexaDataRowReader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 10000;
// The ending of each name picks the parser in Load. SetUp writes the same files below the content
// folder without "Assets/GameMain/", so a name and its file path have to change together.
const std::string kText = "Assets/GameMain/Bench/DataTables/Txt/Levels.txt";
const std::string kBytes = "Assets/GameMain/Bench/DataTables/Bytes/Levels.bytes";

// A row shaped like a level row: a few numbers, a flag, a word and two arrays, read by the rows' cell readers.
class LevelRow : public engine::appfw::DataRowBase {
public:
    int Id() const override { return m_Id; }

    // Both overloads only choose a reader and share Read, so the two forms fill the same fields.
    bool ParseDataRow(std::string_view dataRowString, const std::any&) override {
        VexaTextRowReader reader(dataRowString);
        Read(reader);
        return true;
    }

    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any&) override {
        VexaBinaryRowReader reader(dataRowBytes);
        Read(reader);
        return true;
    }

    // The order of this chain is the column order of the table, and has to match the heading lines
    // in MakeTable. Being one template, it keeps the text and the binary reading in step.
    template <class Reader> void Read(Reader& reader) {
        reader(m_Id)(FinalWord)(RandomType)(ManualLayout)(MiddleNum)(IsMiddleWordSymmetrical)(Weight);
    }

    std::string FinalWord;
    int RandomType = 0;
    std::vector<std::string> ManualLayout;
    std::vector<int> MiddleNum;
    bool IsMiddleWordSymmetrical = false;
    float Weight = 0.0f;

private:
    int m_Id = 0;
};

// Builds the text form: three heading lines marked with '#' (table name, column names, column
// types), then kRows rows whose first cell is empty. Row 1 has the word "word1", RandomType 1,
// MiddleNum "3,5", "True" and weight 1.25. The values follow from the row number, so every run
// parses the same text.
std::string MakeTable() {
    std::string text =
        "#\tLevels\n#\tId\tFinalWord\tRandomType\tManualLayout\tMiddleNum\tIsMiddleWordSymmetrical\tWeight\n"
        "#\tint\tstring\tint\tstring[]\tint[]\tbool\tfloat\n";
    for (int i = 1; i <= kRows; ++i) {
        text += "\t" + std::to_string(i) + "\tword" + std::to_string(i) + "\t" + std::to_string(i % 3) +
                "\tsun,moon,star,sky,rain,cloud,wind,snow\t" + std::to_string(2 + i % 2) + "," +
                std::to_string(4 + i % 3) + "\t" + (i % 2 ? "True" : "False") + "\t" + std::to_string(i % 100) +
                ".25\n";
    }
    return text;
}

class DataTableFixture : public benchmark::Fixture {
public:
    // Gives the benchmark a content folder of its own, holding the same table in both forms. None
    // of this is timed, since only the loop in Run is.
    void SetUp(const benchmark::State&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-table-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the string, so afterwards pattern is the path of the
        // created folder.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Can not create the benchmark's content folder.");
        content = pattern;
        world = std::make_unique<engine::testing::World>(engine::testing::WorldOptions{.ContentRoot = content});

        const std::string text = MakeTable();
        // The binary form is converted from the very text written beside it, so both benchmarks
        // load equal rows.
        const auto conversion = engine::appfw::DataTableConverter::ConvertTextToBinary(text);
        if (!conversion.Success)
            throw std::runtime_error(conversion.ErrorMessage);
        const std::string_view bytes(reinterpret_cast<const char*>(conversion.Bytes.data()), conversion.Bytes.size());
        engine::appfw::WriteFileAtomically(content / "Bench/DataTables/Txt/Levels.txt", text);
        engine::appfw::WriteFileAtomically(content / "Bench/DataTables/Bytes/Levels.bytes", bytes);
    }

    void TearDown(const benchmark::State&) override {
        // The world uses the folder as its content root, so it goes before the folder is removed.
        // The error code overload keeps a failed removal from throwing.
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    // One load: read the asset, parse it in the form its name gives.
    static int Load(const std::string& assetName) {
        const auto asset = engine::appfw::AssetReader::Read(assetName);
        // A new table for each load, so no rows are left over from the previous one. A failed
        // parse answers -1, which can never equal kRows.
        engine::appfw::DataTable<LevelRow> table;
        const bool parsed = engine::appfw::IDataTable::IsBinaryAssetName(assetName)
                                ? table.ParseData(std::span<const std::uint8_t>(
                                      reinterpret_cast<const std::uint8_t*>(asset.Bytes.data()), asset.Bytes.size()))
                                : table.ParseData(std::string_view(asset.Bytes));
        return parsed ? table.Count() : -1;
    }

    void Run(benchmark::State& state, const std::string& assetName) {
        for (auto _ : state) {
            if (Load(assetName) != kRows)
                state.SkipWithError("the table did not load");
        }
        // Counting rows as items makes the reported rate rows per second.
        state.SetItemsProcessed(state.iterations() * kRows);
        // This extra read comes after the loop, so it does not count towards the time.
        state.counters["asset_bytes"] = static_cast<double>(engine::appfw::AssetReader::Read(assetName).Bytes.size());
    }

    std::filesystem::path content;
    std::unique_ptr<engine::testing::World> world;
};

BENCHMARK_F(DataTableFixture, ReadTextForm)(benchmark::State& state) {
    Run(state, kText);
}

BENCHMARK_F(DataTableFixture, ReadBinaryForm)(benchmark::State& state) {
    Run(state, kBytes);
}

} // namespace
