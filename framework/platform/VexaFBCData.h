#pragma once

#include "framework/core/VexaModelBase.h"
#include "framework/platform/VexaDataType.h"

#include <cstdint>
#include <string>

// One remote-configuration entry pushed by the native side. The typed readers parse the value text on first
// use and keep the result.
class VexaFBCData : public VexaModelBase {
public:
    VexaFBCData() = default;

    VexaDataType mDataType{};
    // Where the value came from; carried, never interpreted.
    int mSource = 0;
    std::string mKey;
    std::string mValue;

    const std::string& Value() const { return mValue; }
    // Each parses mValue on first use (integers in the current culture, Double with the invariant number
    // parser, Bool as true or false in any letter case) and answers the kept value afterwards. An empty value
    // answers the zero value. Text that does not parse is logged as an error and answers the zero value
    // without being kept, so it is never mistaken for a parsed zero.
    std::int32_t Int() const;
    std::int64_t Long() const;
    bool Bool() const;
    double Double() const;

    VEXA_MODEL_RECORD(VexaFBCData, VEXA_FIELD(mDataType), VEXA_FIELD(mSource), VEXA_FIELD(mKey), VEXA_FIELD(mValue))

private:
    void LogParseFailure(const char* kind, const std::string& reason) const;

    mutable bool mIntParsed = false;
    mutable std::int32_t mIntValue = 0;
    mutable bool mLongParsed = false;
    mutable std::int64_t mLongValue = 0;
    mutable bool mBoolParsed = false;
    mutable bool mBoolValue = false;
    mutable bool mDoubleParsed = false;
    mutable double mDoubleValue = 0.0;
};
