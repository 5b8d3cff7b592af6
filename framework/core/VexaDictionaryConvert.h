#pragma once

#include "engine/base/Exception.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/ProcessState.h"
#include "engine/json/Json.h"
#include "framework/core/EngineVectors.h"
#include "framework/core/VexaListConvert.h"
#include "framework/core/VexaObjectConvert.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vexa_convert_detail {

// What the dictionary accessors need of a map: its key and value types, lookup, insert-or-replace, removal and
// enumeration in its own order. A JSON value is a dictionary only when it is an object.
template <class Map> struct MapTraits;

template <> struct MapTraits<engine::json::Json> {
    using Json = engine::json::Json;
    using Key = std::string;
    using Mapped = Json;

    static bool IsDictionary(const Json& map) { return map.is_object(); }
    template <class M> static auto* Find(M& map, const Key& key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &*it;
    }
    static void Set(Json& map, const Key& key, const Mapped& value) { map[key] = value; }
    static void Remove(Json& map, const Key& key) { map.erase(key); }
    static std::size_t Count(const Json& map) { return map.size(); }
    template <class F> static void ForEach(const Json& map, F&& visit) {
        for (auto it = map.begin(); it != map.end(); ++it)
            visit(it.key(), it.value());
    }
};

template <class K, class V, class H> struct MapTraits<engine::OrderedMap<K, V, H>> {
    using Map = engine::OrderedMap<K, V, H>;
    using Key = K;
    using Mapped = V;

    static bool IsDictionary(const Map&) { return true; }
    template <class M> static auto* Find(M& map, const Key& key) { return map.Find(key); }
    static void Set(Map& map, const Key& key, const Mapped& value) { map.Set(key, value); }
    static void Remove(Map& map, const Key& key) { map.Remove(key); }
    static std::size_t Count(const Map& map) { return map.Count(); }
    template <class F> static void ForEach(const Map& map, F&& visit) {
        for (const auto& entry : map)
            visit(entry.first, entry.second);
    }
};

// std::map and std::unordered_map.
template <class Map> struct StdMapTraits {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static bool IsDictionary(const Map&) { return true; }
    template <class M> static auto* Find(M& map, const Key& key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
    static void Set(Map& map, const Key& key, const Mapped& value) { map[key] = value; }
    static void Remove(Map& map, const Key& key) { map.erase(key); }
    static std::size_t Count(const Map& map) { return map.size(); }
    template <class F> static void ForEach(const Map& map, F&& visit) {
        for (const auto& entry : map)
            visit(entry.first, entry.second);
    }
};
template <class K, class V, class... Rest>
struct MapTraits<std::map<K, V, Rest...>> : StdMapTraits<std::map<K, V, Rest...>> {};
template <class K, class V, class... Rest>
struct MapTraits<std::unordered_map<K, V, Rest...>> : StdMapTraits<std::unordered_map<K, V, Rest...>> {};

template <class Map> using Traits = MapTraits<std::remove_const_t<Map>>;
template <class Map> using KeyOf = typename Traits<Map>::Key;
template <class Map> using MappedOf = typename Traits<Map>::Mapped;
template <class Map>
using LooseOf = std::conditional_t<std::is_const_v<Map>, const engine::json::Json, engine::json::Json>;

// A map whose values are loosely typed, as the typed reads expect.
template <class Map>
concept LooseMap = std::is_same_v<MappedOf<Map>, engine::json::Json>;
template <class Map>
concept TextKeyedLooseMap = LooseMap<Map> && std::is_same_v<KeyOf<Map>, std::string>;

template <class Map> bool IsNullMap(const Map* map) {
    return map == nullptr || !Traits<Map>::IsDictionary(*map);
}

} // namespace vexa_convert_detail

// Typed reads of one entry of a dictionary with a fallback, and a few dictionary chores. A dictionary is a
// pointer to an engine::OrderedMap, a std::map, a std::unordered_map or a JSON object; a null pointer (or a JSON
// value that is not an object) is a null dictionary. The typed reads are for maps of loosely typed values
// (JSON): a null dictionary, an absent key or a null value give the default; any other value goes through
// VexaObjectConvert, whose failures reach the caller. Container reads answer the stored container itself.
class VexaDictionaryConvert {
public:
    using Json = engine::json::Json;

