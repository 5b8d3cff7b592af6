// Saving the settings store through the file back end with 30 feature records of realistic size.

#include "engine/testing/World.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaSerializableDictionary.h"
#include "framework/core/VexaSerializableList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PetEntry {
    int Id = 0;
    int Level = 1;
    int Exp = 0;
    std::string Name;
    std::string AdoptTime;
    VexaSerializableList<int> Skills;

    VEXA_JSON_RECORD(PetEntry, VEXA_FIELD(Id), VEXA_FIELD(Level), VEXA_FIELD(Exp), VEXA_FIELD(Name),
                     VEXA_FIELD(AdoptTime), VEXA_FIELD(Skills))
};

// The shape of a feature manager's save record: counters, time marks, progress tables and a few nested records.
struct FeatureRecord {
    int Version = 3;
    int Level = 0;
    long long Gold = 0;
    std::string LastTime;
    std::string NextReset;
    VexaSerializableDictionary<int, int> TaskProgress;
    VexaSerializableDictionary<int, bool> TaskCollectState;
    VexaSerializableList<int> Unlocked;
    VexaSerializableDictionary<int, PetEntry> Pets;

    VEXA_JSON_RECORD(FeatureRecord, VEXA_FIELD(Version), VEXA_FIELD(Level), VEXA_FIELD(Gold), VEXA_FIELD(LastTime),
                     VEXA_FIELD(NextReset), VEXA_FIELD(TaskProgress), VEXA_FIELD(TaskCollectState),
                     VEXA_FIELD(Unlocked), VEXA_FIELD(Pets))
};

FeatureRecord MakeRecord(int seed) {
    FeatureRecord record;
    record.Level = 40 + seed;
    record.Gold = 1234567LL * (seed + 1);
    record.LastTime = "2024-01-15 16:30:00";
    record.NextReset = "2024-01-16 00:00:00";
    for (int i = 0; i < 20; ++i)
        record.TaskProgress.Add(1000 + i, (i * 37 + seed) % 500);
    for (int i = 0; i < 10; ++i)
        record.TaskCollectState.Add(2000 + i, (i + seed) % 2 == 0);
    for (int i = 0; i < 30; ++i)
        record.Unlocked.Add(300 + i * 3);
    for (int i = 0; i < 5; ++i) {
        PetEntry pet;
        pet.Id = 500 + i;
        pet.Level = 1 + (i + seed) % 30;
        pet.Exp = 12345 + i;
        pet.Name = "Pet name " + std::to_string(i);
        pet.AdoptTime = "2024-01-1" + std::to_string(i) + " 08:00:00";
        pet.Skills = VexaSerializableList<int>{1, 2, 3, 4};
        record.Pets.Add(pet.Id, pet);
    }
    return record;
}

class SettingsFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world = std::make_unique<engine::testing::World>();
        helper = std::make_unique<DefaultSettingHelper>();
        helper->Load();
        for (int i = 0; i < 30; ++i)
            records.push_back(MakeRecord(i));
        WriteRecords();
    }
    void TearDown(const benchmark::State&) override {
        records.clear();
        helper.reset();
        world.reset();
    }

    void WriteRecords() {
        for (int i = 0; i < 30; ++i)
            helper->SetObject("Feature" + std::to_string(i), records[i]);
    }

    std::unique_ptr<engine::testing::World> world;
    std::unique_ptr<DefaultSettingHelper> helper;
    std::vector<FeatureRecord> records;
};

// The store already holds the records' texts: serialise the map and replace the file.
BENCHMARK_F(SettingsFixture, SaveFile)(benchmark::State& state) {
    for (auto _ : state) {
        if (!helper->Save())
            state.SkipWithError("save failed");
    }
    const auto bytes = std::filesystem::file_size(DefaultSettingHelper::FilePath());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// What the app does when it goes to the background: every manager writes its record, then the store saves.
BENCHMARK_F(SettingsFixture, WriteRecordsAndSaveFile)(benchmark::State& state) {
    for (auto _ : state) {
        WriteRecords();
        if (!helper->Save())
            state.SkipWithError("save failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(DefaultSettingHelper::FilePath()));
}

// Only the record writes, to separate JSON from file cost.
BENCHMARK_F(SettingsFixture, WriteRecordsOnly)(benchmark::State& state) {
    for (auto _ : state)
        WriteRecords();
}

} // namespace
