#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonSerializer.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Base of the command protocol's reply records, read from a reply's "mData" by the field-based reader.
class VexaValue {
public:
    virtual ~VexaValue() = default;

    int Error() const { return mError; }

    int mError = 0;

protected:
    VexaValue() = default;
    VexaValue(const VexaValue&) = default;
    VexaValue& operator=(const VexaValue&) = default;

public:
    VEXA_JSON_RECORD(VexaValue, VEXA_FIELD(mError))
};

class VexaIntValue : public VexaValue {
public:
    VexaIntValue() = default;
    explicit VexaIntValue(int value) : mValue(value) {}

    int Value() const { return mValue; }

    int mValue = 0;

    VEXA_JSON_RECORD_DERIVED(VexaIntValue, VexaValue, VEXA_FIELD(mValue))
};

class VexaFloatValue : public VexaValue {
public:
    VexaFloatValue() = default;
    explicit VexaFloatValue(float value) : mValue(value) {}

    float Value() const { return mValue; }

    float mValue = 0.0f;

    VEXA_JSON_RECORD_DERIVED(VexaFloatValue, VexaValue, VEXA_FIELD(mValue))
};

class VexaStringValue : public VexaValue {
public:
    VexaStringValue() = default;
    explicit VexaStringValue(std::string value) : mValue(std::move(value)) {}

    const std::string& Value() const { return mValue; }

    std::string mValue;

    VEXA_JSON_RECORD_DERIVED(VexaStringValue, VexaValue, VEXA_FIELD(mValue))
};

template <class T> class VexaArray : public VexaValue {
public:
    VexaArray() = default;
    explicit VexaArray(const std::vector<T>& list) : mValue(list) {}

    const std::vector<T>& Value() const { return mValue; }
    int Type() const { return mType; }
    int Count() const { return static_cast<int>(mValue.size()); }
    const T& operator[](int index) const { return mValue.at(static_cast<std::size_t>(index)); }

    int mType = 0;
    std::vector<T> mValue;

    VEXA_JSON_RECORD_DERIVED(VexaArray, VexaValue, VEXA_FIELD(mType), VEXA_FIELD(mValue))
};

template <class TKey, class TValue> class VexaKeyValue : public VexaValue {
public:
    VexaKeyValue() = default;
    VexaKeyValue(TKey key, TValue value) : mKey(std::move(key)), mValue(std::move(value)) {}

    const TKey& Key() const { return mKey; }
    const TValue& Value() const { return mValue; }

    TKey mKey{};
    TValue mValue{};

    VEXA_JSON_RECORD_DERIVED(VexaKeyValue, VexaValue, VEXA_FIELD(mKey), VEXA_FIELD(mValue))
};
