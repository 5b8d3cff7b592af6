// Field-based JSON round trip of a saved record of realistic size: a garden-like progress record with a
// dictionary stored as two lists (rebuilt by the hooks), a list of nested records and a few scalars.

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonSerializer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct FlowerRecord {
    int mId = 0;
    int mLevel = 0;
    int mGrowth = 0;
    bool mIsUnlocked = false;
    long long mPlantTime = 0;
    std::string mName;
    VEXA_JSON_RECORD(FlowerRecord, VEXA_FIELD(mId), VEXA_FIELD(mLevel), VEXA_FIELD(mGrowth), VEXA_FIELD(mIsUnlocked),
                     VEXA_FIELD(mPlantTime), VEXA_FIELD(mName))
};

struct SlotList {
    std::vector<int> list;
    VEXA_JSON_RECORD(SlotList, VEXA_FIELD_ONLY(list))
};

// Only the two lists are named in the record macro, so the entries of map reach the text through
// the hooks alone. Index i of _keys and index i of _values form one entry.
struct SlotDictionary {
    engine::OrderedMap<int, SlotList> map;
    std::vector<int> _keys;
    std::vector<SlotList> _values;

    // Both lists are emptied first because the write benchmark serialises one record many times;
    // without that, 12 slots would become 24 keys on the second call.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : map) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }
    // The loop ends with the shorter list, so 3 keys and 2 values give 2 entries and the third key
    // is dropped.
    void OnAfterDeserialize() {
        map.Clear();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i)
            map.Add(_keys[i], _values[i]);
    }
    VEXA_JSON_RECORD(SlotDictionary, VEXA_FIELD_ONLY(_keys), VEXA_FIELD_ONLY(_values))
};

struct GardenRecord {
    int mVersion = 3;
    int mCoins = 0;
    float mSpeed = 1.0f;
    double mLastVisit = 0.0;
    std::string mPlayerName;
    std::vector<FlowerRecord> mFlowers;
    SlotDictionary mEquipedFlowerDic;
    std::vector<int> mUnlockedSlots;
    VEXA_JSON_RECORD(GardenRecord, VEXA_FIELD(mVersion), VEXA_FIELD(mCoins), VEXA_FIELD(mSpeed), VEXA_FIELD(mLastVisit),
                     VEXA_FIELD(mPlayerName), VEXA_FIELD(mFlowers), VEXA_FIELD(mEquipedFlowerDic),
                     VEXA_FIELD(mUnlockedSlots))
};

// Every value is fixed or computed from the loop index, so all three benchmarks start from the
// same content. mVersion keeps its default of 3.
GardenRecord MakeRecord() {
    GardenRecord record;
    record.mCoins = 123456;
    record.mSpeed = 1.25f;
    record.mLastVisit = 1718000000.125;
    // The three escaped bytes are one non-ASCII character in UTF-8. The space after them also ends
    // the last hex escape.
    record.mPlayerName = "Player \xe2\x9c\x93 seven";
    // The braces fill FlowerRecord by position, so a change in its field order must be matched
    // here. For i = 7 the level is 2, the growth 259 % 100 = 59, and the flower is locked because
    // 7 % 3 is 1.
    for (int i = 0; i < 40; ++i)
        record.mFlowers.push_back(
            {i, i % 5, i * 37 % 100, i % 3 == 0, 1718000000LL + i, "flower_" + std::to_string(i)});
    // Slot 5 holds 5, 6 and 10. The outer braces build the SlotList, the inner ones its vector.
    for (int slot = 1; slot <= 12; ++slot)
        record.mEquipedFlowerDic.map.Add(slot, SlotList{{slot, slot + 1, slot * 2}});
    for (int i = 0; i < 30; ++i)
        record.mUnlockedSlots.push_back(i * 3);
    return record;
}

void BM_FieldJsonWrite(benchmark::State& state) {
    GardenRecord record = MakeRecord();
    for (auto _ : state) {
        std::string text = engine::json::ToJson(record);
        benchmark::DoNotOptimize(text);
    }
    // One more write after the timed loop gives the text length, which stands for every iteration
    // because the record's content does not change.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(engine::json::ToJson(record).size()));
}
BENCHMARK(BM_FieldJsonWrite);

void BM_FieldJsonRead(benchmark::State& state) {
    GardenRecord source = MakeRecord();
    // The text is made once before the loop, so writing it is not part of the time.
    const std::string text = engine::json::ToJson(source);
    for (auto _ : state) {
        GardenRecord record = engine::json::FromJson<GardenRecord>(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FieldJsonRead);

void BM_FieldJsonRoundTrip(benchmark::State& state) {
    GardenRecord record = MakeRecord();
    for (auto _ : state) {
        const std::string text = engine::json::ToJson(record);
        // The record read back replaces the one written, so each pass serialises the result of the
        // pass before it.
        record = engine::json::FromJson<GardenRecord>(text);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_FieldJsonRoundTrip);

} // namespace
