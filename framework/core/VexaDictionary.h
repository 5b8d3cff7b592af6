/*
 * Pairs one text key with its text value, reachable through accessors or directly through the
 * public fields.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <string>
#include <utility>

// One entry of the key/value store.
class VexaDictionary {
public:
    VexaDictionary() = default;
    VexaDictionary(std::string key, std::string value) : mKey(std::move(key)), mValue(std::move(value)) {}

    const std::string& Key() const { return mKey; }
    void SetKey(std::string key) { mKey = std::move(key); }
    const std::string& Value() const { return mValue; }
    void SetValue(std::string value) { mValue = std::move(value); }

    std::string mKey;
    std::string mValue;

    // The JSON names are given apart from the field names, so a field can be renamed without
    // touching them.
    VEXA_JSON_RECORD(VexaDictionary, VEXA_FIELD(mKey, "Key"), VEXA_FIELD(mValue, "Value"))
};
