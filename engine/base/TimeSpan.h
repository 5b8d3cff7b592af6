#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class Culture;

// A signed duration counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // Out-of-range totals throw ArgumentOutOfRangeException.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // The real arguments are rounded to the nearest millisecond (halves away from zero). NaN throws
    // ArgumentException, a result beyond the range OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return m_ticks; }
    // Parts keep the sign of the span: -1.02:03:04 has Days -1 and Hours -2.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // Sums and differences beyond the range throw OverflowException.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    // MinValue has no positive counterpart: both throw OverflowException for it.
    TimeSpan Negate() const;
    TimeSpan Duration() const;

    static int Compare(TimeSpan a, TimeSpan b) { return a.m_ticks < b.m_ticks ? -1 : (a.m_ticks > b.m_ticks ? 1 : 0); }
    int CompareTo(TimeSpan other) const { return Compare(*this, other); }

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // Standard formats "c", "t", "T" (as ToString()), "g" ("[-][d:]h:mm:ss[.FFFFFFF]") and "G"
    // ("[-]d:hh:mm:ss.fffffff"), or a custom format of d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF,
    // quoted literals, "\x" escapes and "%x" for a single specifier. Custom formats write no sign. An invalid
    // format throws FormatException. The culture only supplies the decimal separator of "g" and "G".
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.m_ticks == b.m_ticks; }
    friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) { return a.m_ticks <=> b.m_ticks; }

private:
    int64_t m_ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

std::ostream& operator<<(std::ostream& out, TimeSpan span);

} // namespace engine
