#include "engine/base/TimeSpan.h"

#include <cmath>
#include <ostream>

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/PatternText.h"

namespace engine {

namespace {

using pattern_detail::AppendPadded;
using pattern_detail::AppendQuoted;
using pattern_detail::RepeatCount;

constexpr const char* kOverflowMessage = "TimeSpan overflowed because the duration is too long.";
constexpr int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

TimeSpan Interval(double value, int scale) {
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
        throw OverflowException(kOverflowMessage);
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

struct Parts {
    bool negative;
    int64_t days;
    int hours, minutes, seconds;
    int64_t fraction; // ticks within the second
};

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

// Fraction digits without trailing zeros; empty when the fraction is zero.
std::string TrimmedFraction(int64_t fraction, int digits) {
    int64_t value = fraction / kPow10[7 - digits];
    int effective = digits;
    while (effective > 0 && value % 10 == 0) {
        value /= 10;
        --effective;
    }
    std::string out;
    if (effective > 0) {
        AppendPadded(out, value, effective);
    }
    return out;
}

std::string FormatConstant(int64_t ticks) {
    const Parts p = Split(ticks);
    std::string out;
    if (p.negative) {
        out += '-';
    }
    if (p.days != 0) {
        out += std::to_string(p.days);
        out += '.';
    }
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out += '.';
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

std::string FormatGeneral(int64_t ticks, bool longForm, const std::string& decimalSeparator) {
    const Parts p = Split(ticks);
    std::string out;
    if (p.negative) {
        out += '-';
    }
    if (longForm || p.days != 0) {
        out += std::to_string(p.days);
        out += ':';
    }
    AppendPadded(out, p.hours, longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (longForm) {
        out += decimalSeparator;
        AppendPadded(out, p.fraction, 7);
    } else if (p.fraction != 0) {
        out += decimalSeparator;
        out += TrimmedFraction(p.fraction, 7);
    }
    return out;
}

void FormatCustom(const Parts& p, std::string_view format, std::string& out) {
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int count = 1;
        switch (ch) {
        case 'h':
        case 'm':
        case 's': {
            count = RepeatCount(format, i);
            if (count > 2) {
                ThrowBadFormat();
            }
            AppendPadded(out, ch == 'h' ? p.hours : (ch == 'm' ? p.minutes : p.seconds), count);
            break;
        }
        case 'f':
            count = RepeatCount(format, i);
            if (count > 7) {
                ThrowBadFormat();
            }
            AppendPadded(out, p.fraction / kPow10[7 - count], count);
            break;
        case 'F':
            count = RepeatCount(format, i);
            if (count > 7) {
                ThrowBadFormat();
            }
            out += TrimmedFraction(p.fraction, count);
            break;
        case 'd':
            count = RepeatCount(format, i);
            if (count > 8) {
                ThrowBadFormat();
            }
            AppendPadded(out, p.days, count);
            break;
        case '\'':
        case '"':
            count = static_cast<int>(AppendQuoted(format, i, out));
            break;
        case '%':
            // "%x" is the single specifier x, so that a one-letter custom format is not read as a standard one.
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                ThrowBadFormat();
            }
            FormatCustom(p, format.substr(i + 1, 1), out);
            count = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) {
                ThrowBadFormat();
            }
            out += format[i + 1];
            count = 2;
            break;
        default:
            ThrowBadFormat();
        }
        i += count;
    }
}

std::string FormatSpan(int64_t ticks, std::string_view format, const std::string& decimalSeparator) {
    if (format.empty()) {
        return FormatConstant(ticks);
    }
    if (format.size() == 1) {
        switch (format[0]) {
        case 'c':
        case 't':
        case 'T':
            return FormatConstant(ticks);
        case 'g':
            return FormatGeneral(ticks, false, decimalSeparator);
        case 'G':
            return FormatGeneral(ticks, true, decimalSeparator);
        default:
            ThrowBadFormat();
        }
    }
    std::string out;
    FormatCustom(Split(ticks), format, out);
    return out;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
    if (total > kMaxSeconds || total < kMinSeconds) {
        throw ArgumentOutOfRangeException(kOverflowMessage);
    }
    m_ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const int64_t totalMs = (static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
                             static_cast<int64_t>(minutes) * 60 + seconds) *
                                1000 +
                            milliseconds;
    if (totalMs > kMaxMilliseconds || totalMs < kMinMilliseconds) {
        throw ArgumentOutOfRangeException(kOverflowMessage);
    }
    m_ticks = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86400000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3600000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60000);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}

int TimeSpan::Days() const {
    return static_cast<int>(m_ticks / TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(m_ticks / TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(m_ticks / TicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(m_ticks / TicksPerSecond % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>(m_ticks / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerSecond);
}

double TimeSpan::TotalMilliseconds() const {
    const double value = static_cast<double>(m_ticks) * (1.0 / TicksPerMillisecond);
    if (value > static_cast<double>(kMaxMilliseconds)) {
        return static_cast<double>(kMaxMilliseconds);
    }
    if (value < static_cast<double>(kMinMilliseconds)) {
        return static_cast<double>(kMinMilliseconds);
    }
    return value;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &result)) {
        throw OverflowException(kOverflowMessage);
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result)) {
        throw OverflowException(kOverflowMessage);
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (m_ticks == INT64_MIN) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (m_ticks == INT64_MIN) {
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                                "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

std::string TimeSpan::ToString() const {
    return FormatConstant(m_ticks);
}

std::string TimeSpan::ToString(std::string_view format) const {
    return FormatSpan(m_ticks, format, Culture::Current().NumberDecimalSeparator());
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    return FormatSpan(m_ticks, format, culture.NumberDecimalSeparator());
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
    return out << span.ToString();
}

} // namespace engine
