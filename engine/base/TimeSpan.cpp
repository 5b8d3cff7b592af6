/*
 * Represents a duration as one signed 64-bit tick count and does all construction, splitting and
 * arithmetic on it. Constructors and the From functions convert their units to ticks after a range
 * check, the component getters divide the count back down, and the Total getters give it as a real
 * number. Arithmetic returns a new span, and a result that does not fit throws instead of
 * wrapping.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>
#include <ostream>

#include "engine/base/Exception.h"

namespace engine {

namespace {

constexpr const char* kOverflowMessage = "TimeSpan overflowed because the duration is too long.";
// The divisions truncate toward zero, so any whole count within these limits can be multiplied
// back to ticks without overflow.
constexpr int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
// `scale` is the number of milliseconds in one unit of `value`. The result is rounded to a whole
// millisecond, halves away from zero: 1.5 ms becomes 2.0 and gives 2, -1.5 becomes -2.0 and gives
// -2, and 0.4 becomes 0.9 and gives 0.
TimeSpan Interval(double value, int scale) {
    // NaN needs its own test because it compares false with both limits below and would reach the
    // integer cast. Infinities are caught by the limits.
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
        throw OverflowException(kOverflowMessage);
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widened to 64 bits before multiplying, since large int hours would overflow as seconds.
    // Parts may exceed their usual range or differ in sign: 1 hour and -30 minutes give 1800
    // seconds.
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

// Whole days are not wrapped, unlike the smaller components below. Division and remainder truncate
// toward zero, so a negative span has negative parts: -90 minutes reads as Hours -1 and Minutes
// -30.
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
    // Multiplies by a reciprocal; dividing instead could change the last bit of the result.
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
    // Near the ends of the tick range the quotient can pass the last whole millisecond, so it is
    // held to the limits that Interval also uses.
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
    // The builtin reports overflow without the undefined behaviour of a plain signed addition;
    // `result` is used only when it fits.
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
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    if (m_ticks == INT64_MIN) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Duration() const {
    // Same limit as in Negate, tested first because the negation below would overflow for this one
    // value.
    if (m_ticks == INT64_MIN) {
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                                "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
    return out << span.ToString();
}

} // namespace engine
