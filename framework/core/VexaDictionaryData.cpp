/*
 * Keeps string-keyed texts in one store that is loaded on first use and written back whole after a
 * change. Typed setters format their argument and end in the string SetValue; typed getters hand a
 * formatted default to GetValue and parse what comes back. The list is what gets stored and the
 * map finds entries by key. Both hold the same entry objects, so a text changed through the map is
 * also the one saved, and code that adds or removes entries must update both.
 */
#include "framework/core/VexaDictionaryData.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/NumberParse.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace {

// Only the parse is guarded: callers fetch the text first, so a failure while adding or saving an
// absent key still reaches their caller.
template <class T, class Parse>
T ParseOrDefault(const std::string& key, const std::string& text, T value, const char* kind, Parse&& parse) {
    try {
        return parse(text);
    } catch (const std::exception& error) {
        VexaDebug::Error("VexaDictionaryData key '" + key + "' holds '" + text + "', which is not " + kind + " (" +
                         error.what() + "); " + "the default is used.");
        return value;
    }
}

} // namespace

const std::shared_ptr<VexaDictionaryData>& VexaDictionaryData::Instance() {
    if (s_Instance)
        return s_Instance;
    const auto& settings = VexaGameEntryBase::Setting();
    // Not remembered: the first use after the slot is bound loads the store.
    if (!settings)
        return s_Instance;
    s_Instance =
        std::make_shared<VexaDictionaryData>(VexaSettingRecord::GetObject<VexaDictionaryData>(*settings, SaveDataKey));
    // Registered after each load, because Reset empties the pointer and the next use loads again.
    // A load that throws leaves the pointer null and registers nothing.
    engine::RegisterReset(&VexaDictionaryData::Reset);
    return s_Instance;
}

void VexaDictionaryData::Reset() {
    s_Instance.reset();
}

void VexaDictionaryData::OnAfterDeserialize() {
    // Both containers are built aside and moved in last, so a duplicate key throws before either
    // member changes. A list [a, null, b] ends as [a, b].
    std::unordered_map<std::string, std::shared_ptr<VexaDictionary>> index;
    std::vector<std::shared_ptr<VexaDictionary>> entries;
    entries.reserve(mList.size());
    for (auto& entry : mList) {
        // A null entry carries nothing to keep.
        if (!entry)
            continue;
        if (!index.emplace(entry->mKey, entry).second) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + entry->mKey);
        }
        entries.push_back(entry);
    }
    mList = std::move(entries);
    mDictionary = std::move(index);
}

std::string VexaDictionaryData::GetValue(const std::string& key, const std::string& value) {
    if (auto entry = GetDictionary(key))
        return entry->mValue;
    AddData(std::make_shared<VexaDictionary>(key, value), true);
    return value;
}

void VexaDictionaryData::SetValue(const std::string& key, const std::string& value) {
    auto entry = GetDictionary(key);
    if (!entry) {
        entry = std::make_shared<VexaDictionary>(key, value);
        AddData(entry, true);
    }
    entry->mValue = value;
    SaveData();
}

void VexaDictionaryData::SetValue(const std::string& key, int value, bool isAdd) {
    // GetInt first creates an absent key as "0", so adding 5 to a new key ends as "5". A stored
    // text that fails to parse counts as 0 and is overwritten by the sum.
    if (isAdd) {
        // Wraps around in 32 bits (2147483647 + 1 is -2147483648) instead of overflowing.
        value = static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(GetInt(key, 0)));
    }
    SetValue(key, engine::ToString(static_cast<std::int32_t>(value), "", engine::Culture::Current()));
}

// The invariant culture here and in GetFloat keeps the decimal sign the same when the current
// culture changes between write and read.
void VexaDictionaryData::SetValue(const std::string& key, float value) {
    SetValue(key, engine::ToString(value, "", engine::Culture::Invariant()));
}

void VexaDictionaryData::SetValue(const std::string& key, std::int64_t value) {
    SetValue(key, engine::ToString(value, "", engine::Culture::Current()));
}

void VexaDictionaryData::SetValue(const std::string& key, bool value) {
    SetValue(key, std::string(value ? "1" : "0"));
}

// Elements are joined as they are: {"a", "b"} is stored as "a,b", and an empty list as an empty
// text.
void VexaDictionaryData::SetList(const std::string& key, const std::vector<std::string>& list) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            joined += ',';
        joined += list[i];
    }
    SetValue(key, joined);
}

int VexaDictionaryData::GetInt(const std::string& key, int value) {
    const std::string text =
        GetValue(key, engine::ToString(static_cast<std::int32_t>(value), "", engine::Culture::Current()));
    return ParseOrDefault(key, text, value, "an int", [](const std::string& t) { return engine::ParseInt32(t); });
}

bool VexaDictionaryData::GetBool(const std::string& key, bool value) {
    const std::string text = GetValue(key, value ? "1" : "0");
    // An integer above 0 counts as true: "2" is true, "0" and "-1" are false.
    return ParseOrDefault(key, text, value, "a flag", [](const std::string& t) { return engine::ParseInt32(t) > 0; });
}

float VexaDictionaryData::GetFloat(const std::string& key, float value) {
    const std::string text = GetValue(key, engine::ToString(value, "", engine::Culture::Invariant()));
    return ParseOrDefault(key, text, value, "a float",
                          [](const std::string& t) { return engine::ParseSingle(t, engine::Culture::Invariant()); });
}

std::int64_t VexaDictionaryData::GetLong(const std::string& key, std::int64_t value) {
    const std::string text = GetValue(key, engine::ToString(value, "", engine::Culture::Current()));
    return ParseOrDefault(key, text, value, "a long", [](const std::string& t) { return engine::ParseInt64(t); });
}

// The entry is shared, not copied. A new text set on it reaches the settings only with SaveData,
// and its key must not change because the index was built with it.
std::shared_ptr<VexaDictionary> VexaDictionaryData::GetDictionary(const std::string& key) const {
    auto found = mDictionary.find(key);
    return found == mDictionary.end() ? nullptr : found->second;
}

void VexaDictionaryData::AddData(std::shared_ptr<VexaDictionary> data, bool isSave) {
    if (!data)
        throw engine::ArgumentNullException("Value cannot be null. (Parameter 'data')");
    // The index goes first, as it detects a duplicate before the list is touched. It copies the
    // pointer, so `data` is still valid for the move below.
    if (!mDictionary.emplace(data->mKey, data).second) {
        throw engine::ArgumentException("An item with the same key has already been added. Key: " + data->mKey);
    }
    mList.push_back(std::move(data));
    if (isSave)
        SaveData();
}

void VexaDictionaryData::SaveData() {
    VexaSettingRecord::SetObject(SaveDataKey, *this);
}

void VexaDictionaryData::CleanAllData() {
    mList.clear();
    mDictionary.clear();
    SaveData();
}
