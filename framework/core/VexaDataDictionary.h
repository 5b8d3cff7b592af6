#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/base/Exception.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDataBase.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// A list of records indexed by their id, stored as one JSON array under a settings key. Records are written
// into the settings store only by SaveData. After CleanAlData the object is empty and no longer usable.
template <typename TKey, typename TValue> class VexaDataDictionary {
    static_assert(std::is_base_of_v<VexaDataBase<TKey>, TValue>, "the values are pooled records with an id");

public:
    using ValuePtr = std::shared_ptr<TValue>;

    // Reads the stored list under `settingName` (when it is not empty) and indexes it. A stored list that cannot
    // be read, or holds one id twice, is kept aside by the settings object read and the dictionary starts empty.
    explicit VexaDataDictionary(const std::string& settingName) : mListDic(std::in_place), mSettingName(settingName) {
        if (!mSettingName.empty()) {
            if (const auto& settings = VexaGameEntryBase::Setting()) {
                auto read = VexaSettingRecord::TryRead<Stored>(VexaTextStore::Of(*settings), mSettingName, &Parse);
                if (read) {
                    mValue = std::move(read->values);
                    mListDic = std::move(read->index);
                }
            }
        }
        if (!mValue)
            mValue.emplace();
    }

    int Count() const { return mValue ? static_cast<int>(mValue->size()) : 0; }

    // Appends and indexes the record; an id already present fails with engine::ArgumentException and leaves
    // the dictionary unchanged. Does not save.
    void Add(const ValuePtr& data) {
        Usable();
        if (!data)
            throw engine::ArgumentNullException("Value cannot be null. (Parameter 'data')");
        mListDic->Add(data->Id(), data);
        mValue->push_back(data);
    }

    void Remove(const ValuePtr& data) {
        Usable();
        if (!data)
            return;
        for (auto it = mValue->begin(); it != mValue->end(); ++it) {
            if (*it == data) {
                mValue->erase(it);
                break;
            }
        }
        mListDic->Remove(data->Id());
    }

    bool ContainsKey(const TKey& key) const { return mListDic && mListDic->ContainsKey(key); }

    // The record with that id; a missing id fails with engine::KeyNotFoundException.
    const ValuePtr& operator[](const TKey& key) const {
        if (!mListDic)
            throw engine::KeyNotFoundException();
        return mListDic->At(key);
    }

    // Writes the list into the settings store under the setting name.
    void SaveData() {
        if (!mValue)
            return;
        engine::json::Json array = engine::json::Json::array();
        for (const auto& value : *mValue) {
            if (value)
                array.push_back(engine::json::ToJsonValue(*value));
            else
                array.push_back(nullptr);
        }
        const auto& settings = VexaGameEntryBase::Setting();
        if (!settings) {
            VexaDebug::LogWarning0("Saved record '" + mSettingName +
                                   "' is used before the settings component is bound.");
            return;
        }
        settings->SetString(mSettingName, engine::json::Dump(array));
    }

    // Empties the dictionary for good; with `isRecycle` the records first go back to the reference pool.
    void CleanAlData(bool isRecycle) {
        if (!mValue)
            return;
        if (isRecycle) {
            for (const auto& value : *mValue) {
                if (value)
                    engine::appfw::ReferencePool::Release(value);
            }
        }
        mValue.reset();
        mListDic.reset();
    }

    std::optional<std::vector<ValuePtr>> mValue;
    std::optional<engine::OrderedMap<TKey, ValuePtr>> mListDic;
    std::string mSettingName;

private:
    struct Stored {
        std::vector<ValuePtr> values;
        engine::OrderedMap<TKey, ValuePtr> index;
    };

    static Stored Parse(const std::string& text) {
        const engine::json::Json json = engine::json::Parse(text);
        Stored stored;
        if (json.is_null())
            return stored;
        if (!json.is_array())
            throw engine::json::JsonException("A stored list is " + std::string(engine::json::KindName(json)) + ".");
        for (const auto& item : json) {
            if (item.is_null())
                continue;
            auto value = std::make_shared<TValue>(engine::json::FromJsonValue<TValue>(item));
            stored.index.Add(value->Id(), value);
            stored.values.push_back(std::move(value));
        }
        return stored;
    }

    void Usable() const {
        if (!mValue || !mListDic) {
            throw engine::NullReferenceException("Object reference not set to an instance of an object.");
        }
    }
};
