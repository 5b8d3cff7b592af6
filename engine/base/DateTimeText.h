#pragma once

#include <cstdint>
#include <string_view>

// What the calendar code of DateTime shares with its text formatting and parsing.
namespace engine::datetime_detail {

inline constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
inline constexpr const char* kAbbreviatedDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
inline constexpr const char* kAbbreviatedMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr const char* kAMDesignator = "AM";
inline constexpr const char* kPMDesignator = "PM";

struct Ymd {
    int year, month, day, dayOfYear;
};

// The calendar date of a tick count in range.
Ymd SplitDate(int64_t ticks);

// Ticks of a date or a time of day; false for parts out of range.
bool TryDateToTicks(int year, int month, int day, int64_t& ticks);
bool TryTimeToTicks(int hour, int minute, int second, int64_t& ticks);

// The custom pattern of a one-letter standard format, or an empty view for a letter that is none.
std::string_view ExpandStandardFormat(char letter);

} // namespace engine::datetime_detail