    // The stored value, or `defaultValue` for a null dictionary or an absent key.
    template <class Map>
    static vexa_convert_detail::MappedOf<Map> objectValue(const Map* dictionary,
                                                          const vexa_convert_detail::KeyOf<Map>& key,
                                                          const vexa_convert_detail::MappedOf<Map>& defaultValue = {}) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return defaultValue;
        const auto* found = vexa_convert_detail::Traits<Map>::Find(*dictionary, key);
        return found == nullptr ? defaultValue : *found;
    }

    template <vexa_convert_detail::LooseMap Map>
    static bool boolValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                          bool defaultValue = false) {
        return VexaObjectConvert::toBool(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static int32_t intValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                            int32_t defaultValue = 0) {
        return VexaObjectConvert::toInt(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static int64_t longValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                             int64_t defaultValue = 0) {
        return VexaObjectConvert::toLong(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static float floatValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key, float defaultValue = 0) {
        return VexaObjectConvert::toFloat(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static double doubleValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                              double defaultValue = 0) {
        return VexaObjectConvert::toDouble(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static std::optional<std::string> stringValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                                  const std::optional<std::string>& defaultValue = std::nullopt) {
        return VexaObjectConvert::toString(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static engine::Vector2 vector2Value(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                        engine::Vector2 defaultValue = {}) {
        return VexaObjectConvert::toVector2(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static engine::Vector3 vector3Value(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                        engine::Vector3 defaultValue = {}) {
        return VexaObjectConvert::toVector3(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static engine::Vector4 vector4Value(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                        engine::Vector4 defaultValue = {}) {
        return VexaObjectConvert::toVector4(Value(dictionary, key), defaultValue);
    }
    template <vexa_convert_detail::LooseMap Map>
    static engine::Rect rectValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                  engine::Rect defaultValue = {}) {
        return VexaObjectConvert::toRect(Value(dictionary, key), defaultValue);
    }

    // The stored object itself; null when the stored value is of another kind (not the default).
    template <vexa_convert_detail::LooseMap Map>
    static vexa_convert_detail::LooseOf<Map>*
    dictionaryValue(Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                    vexa_convert_detail::LooseOf<Map>* defaultValue = nullptr) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return defaultValue;
        return VexaObjectConvert::toDictionary(Stored(dictionary, key), defaultValue);
    }
    template <class T, vexa_convert_detail::LooseMap Map>
    static vexa_convert_detail::LooseOf<Map>*
    dictionaryValue(Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                    vexa_convert_detail::LooseOf<Map>* defaultValue = nullptr) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return defaultValue;
        return VexaObjectConvert::toDictionary<T>(Stored(dictionary, key), defaultValue);
    }
    // The stored array itself; null when the stored value is of another kind (not the default).
    template <vexa_convert_detail::LooseMap Map>
    static vexa_convert_detail::LooseOf<Map>* listValue(Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                                        vexa_convert_detail::LooseOf<Map>* defaultValue = nullptr) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return defaultValue;
        return VexaObjectConvert::toList(Stored(dictionary, key), defaultValue);
    }
    template <class T, vexa_convert_detail::LooseMap Map>
    static vexa_convert_detail::LooseOf<Map>* listValue(Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                                        vexa_convert_detail::LooseOf<Map>* defaultValue = nullptr) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return defaultValue;
        return VexaObjectConvert::toList<T>(Stored(dictionary, key), defaultValue);
    }

    // A 2D vector carried as [x, y]; a missing element reads as 0; no list gives the default.
    template <vexa_convert_detail::LooseMap Map>
    static engine::Vector2 vector2ListValue(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key,
                                            engine::Vector2 defaultValue = {}) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return defaultValue;
        const Json* list = listValue(dictionary, key);
        if (list == nullptr)
            return defaultValue;
        return engine::Vector2{VexaListConvert::floatValue(list, 0), VexaListConvert::floatValue(list, 1)};
    }

    // True only when the stored value converts to true (a null value gives false).
    template <vexa_convert_detail::TextKeyedLooseMap Map>
    static bool tryGetBoolValue(const Map* dictionary, const std::string& key) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return false;
        const Json* found = Stored(dictionary, key);
        return found != nullptr && VexaObjectConvert::toBool(*found, false);
    }

    template <class Map> static bool containsKey(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            return false;
        return vexa_convert_detail::Traits<Map>::Find(*dictionary, key) != nullptr;
    }

    template <class Map> static bool isEmpty(const Map* dictionary) {
        return vexa_convert_detail::IsNullMap(dictionary) || vexa_convert_detail::Traits<Map>::Count(*dictionary) == 0;
    }

    // A new dictionary with the same entries; a null dictionary fails with ArgumentNullException.
    template <class Map> static std::remove_const_t<Map> copy(const Map* dictionary) {
        RequireDictionary(dictionary);
        return *dictionary;
    }

    // Sets every entry of `entries` into `dictionary` in `entries`' order; nothing when either is null or both
    // are the same dictionary.
    template <class Map> static void addEntriesFromDictionary(Map* dictionary, const Map* entries) {
        if (vexa_convert_detail::IsNullMap(dictionary) || vexa_convert_detail::IsNullMap(entries))
            return;
        if (dictionary == entries)
            return;
        vexa_convert_detail::Traits<Map>::ForEach(*entries, [dictionary](const auto& key, const auto& value) {
            vexa_convert_detail::Traits<Map>::Set(*dictionary, key, value);
        });
    }

    // Removes from `dictionary` every key that `filter` holds; answers `dictionary` itself.
    template <class Map> static Map* filterBy(Map* dictionary, const Map* filter) {
        if (vexa_convert_detail::IsNullMap(dictionary) || vexa_convert_detail::IsNullMap(filter))
            return dictionary;
        if (dictionary == filter) {
            const std::vector<vexa_convert_detail::KeyOf<Map>> keys = getKeys(filter);
            for (const auto& key : keys)
                vexa_convert_detail::Traits<Map>::Remove(*dictionary, key);
            return dictionary;
        }
        vexa_convert_detail::Traits<Map>::ForEach(*filter, [dictionary](const auto& key, const auto&) {
            vexa_convert_detail::Traits<Map>::Remove(*dictionary, key);
        });
        return dictionary;
    }

    // Keys and values in the dictionary's order; a null dictionary fails with ArgumentNullException.
    template <class Map> static std::vector<vexa_convert_detail::KeyOf<Map>> getKeys(const Map* dictionary) {
        RequireDictionary(dictionary);
        std::vector<vexa_convert_detail::KeyOf<Map>> keys;
        keys.reserve(vexa_convert_detail::Traits<Map>::Count(*dictionary));
        vexa_convert_detail::Traits<Map>::ForEach(*dictionary,
                                                  [&keys](const auto& key, const auto&) { keys.push_back(key); });
        return keys;
    }
    template <class Map> static std::vector<vexa_convert_detail::MappedOf<Map>> getValues(const Map* dictionary) {
        RequireDictionary(dictionary);
        std::vector<vexa_convert_detail::MappedOf<Map>> values;
        values.reserve(vexa_convert_detail::Traits<Map>::Count(*dictionary));
        vexa_convert_detail::Traits<Map>::ForEach(
            *dictionary, [&values](const auto&, const auto& value) { values.push_back(value); });
        return values;
    }
    template <class Map> static std::vector<vexa_convert_detail::KeyOf<Map>> getKeysList(const Map* dictionary) {
        return getKeys(dictionary);
    }
    template <class Map> static std::vector<vexa_convert_detail::MappedOf<Map>> getValuesList(const Map* dictionary) {
        return getValues(dictionary);
    }

    // New typed lists out of a stored array; empty for a null dictionary, an absent key or a value that is not
    // an array. Elements convert with a default of 0 (null texts stay null).
    static std::vector<int32_t> intListValue(const Json* dictionary, const std::string& key);
    static std::vector<float> floatListValue(const Json* dictionary, const std::string& key);
    static std::vector<double> doubleListValue(const Json* dictionary, const std::string& key);
    static std::vector<std::optional<std::string>> stringListValue(const Json* dictionary, const std::string& key);
    // Lists of lists; an element of the outer array that is not an array gives an empty inner list, so that the
    // result keeps the outer array's positions.
    static std::vector<std::vector<int32_t>> intListListValue(const Json* dictionary, const std::string& key);
    static std::vector<std::vector<float>> floatListListValue(const Json* dictionary, const std::string& key);
    static std::vector<std::vector<double>> doubleListListValue(const Json* dictionary, const std::string& key);
    static std::vector<std::vector<std::optional<std::string>>> stringListListValue(const Json* dictionary,
                                                                                    const std::string& key);
    // A stored object read with integer keys, in its order; a later key text naming the same integer replaces
    // the earlier value.
    static engine::OrderedMap<int32_t, int32_t> intDictValue(const Json* dictionary, const std::string& key);
    static engine::OrderedMap<int32_t, float> intFloatDictValue(const Json* dictionary, const std::string& key);

private:
    // The stored value, or null when the dictionary is null or the key absent.
    template <class Map> static auto* Stored(Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key) {
        using Result = decltype(vexa_convert_detail::Traits<Map>::Find(*dictionary, key));
        if (vexa_convert_detail::IsNullMap(dictionary))
            return Result(nullptr);
        return vexa_convert_detail::Traits<Map>::Find(*dictionary, key);
    }
    template <class Map> static const Json& Value(const Map* dictionary, const vexa_convert_detail::KeyOf<Map>& key) {
        static const Json& null = engine::NeverDestroyed<const Json>();
        const Json* found = Stored(dictionary, key);
        return found == nullptr ? null : *found;
    }
    template <class Map> static void RequireDictionary(const Map* dictionary) {
        if (vexa_convert_detail::IsNullMap(dictionary))
            throw engine::ArgumentNullException("Value cannot be null. (Parameter 'dictionary')");
    }
};
