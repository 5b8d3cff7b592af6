/*
 * Writes a DateTime as text, from a one-letter standard format or a custom pattern. The ToString
 * overloads go through FormatDateTime, which expands a single letter to its full pattern, splits
 * the ticks once into date parts and sub-second ticks, and has pattern_detail::WritePattern call
 * back into AppendField for field tokens. The letter table is shared with exact parsing, so
 * changing one of its patterns changes both what is written and what is read.
 */
#include "engine/base/DateTime.h"

#include <string>

#include "engine/base/Culture.h"
#include "engine/base/DateTimeText.h"
#include "engine/base/Exception.h"
#include "engine/base/PatternText.h"
#include "engine/base/TimeZone.h"

namespace engine {

namespace datetime_detail {

// The returned views point at string literals and stay valid for the whole run. An unknown letter
// gives an empty view, which the callers turn into a bad-format error.
std::string_view ExpandStandardFormat(char letter) {
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // Same text as 'F'; the UTC side of 'U' is handled by the callers, which see the letter before
    // it is expanded.
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    // The quoted 'Z' is a plain literal: it is written for a value of whatever kind, and matching
    // it in ParseExact names no zone.
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

} // namespace datetime_detail

namespace {

using namespace datetime_detail;
using pattern_detail::AppendPadded;
using pattern_detail::PatternToken;
using pattern_detail::ThrowBadFormat;

// Counts 1 and 2 write hours only, 3 and more add minutes: +05:30 gives "+5", "+05" and "+05:30".
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    int64_t ticks = offset.Ticks();
    if (ticks >= 0) {
        out += '+';
    } else {
        out += '-';
        // The sign is already written, so hours and minutes are both taken from the magnitude;
        // -05:30 would otherwise give two negative parts.
        ticks = -ticks;
    }
    const int64_t hours = ticks / TimeSpan::TicksPerHour;
    if (count <= 2) {
        AppendPadded(out, hours, count);
    } else {
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, ticks / TimeSpan::TicksPerMinute % 60, 2);
    }
}

// The parts of one value that the specifiers write.
struct FormatSource {
    // A reference, so the DateTime must outlive this struct; FormatDateTime keeps it in its own
    // parameter until the pattern is written.
    const DateTime& value;
    Ymd date;
    // Ticks within the second, 0 to 9999999.
    int64_t fraction;
};

// A second has seven decimal digits of ticks, hence the limit of 7. 'f' writes exactly `count`
// digits, cut off and not rounded: 1239999 ticks with "fff" is 1239999 / 10^4 = 123.
void AppendFraction(std::string& out, const FormatSource& source, char letter, int count) {
    if (count > 7) {
        ThrowBadFormat();
    }
    if (letter == 'f') {
        AppendPadded(out, source.fraction / pattern_detail::kPow10[7 - count], count);
        return;
    }
    const std::string digits = pattern_detail::TrimmedFraction(source.fraction, count);
    if (!digits.empty()) {
        out += digits;
    } else if (!out.empty() && out.back() == '.') {
        // "ss.FFF" of a whole second is "ss", not "ss.".
        out.pop_back();
    }
}

// Writes one field token: a specifier run, or a character that stands for itself.
void AppendField(std::string& out, const FormatSource& source, const PatternToken& token) {
    const DateTime& value = source.value;
    const int count = token.count;
    switch (token.letter) {
    case 'g':
        out += "A.D.";
        break;
    case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour12 = value.Hour() % 12;
        AppendPadded(out, hour12 == 0 ? 12 : hour12, count > 2 ? 2 : count);
        break;
    }
    case 'H':
        AppendPadded(out, value.Hour(), count > 2 ? 2 : count);
        break;
    case 'm':
        AppendPadded(out, value.Minute(), count > 2 ? 2 : count);
        break;
    case 's':
        AppendPadded(out, value.Second(), count > 2 ? 2 : count);
        break;
    case 'f':
    case 'F':
        AppendFraction(out, source, token.letter, count);
        break;
    case 't': {
        const char* designator = value.Hour() < 12 ? kAMDesignator : kPMDesignator;
        out += count == 1 ? std::string(1, designator[0]) : std::string(designator);
        break;
    }
    case 'd':
        if (count <= 2) {
            AppendPadded(out, source.date.day, count);
        } else {
            const int day = static_cast<int>(value.DayOfWeek());
            out += count == 3 ? kAbbreviatedDayNames[day] : kDayNames[day];
        }
        break;
    case 'M':
        if (count <= 2) {
            AppendPadded(out, source.date.month, count);
        } else {
            const int month = source.date.month - 1;
            out += count == 3 ? kAbbreviatedMonthNames[month] : kMonthNames[month];
        }
        break;
    case 'y':
        AppendPadded(out, count <= 2 ? source.date.year % 100 : source.date.year, count);
        break;
    case 'z':
        // An Unspecified value gets the device offset here, like a Local one, while 'K' writes
        // nothing for it.
        AppendOffset(out, value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : TimeZone::LocalOffset(), count);
        break;
    case 'K':
        if (value.Kind() == DateTimeKind::Utc) {
            out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
            AppendOffset(out, TimeZone::LocalOffset(), 3);
        }
        break;
    default:
        out += token.letter;
        break;
    }
}

std::string FormatDateTime(DateTime value, std::string_view format) {
    if (format.empty()) {
        format = "G";
    }
    if (format.size() == 1) {
        // "U" is the full pattern of the UTC reading.
        if (format[0] == 'U') {
            // Must run before the letter is replaced by its pattern, and before the date is split,
            // so that all parts come from the UTC reading.
            value = value.ToUniversalTime();
        }
        format = ExpandStandardFormat(format[0]);
        if (format.empty()) {
            ThrowBadFormat();
        }
    }
    const FormatSource source{value, SplitDate(value.Ticks()), value.Ticks() % TimeSpan::TicksPerSecond};
    return pattern_detail::WritePattern(
        format, [&source](std::string& out, const PatternToken& token) { AppendField(out, source, token); });
}

} // namespace

std::string DateTime::ToString() const {
    return FormatDateTime(*this, "G");
}

std::string DateTime::ToString(std::string_view format) const {
    return FormatDateTime(*this, format);
}

std::string DateTime::ToString(std::string_view format, const Culture&) const {
    return FormatDateTime(*this, format);
}

} // namespace engine
