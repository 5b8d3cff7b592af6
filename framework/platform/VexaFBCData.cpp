/*
 * Reads one configuration value's text as a number or a boolean and remembers the result. Each
 * reader follows the same path: answer the kept value, else the zero value for empty text, else
 * parse, and raise its parsed flag only on success. The flags are independent, so one text can be
 * read as several types. A flag is not lowered here, so changing mValue after a successful read
 * does not change what that reader answers.
 */
#include "framework/platform/VexaFBCData.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaMath.h"

#include <exception>

namespace {

// A fixed set of ASCII characters, independent of the locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Answers a view into the caller's text, which must outlive it; text of spaces alone becomes
// empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

void VexaFBCData::LogParseFailure(const char* kind, const std::string& reason) const {
    VexaDebug::Error(VexaDebug::GetMessage("Remote config '{0}': the value '{1}' is not {2} ({3})", mKey, mValue,
                                           std::string(kind), reason));
}

std::int32_t VexaFBCData::Int() const {
    if (mIntParsed)
        return mIntValue;
    if (mValue.empty())
        return 0;
    try {
        mIntValue = engine::ParseInt32(mValue, engine::Culture::Current());
    } catch (const std::exception& error) {
        LogParseFailure("a 32-bit integer", error.what());
        // The flag stays down, so the next call parses and logs again.
        return 0;
    }
    mIntParsed = true;
    return mIntValue;
}

std::int64_t VexaFBCData::Long() const {
    if (mLongParsed)
        return mLongValue;
    if (mValue.empty())
        return 0;
    try {
        mLongValue = engine::ParseInt64(mValue, engine::Culture::Current());
    } catch (const std::exception& error) {
        LogParseFailure("a 64-bit integer", error.what());
        return 0;
    }
    mLongParsed = true;
    return mLongValue;
}

bool VexaFBCData::Bool() const {
    if (mBoolParsed)
        return mBoolValue;
    if (mValue.empty())
        return false;
    // Spaces around the word are dropped first: " True " becomes "True" and reads as true, while
    // "1" is logged and answers false.
    const std::string_view word = Trim(mValue);
    if (engine::EqualsIgnoreCaseAscii(word, "true")) {
        mBoolValue = true;
    } else if (engine::EqualsIgnoreCaseAscii(word, "false")) {
        mBoolValue = false;
    } else {
        LogParseFailure("a boolean", "expected true or false");
        return false;
    }
    mBoolParsed = true;
    return mBoolValue;
}

double VexaFBCData::Double() const {
    if (mDoubleParsed)
        return mDoubleValue;
    if (mValue.empty())
        return 0.0;
    try {
        mDoubleValue = VexaMath::DoubleNumber(mValue);
    } catch (const std::exception& error) {
        LogParseFailure("a number", error.what());
        return 0.0;
    }
    mDoubleParsed = true;
    return mDoubleValue;
}
