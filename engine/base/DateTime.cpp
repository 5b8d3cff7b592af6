/*
 * Converts between calendar fields and a count of 100 ns ticks since 0001-01-01, and does date
 * arithmetic on that count. TryDateToTicks and SplitDate are the two directions of the conversion;
 * constructors use the first through throwing wrappers, and the date getters use the second.
 * Additions of a duration end in AddTicks, which checks the range, while AddMonths works on the
 * split date and rebuilds it. The kind is carried along unchanged except in the two time zone
 * conversions.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/base/DateTimeText.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exception.h"
#include "engine/base/TimeZone.h"

namespace engine {

namespace {

// Entry m is the number of days in the first m months, so days[month] - days[month - 1] is a
// month's length: 59 - 31 = 28 for February.
constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// These cycle lengths include leap days: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// Years 1 to 9999 hold 3652059 days, so no valid addition can reach this many milliseconds.
constexpr int64_t kMaxMillis = 3652059LL * 86400000LL;

constexpr const char* kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";

bool IsLeap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace

namespace datetime_detail {

// Returns false and leaves ticks untouched for a date that does not exist, such as 29 February
// 2023.
bool TryDateToTicks(int year, int month, int day, int64_t& ticks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return false;
    }
    const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        return false;
    }
    const int64_t y = year - 1;
    // Counts the whole days before the date, with one leap day per 4 years, less one per 100, plus
    // one per 400. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    ticks = n * TimeSpan::TicksPerDay;
    return true;
}

bool TryTimeToTicks(int hour, int minute, int second, int64_t& ticks) {
    // A second of 60 is refused, so leap seconds can't be expressed.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        return false;
    }
    ticks = (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
    return true;
}

Ymd SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle gives 4 here, as 146096 / 36524 = 4, but it still belongs
    // to the fourth century. Without the cap, 2000-12-31 would come out in the year 2001.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // The same correction for day 366 of a leap year: 1460 / 365 = 4, though the day lies in the
    // fourth year.
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * 365;
    Ymd result{};
    result.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    result.dayOfYear = n + 1;
    // The fourth year of a group is leap, except in the last group of a century (y4 of 24), where
    // it is leap only in the fourth century: 2000 but not 1900.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 can't overshoot, as no month is longer than 31 days; the loop then steps up
    // to the right month. In a leap year n = 59 starts at month 2, stops there because 59 < 60,
    // and gives day 59 - 31 + 1 = 29.
    int m = (n >> 5) + 1;
    while (n >= days[m]) {
        ++m;
    }
    result.month = m;
    result.day = n - days[m - 1] + 1;
    return result;
}

} // namespace datetime_detail

namespace {

using namespace datetime_detail;

int64_t DateToTicks(int year, int month, int day) {
    int64_t ticks = 0;
    if (!TryDateToTicks(year, month, day, ticks)) {
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return ticks;
}

int64_t TimeToTicks(int hour, int minute, int second) {
    int64_t ticks = 0;
    if (!TryTimeToTicks(hour, minute, second, ticks)) {
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return ticks;
}

// Conversions near either end of the range stop at the limit instead of throwing.
DateTime ClampToKind(int64_t ticks, DateTimeKind kind) {
    if (ticks < DateTime::MinTicks) {
        ticks = DateTime::MinTicks;
    } else if (ticks > DateTime::MaxTicks) {
        ticks = DateTime::MaxTicks;
    }
    return DateTime(ticks, kind);
}

int64_t RoundedMillis(double value, int scale) {
    // Rounds to whole milliseconds, halves away from zero: 1.5 ms becomes 2, -1.5 becomes -2 and
    // 0.4 becomes 0. The range test must come before the cast, which is undefined for a double
    // that doesn't fit.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Also refuses NaN.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis))) {
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    }
    return static_cast<int64_t>(millis);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    }
    // The time is at most 23:59:59 before this, so the sum stays within the same day and needs no
    // new range check.
    m_ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return SplitDate(m_ticks).year;
}
int DateTime::Month() const {
    return SplitDate(m_ticks).month;
}
int DateTime::Day() const {
    return SplitDate(m_ticks).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(m_ticks).dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000);
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind, 0);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(m_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares against the room left on each side instead of adding first, since the sum itself
    // could overflow.
    if (value > MaxTicks - m_ticks || value < MinTicks - m_ticks) {
        throw ArgumentOutOfRangeException(kUnrepresentable);
    }
    return DateTime(m_ticks + value, m_kind, 0);
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const int64_t ticks = value.Ticks();
    // Has its own check rather than calling AddTicks(-ticks), because the smallest int64_t has no
    // positive counterpart.
    if (m_ticks - MinTicks < ticks || m_ticks - MaxTicks > ticks) {
        throw ArgumentOutOfRangeException(kUnrepresentable);
    }
    return DateTime(m_ticks - ticks, m_kind, 0);
}

TimeSpan DateTime::Subtract(DateTime value) const {
    // Kinds are ignored: a Local and a Utc value are subtracted as plain ticks, with no offset
    // applied.
    return TimeSpan(m_ticks - value.m_ticks);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMillis(value, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMillis(value, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMillis(value, 60000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMillis(value, 3600000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedMillis(value, 86400000) * TimeSpan::TicksPerMillisecond);
}

// Keeps the time of day, and shortens the day when the target month has fewer: 31 January plus one
// month is 28 or 29 February.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    }
    const Ymd date = SplitDate(m_ticks);
    int year = date.year;
    int month = 0;
    // Zero-based month index counted from January of the starting year, negative when the result
    // falls in an earlier year.
    const int i = date.month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        // Division truncates toward zero, so negative indices need shifting. March 2024 minus 15
        // months gives i = -13: month 12 + (-12 % 12) = 12 and year 2024 + (-24 / 12) = 2022.
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    // Tested before DaysInMonth, which would reject the year with a different message.
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(kUnrepresentable);
    }
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind, 0);
}

DateTime DateTime::AddYears(int years) const {
    // Matches the limit of 120000 months in AddMonths and keeps the multiplication from
    // overflowing.
    if (years < -10000 || years > 10000) {
        throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    }
    return AddMonths(years * 12);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    }
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    }
    return IsLeap(year);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    // An Unspecified value is taken as local time here, whereas ToLocalTime takes it as UTC.
    return ClampToKind(m_ticks - TimeZone::LocalOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    return ClampToKind(m_ticks + TimeZone::LocalOffset().Ticks(), DateTimeKind::Local);
}

const char* ToString(DayOfWeek day) {
    // The enum value is used directly as an index, so it must be one of the seven days.
    return kDayNames[static_cast<int>(day)];
}

const char* ToString(DateTimeKind kind) {
    static constexpr auto names = MakeEnumNames<DateTimeKind>({
        {DateTimeKind::Unspecified, "Unspecified"},
        {DateTimeKind::Utc, "Utc"},
        {DateTimeKind::Local, "Local"},
    });
    return names.NameOr(kind, "Unspecified").data();
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    return out << value.ToString("o") << " (" << ToString(value.Kind()) << ")";
}

} // namespace engine
