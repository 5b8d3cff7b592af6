#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The dictionary form inside saved records: a map enumerated in insertion order whose stored form is two
// parallel lists, {"_keys":[...],"_values":[...]}. The map is the truth in memory; the lists are only the
// transport, rebuilt by the field-based writer's before-write hook and read back into the map by the
// after-read hook.
template <typename TKey, typename TValue> class VexaSerializableDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    using Map = engine::OrderedMap<TKey, TValue>;

    VexaSerializableDictionary() = default;
    VexaSerializableDictionary(std::initializer_list<typename Map::value_type> items) : Map(items) {}

    // Rebuilds the two lists from the map, in the map's enumeration order.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        _keys.reserve(this->Count());
        _values.reserve(this->Count());
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    // Rebuilds the map from the pairs at equal positions; entries past the shorter list are ignored. A key
    // that occurs twice fails the read with engine::ArgumentException, as the map's Add does.
    void OnAfterDeserialize() {
        this->Clear();
        const std::size_t count = std::min(_keys.size(), _values.size());
        for (std::size_t i = 0; i < count; ++i)
            this->Add(_keys[i], _values[i]);
    }

    bool operator==(const VexaSerializableDictionary& other) const {
        return static_cast<const Map&>(*this) == static_cast<const Map&>(other);
    }

private:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;

public:
    VEXA_JSON_RECORD(VexaSerializableDictionary, VEXA_FIELD_ONLY(_keys), VEXA_FIELD_ONLY(_values))
};
