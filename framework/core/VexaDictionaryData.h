#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The framework's small text key/value store (the clock's day marks, the time the app last quit), kept as
// one record under the settings key "VexaDictionaryData". Every write goes into the settings store at once;
// the settings store reaches its file when it saves.
//
// Values are texts: ints and longs in the current culture's integer text, floats in the invariant culture,
// bools as "1"/"0", lists of texts joined by ",". A typed getter creates an absent key with its default text
// and saves. Main thread only.
class VexaDictionaryData {
public:
    static constexpr const char* SaveDataKey = "VexaDictionaryData";

    // The one store, loaded from the settings store on first use. Null while the `Setting` slot is not bound;
    // a use after the slot is bound loads it then.
    static const std::shared_ptr<VexaDictionaryData>& Instance();

    // The entry's text; an absent key is added with `value` (and the store saved), and `value` is answered.
    std::string GetValue(const std::string& key, const std::string& value);
    // Adds the key when absent, then sets its text; saves.
    void SetValue(const std::string& key, const std::string& value);
    void SetValue(const std::string& key, const char* value) { SetValue(key, std::string(value)); }
    // Stores `value`, or `value` plus the current int when `isAdd`.
    void SetValue(const std::string& key, int value, bool isAdd);
    void SetValue(const std::string& key, float value);
    void SetValue(const std::string& key, std::int64_t value);
    void SetValue(const std::string& key, bool value);
    void SetList(const std::string& key, const std::vector<std::string>& list);

    // A stored text that does not read as the asked kind is logged at error level and the default answered;
    // the text itself is left as it is.
    int GetInt(const std::string& key, int value);
    bool GetBool(const std::string& key, bool value);
    float GetFloat(const std::string& key, float value);
    std::int64_t GetLong(const std::string& key, std::int64_t value);

    // The entry, or null.
    std::shared_ptr<VexaDictionary> GetDictionary(const std::string& key) const;
    // Indexes and appends the entry, then saves when `isSave`. A key already present fails with
    // engine::ArgumentException and leaves the store unchanged.
    void AddData(std::shared_ptr<VexaDictionary> data, bool isSave);
    // Writes the whole store into the settings store (not to its file).
    void SaveData();
    void CleanAllData();

    // The stored form, entries in the order they were first added.
    std::vector<std::shared_ptr<VexaDictionary>> mList;
    // Index of mList by key; rebuilt after reading, never stored.
    std::unordered_map<std::string, std::shared_ptr<VexaDictionary>> mDictionary;

    // Rebuilds the index. Two entries with one key fail the read, so the settings object read keeps the
    // stored text aside and starts a new store instead of losing one of the two values.
    void OnAfterDeserialize();

    VEXA_JSON_RECORD(VexaDictionaryData, VEXA_FIELD(mList))

private:
    static void Reset();

    inline static std::shared_ptr<VexaDictionaryData> s_Instance;
};
