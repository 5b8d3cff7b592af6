/*
 * Merges pushed remote configuration into mConfigData and serves typed reads from it.
 * FireBaseRemoteConfigData parses a push completely before it stores anything, and the getters
 * look entries up through FindConfig. Before the first push, or for an unknown key, they return
 * zero, false, empty text or nullopt.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "engine/base/Culture.h"
#include "engine/base/NumberParse.h"
#include "engine/json/Json.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDebug.h"

#include <exception>
#include <utility>
#include <vector>

void PlatformComponentBase::FireBaseRemoteConfigData(const std::string& dataStr) {
    if (!mConfigData)
        mConfigData.emplace();
    VexaDebug::LogI("{0}-{1}", "RemoteConfig", dataStr);

    // Entries are collected here first, so one unreadable element rejects the whole push and
    // leaves the table as it was.
    std::vector<VexaFBCData> entries;
    try {
        const engine::json::Json json = engine::json::Parse(dataStr);
        const engine::json::Json* list = nullptr;
        if (json.is_array()) {
            // Points into json, so it may be used only inside this block.
            list = &json;
        } else if (json.is_object()) {
            const auto member = json.find("mValue");
            // A null "mValue" is accepted as an empty list: nothing is merged and no error is
            // logged.
            if (member != json.end() && (member->is_array() || member->is_null()))
                list = &*member;
        }
        if (!list) {
            VexaDebug::Error("FireBaseRemoteConfigData: the push is neither an array of entries nor an object "
                             "holding them under \"mValue\"; nothing is merged.");
            return;
        }
        if (list->is_array()) {
            for (const auto& element : *list) {
                if (!element.is_null())
                    entries.push_back(engine::json::MapperFromJsonValue<VexaFBCData>(element));
            }
        }
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("FireBaseRemoteConfigData: the push can not be read; nothing is merged: ") +
                         error.what());
        return;
    }
    // Only pushed keys are written; entries the push does not mention keep their values.
    for (auto& entry : entries) {
        if (entry.mKey.empty())
            continue;
        // Copied because the entry, its key included, is moved away in the same call.
        const std::string key = entry.mKey;
        mConfigData->Set(key, std::move(entry));
    }
}

std::int32_t PlatformComponentBase::GetConfigInt(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Int() : 0;
}

std::int64_t PlatformComponentBase::GetConfigLong(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Long() : 0;
}

std::int64_t PlatformComponentBase::GetConfigOldLong(const std::string& key) {
    const std::string text = GetConfigStr(key);
    if (text.empty())
        return 0;
    // Parses the raw text as a 32-bit number under the current culture, unlike GetConfigLong,
    // which leaves the conversion to the entry.
    return engine::ParseInt32(text, engine::Culture::Current());
}

double PlatformComponentBase::GetConfigDouble(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Double() : 0.0;
}

bool PlatformComponentBase::GetConfigBool(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Bool() : false;
}

// The pointer leads into the table, so use it at once and do not keep it across a push.
const VexaFBCData* PlatformComponentBase::FindConfig(const std::string& key) const {
    return mConfigData ? mConfigData->Find(key) : nullptr;
}

// A missing key and an entry with empty text look the same here; GetVexaFBCData tells them apart.
std::string PlatformComponentBase::GetConfigStr(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->mValue : std::string();
}

std::string PlatformComponentBase::GetConfigJson(const std::string& key) {
    return GetConfigStr(key);
}

// Returns a copy, which stays valid whatever later pushes do to the table.
std::optional<VexaFBCData> PlatformComponentBase::GetVexaFBCData(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    if (!entry)
        return std::nullopt;
    return *entry;
}
