#pragma once

#include "engine/appfw/DevicePrefs.h"
#include "engine/base/ProcessState.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/DataManager.h"
#include "framework/core/IData.h"
#include "framework/core/VexaSettingRecord.h"

#include <algorithm>
#include <memory>
#include <string>

// A self-loading record kept in the device preference store under its `name`:
// `class PlayerPrefsRecord : public Data<PlayerPrefsRecord>`. The first read of Instance() makes a T, reads
// the stored text over it and registers it with the DataManager, which saves every live record when the app
// pauses or quits. A T that hides its constructor names `friend class Data<T>;`.
template <typename T> class Data : public IData {
public:
    static const std::shared_ptr<T>& Instance() {
        if (!m_Instance) {
            std::shared_ptr<T> instance(new T());
            const std::string key = instance->name();
            const VexaTextStore store = VexaTextStore::DevicePrefs();
            if (!store.GetText(key).empty()) {
                // An unreadable text is kept aside and the new record is used.
                auto read = VexaSettingRecord::TryRead<std::shared_ptr<T>>(store, key, [&](const std::string& text) {
                    std::shared_ptr<T> loaded(new T());
                    engine::json::FromJsonOverwrite(text, *loaded);
                    return loaded;
                });
                if (read)
                    instance = std::move(*read);
            }
            m_Instance = std::move(instance);
            DataManager::Instance().datas().push_back(m_Instance);
            if (!s_ResetRegistered) {
                s_ResetRegistered = true;
                engine::RegisterReset([] {
                    s_ResetRegistered = false;
                    Reset();
                });
            }
        }
        return m_Instance;
    }

    // Writes the live record as compact field-based JSON under its name (the store reaches its file when it
    // saves).
    void Save() override {
        if (!m_Instance)
            return;
        engine::appfw::DevicePrefs::SetString(m_Instance->name(), engine::json::ToJson(*m_Instance));
    }

    // The preference key of the record.
    virtual std::string name() const = 0;

    // Unregisters the live record and forgets it; the next Instance() loads it again.
    static void Reset() {
        if (!m_Instance)
            return;
        auto& datas = DataManager::Instance().datas();
        auto found = std::find(datas.begin(), datas.end(), std::static_pointer_cast<IData>(m_Instance));
        if (found != datas.end())
            datas.erase(found);
        m_Instance.reset();
    }

protected:
    Data() = default;

    inline static std::shared_ptr<T> m_Instance;

private:
    inline static bool s_ResetRegistered = false;
};
