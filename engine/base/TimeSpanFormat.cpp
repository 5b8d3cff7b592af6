/*
 * Turns a tick count into text, either in one of the fixed layouts or by a custom pattern. The
 * ToString overloads hand over their ticks, and FormatSpan picks the route by the length of the
 * format string. Both routes start from Split, which separates the sign from the magnitude so that
 * the later steps work on non-negative numbers. Padding, trimming of fractions and reading of
 * patterns are left to pattern_detail.
 */
#include "engine/base/TimeSpan.h"

#include <string>

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/PatternText.h"

namespace engine {

namespace {

using pattern_detail::AppendPadded;
using pattern_detail::PatternToken;
using pattern_detail::ThrowBadFormat;
using pattern_detail::TrimmedFraction;

struct Parts {
    bool negative;
    int64_t days;
    int hours, minutes, seconds;
    int64_t fraction; // ticks within the second
};

// Negates after dividing, not before: the smallest int64_t has no positive counterpart, but its
// day count and its remainder both do. For -1.02:03:04 the division leaves a day of -1 and a
// remainder of -02:03:04, which become 1 and 02:03:04 with `negative` set.
Parts Split(int64_t ticks) {
    int64_t day = ticks / TimeSpan::TicksPerDay;
    int64_t time = ticks % TimeSpan::TicksPerDay;
    const bool negative = ticks < 0;
    if (negative) {
        day = -day;
        time = -time;
    }
    return Parts{negative,
                 day,
                 static_cast<int>(time / TimeSpan::TicksPerHour % 24),
                 static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
                 static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
                 time % TimeSpan::TicksPerSecond};
}

// "[-][d.]hh:mm:ss[.fffffff]" for the constant form, "[-][d:]h:mm:ss[.FFFFFFF]" for the short general one and
// "[-]d:hh:mm:ss.fffffff" for the long general one.
enum class Layout { Constant, GeneralShort, GeneralLong };

std::string FormatStandard(int64_t ticks, Layout layout, std::string_view decimalSeparator) {
    const Parts p = Split(ticks);
    const bool general = layout != Layout::Constant;
    std::string out;
    if (p.negative) {
        out += '-';
    }
    // A day count of zero is left out except in the long general layout, which then starts with
    // "0:".
    if (layout == Layout::GeneralLong || p.days != 0) {
        out += std::to_string(p.days);
        out += general ? ':' : '.';
    }
    AppendPadded(out, p.hours, layout == Layout::GeneralShort ? 1 : 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    // Skipping a zero fraction also keeps a bare separator out of the text.
    if (layout == Layout::GeneralLong || p.fraction != 0) {
        out += general ? decimalSeparator : std::string_view(".");
        if (layout == Layout::GeneralShort) {
            out += TrimmedFraction(p.fraction, 7);
        } else {
            AppendPadded(out, p.fraction, 7);
        }
    }
    return out;
}

// Writes one specifier run; any other character is not a specifier of a span.
void AppendField(std::string& out, const Parts& p, const PatternToken& token) {
    const int count = token.count;
    switch (token.letter) {
    case 'h':
    case 'm':
    case 's':
        if (count > 2) {
            ThrowBadFormat();
        }
        AppendPadded(out, token.letter == 'h' ? p.hours : (token.letter == 'm' ? p.minutes : p.seconds), count);
        break;
    case 'f':
    case 'F':
        // Must come before the table lookup below, where a count above 7 would give a negative
        // index.
        if (count > 7) {
            ThrowBadFormat();
        }
        if (token.letter == 'f') {
            // Drops digits without rounding: a fraction of 1234567 with a count of 3 is divided by
            // 10^4 and gives 123.
            AppendPadded(out, p.fraction / pattern_detail::kPow10[7 - count], count);
        } else {
            out += TrimmedFraction(p.fraction, count);
        }
        break;
    case 'd':
        // Eight digits hold the largest day count a span can have, 10675199.
        if (count > 8) {
            ThrowBadFormat();
        }
        AppendPadded(out, p.days, count);
        break;
    default:
        ThrowBadFormat();
    }
}

std::string FormatCustom(int64_t ticks, std::string_view format) {
    const Parts p = Split(ticks);
    return pattern_detail::WritePattern(
        format, [&p](std::string& out, const PatternToken& token) { AppendField(out, p, token); });
}

std::string FormatSpan(int64_t ticks, std::string_view format, std::string_view decimalSeparator) {
    // A single character is read as a standard format, so "h" alone throws while "%h" reaches the
    // custom route.
    if (format.size() > 1) {
        return FormatCustom(ticks, format);
    }
    switch (format.empty() ? 'c' : format[0]) {
    case 'c':
    case 't':
    case 'T':
        return FormatStandard(ticks, Layout::Constant, decimalSeparator);
    case 'g':
        return FormatStandard(ticks, Layout::GeneralShort, decimalSeparator);
    case 'G':
        return FormatStandard(ticks, Layout::GeneralLong, decimalSeparator);
    default:
        ThrowBadFormat();
    }
}

} // namespace

std::string TimeSpan::ToString() const {
    return FormatStandard(m_ticks, Layout::Constant, ".");
}

std::string TimeSpan::ToString(std::string_view format) const {
    return FormatSpan(m_ticks, format, Culture::Current().NumberDecimalSeparator());
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    return FormatSpan(m_ticks, format, culture.NumberDecimalSeparator());
}

} // namespace engine
