#pragma once

#include "engine/appfw/SettingComponent.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

// A feature manager's saved record under one settings key: read on first use once the settings store is bound and
// held for the run. A stored record that lacks a field keeps the value of the default record for it; one that does
// not read is kept aside (VexaSettingRecord) and the default is used. Read before the store is bound, a stand-in is
// used that is neither held nor written, so it can never replace what the store holds.
template <class T> class FeatureRecord {
public:
    explicit FeatureRecord(std::string key) : m_Key(std::move(key)) {}

    const std::string& Key() const { return m_Key; }

    // The held record; makeDefault() gives the record of a first start and the values of absent fields.
    template <class MakeDefault> T& Get(MakeDefault&& makeDefault) {
        if (m_Value && m_FromStore)
            return *m_Value;
        const auto& settings = VexaGameEntryBase::Setting();
        if (!settings) {
            if (!m_Value) {
                VexaDebug::LogWarning0("Saved record '" + m_Key +
                                       "' is read before the settings store is bound; a new record stands in.");
                m_Value = makeDefault();
            }
            return *m_Value;
        }
        const VexaTextStore store = VexaTextStore::Of(*settings);
        auto parse = [&makeDefault](const std::string& text) {
            T record = makeDefault();
            engine::json::FromJsonOverwrite(text, record);
            return record;
        };
        std::optional<T> read = VexaSettingRecord::TryRead<T>(store, m_Key, parse);
        m_Value = read ? std::move(*read) : makeDefault();
        m_FromStore = true;
        return *m_Value;
    }

    // Writes the held record under its key, then flushes the store when flush is set. False (logged) when it was
    // not written or the flush failed.
    bool Save(bool flush = true) {
        const auto& settings = VexaGameEntryBase::Setting();
        if (!m_Value || !m_FromStore || !settings) {
            VexaDebug::LogWarning0("Saved record '" + m_Key + "' is not written: the settings store is not bound.");
            return false;
        }
        try {
            settings->SetObject(m_Key, *m_Value);
            if (flush && !settings->Save()) {
                VexaDebug::Error("Saving '" + m_Key + "' failed: the store reported a failure.");
                return false;
            }
        } catch (const std::exception& error) {
            VexaDebug::Error("Saving '" + m_Key + "' failed (" + error.what() + ").");
            return false;
        }
        return true;
    }

    // Forgets the held record, so that the next Get reads the store again.
    void Drop() {
        m_Value.reset();
        m_FromStore = false;
    }

private:
    std::string m_Key;
    std::optional<T> m_Value;
    bool m_FromStore = false;
};
