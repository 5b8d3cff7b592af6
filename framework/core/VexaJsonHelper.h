#pragma once

#include "engine/base/Exception.h"
#include "engine/json/JsonSerializer.h"

#include <string>
#include <typeindex>

// The JSON object mapper (public fields and properties, dictionaries) offered as the framework's JSON
// helper. A read by a runtime type is not supported.
class VexaJsonHelper {
public:
    template <class T> std::string ToJson(const T& obj) const { return engine::json::MapperToJson(obj); }

    template <class T> T ToObject(const std::string& json) const { return engine::json::MapperToObject<T>(json); }

    [[noreturn]] void ToObject(std::type_index objectType, const std::string& json) const {
        (void)objectType;
        (void)json;
        throw engine::NotSupportedException("ToObject(Type objectType, string json)");
    }
};
