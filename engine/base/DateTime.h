#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace engine {

class Culture;

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

// How Parse and ParseExact treat white space and time zones.
enum class DateTimeStyles : int {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,
    AllowWhiteSpaces = 7,
    // Text without a date gives 0001-01-01 instead of today.
    NoCurrentDateDefault = 8,
    // A text with a zone gives a Utc value instead of a Local one.
    AdjustToUniversal = 16,
    // A text without a zone is read as local (or universal) time.
    AssumeLocal = 32,
    AssumeUniversal = 64,
    // A text ending in "Z" gives a Utc value.
    RoundtripKind = 128,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}

// A date and time of the proleptic Gregorian calendar from 0001-01-01 to 9999-12-31, in ticks of 100 ns since
// 0001-01-01 00:00, with a kind that tells whether it is a UTC, a device-local or an unzoned reading. Comparisons
// and differences use the ticks only, whatever the kinds.
//
// Texts are written and read with the invariant culture's names ("Monday", "Jan", "AM"), separators (":" and
// "/") and patterns; a culture argument is accepted for call-site symmetry with number formatting.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3652059 * TimeSpan::TicksPerDay - 1;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00, Utc.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    // Ticks outside MinTicks..MaxTicks throw ArgumentOutOfRangeException.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Invalid parts (month 13, February 30, hour 24, ...) throw ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    // 1 to 366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Results outside the range throw ArgumentOutOfRangeException. The real arguments are rounded to the
    // nearest millisecond (halves away from zero).
    DateTime Add(TimeSpan value) const;
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const;
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; a day beyond the target month's end becomes its last day (Jan 31 + 1 = Feb 29/28).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind, 0); }

    // Through the device-local zone of TimeZone. ToUniversalTime reads an Unspecified value as local time and
    // ToLocalTime reads it as UTC. Results beyond the range are clamped to MinValue/MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A standard format of one letter (d D f F g G m M o O r R s t T u U y Y) or a custom format of yyyy, yy,
    // MM, M, MMM, MMMM, dd, d, ddd, dddd, HH, H, hh, h, mm, m, ss, s, f..fffffff, F..FFFFFFF, tt, t, z, zz,
    // zzz, K, ':' and '/', quoted literals, "\x" escapes and "%x". An invalid format throws FormatException.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    // Reads `text` exactly as `format` lays it out, with the same digit counts as formatting: "yyyy" takes 4
    // digits, "MM", "dd", "HH", "mm", "ss" 2, "M", "d", "H", "m", "s" 1 or 2, "fff" exactly 3, "F.." up to
    // that many. Text that does not fit throws FormatException("String was not recognized as a valid
    // DateTime."). Without a date in the format the date is today's (Clock::Now).
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static DateTime ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                               DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    static bool TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                              DateTimeStyles styles, DateTime& result);

    // Reads the common forms: "yyyy-MM-dd", "yyyy/MM/dd", "MM/dd/yyyy" (each optionally followed by a time),
    // ISO 8601 ("2024-05-01T12:00:00.123Z", "...+08:00"), "ddd, dd MMM yyyy HH:mm:ss GMT", and a time of
    // day alone (today's date). Times are "H:mm", "H:mm:ss" or "H:mm:ss.fffffff", optionally with AM/PM. A text
    // with a zone gives the local time (Kind Local), or UTC with AdjustToUniversal.
    static DateTime Parse(std::string_view text);
    static DateTime Parse(std::string_view text, const Culture& culture, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(std::string_view text, DateTime& result);
    static bool TryParse(std::string_view text, const Culture& culture, DateTimeStyles styles, DateTime& result);

    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }

    static int Compare(DateTime a, DateTime b) { return a.m_ticks < b.m_ticks ? -1 : (a.m_ticks > b.m_ticks ? 1 : 0); }
    int CompareTo(DateTime other) const { return Compare(*this, other); }

private:
    // Unchecked: for values already known to be in range.
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : m_ticks(ticks), m_kind(kind) {}

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::MinTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, 0};

// "Sunday" .. "Saturday".
const char* ToString(DayOfWeek day);
// "Unspecified", "Utc", "Local".
const char* ToString(DateTimeKind kind);

// Writes the round-trip text ("o") with the kind, for test diagnostics.
std::ostream& operator<<(std::ostream& out, const DateTime& value);

} // namespace engine
