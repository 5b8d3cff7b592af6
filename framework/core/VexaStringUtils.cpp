#include "framework/core/VexaStringUtils.h"

#include "engine/base/DateTime.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"
#include "framework/core/VexaTimeUtils.h"

std::string VexaStringUtils::GetSurplusTime(int64_t endMillis, bool showDay) {
    const int64_t s = (endMillis - VexaTimeUtils::CurrentTimeMillis()) / 1000;
    if (s <= 0)
        return "";
    return showDay ? VexaString::GetDayAndHourAndMinAndSec(s) : VexaString::GetHourAndMinAndSec(s);
}

std::string VexaStringUtils::GetSurplusTime(int type, bool showDay) {
    const engine::DateTime now = VexaTimeUtils::GetDateTimeM(VexaTimeUtils::CurrentTimeMillis());
    const int64_t rest = 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    int64_t days = 0;
    if (type == 2) {
        const int weekday = static_cast<int>(now.DayOfWeek());
        if (weekday != static_cast<int>(engine::DayOfWeek::Sunday))
            days = 7 - weekday;
    } else if (type == 3) {
        days = engine::DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
    }
    if (days > 0 && showDay)
        return engine::ToString(days, std::string_view(), engine::Culture::Current()) + "天 " +
               VexaString::GetHourAndMinAndSec(rest);
    return VexaString::GetHourAndMinAndSec(days * 86400 + rest);
}

int32_t VexaStringUtils::GetNumbers(std::string_view eName) {
    std::string kept;
    std::size_t offset = 0;
    while (offset < eName.size()) {
        const std::size_t start = offset;
        const char32_t c = engine::Utf16::DecodeCodePoint(eName, offset);
        if (c == U'-' || (c <= 0xFFFF && engine::Unicode::IsNumber(c)))
            kept.append(eName.substr(start, offset - start));
    }
    return engine::ParseInt32(kept, engine::NumberStyles::Integer, engine::Culture::Current());
}

std::string VexaStringUtils::GetLengthString(int64_t length) {
    if (length < 1024)
        return engine::ToString(length, std::string_view(), engine::Culture::Current()) + " B";
    if (length < 1048576)
        return VexaString::Format("{0:F2} KB", static_cast<float>(length) / 1024.0f);
    if (length < 1073741824)
        return VexaString::Format("{0:F2} MB", static_cast<float>(length) / 1048576.0f);
    return VexaString::Format("{0:F2} GB", static_cast<float>(length) / 1073741824.0f);
}

bool VexaStringUtils::CompareVersion(const std::optional<std::string>& softVersion1,
                                     const std::optional<std::string>& softVersion2) {
    if (!softVersion2)
        return true;
    if (!softVersion1)
        return false;
    // Code unit by code unit: UTF-8 byte order would rank characters beyond the basic plane differently.
    return engine::Utf16::ToUtf16(*softVersion1) >= engine::Utf16::ToUtf16(*softVersion2);
}

bool VexaStringUtils::IsLegalName(std::string_view input) {
    std::u16string units = engine::Utf16::ToUtf16(input);
    if (!units.empty() && units.back() == u'\n')
        units.pop_back();
    if (units.empty())
        return false;
    for (char16_t c : units) {
        const bool ideograph = c >= 0x4E00 && c <= 0x9FA5;
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!ideograph && !letter && !digit)
            return false;
    }
    return true;
}
