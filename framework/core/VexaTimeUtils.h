#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <string>

// The game clock. "Now" is one base instant, taken at the clock's first use (or set from a network time),
// plus the engine's real time since then, so that changing the device clock while the app runs does not move
// it. Wall-clock dates are UTC+8 readings without a zone; a day of this clock starts at 16:00 UTC.
// Day, week, month and year marks are kept as "yyyy-MM-dd HH:mm:ss" texts in the key/value store.
// Main thread only.
class VexaTimeUtils {
public:
    // Now as a UTC+8 wall-clock date.
    static engine::DateTime CurrentNetTime();
    // Now in Unix milliseconds.
    static int64_t CurrentTimeMillis();
    // CurrentNetTime as "yyyy-MM-dd HH:mm:ss", or "yyyy-MM-dd HH:mm:ss fff" with the milliseconds.
    static std::string CurrentTime(bool showMillis);
    static std::string CurrentTime(int64_t millis, bool showMillis);

    // A new base from the device's UTC now.
    static void CheckNowTime();
    // A network base in Unix seconds or milliseconds.
    static void SetNetTime(int64_t netTime);
    static void SetNetTimeMillis(int64_t netTime);
    static bool IsNetTime();
    static void SetIsNetTime(bool isNetTime);

    // Wall-clock dates of Unix seconds and milliseconds; the text forms parse a 64-bit integer first and
    // fail with FormatException otherwise.
    static engine::DateTime GetDateTime(int64_t seconds);
    static engine::DateTime GetDateTime(const std::string& text);
    static engine::DateTime GetDateTimeM(int64_t millis);
    static engine::DateTime GetDateTimeM(const std::string& text);
    static engine::DateTime MillisToDateTime(int64_t millis);
    // Unix milliseconds of a wall-clock date.
    static int64_t DateTimeToMillis(engine::DateTime date);
    static int64_t DateTime2SJC(engine::DateTime date);
    // The date of a stored mark cut to whole seconds; the epoch date for empty or unreadable text.
    static engine::DateTime GetConvertIntDateTime(const std::string& text);

    // Type 1: "year.month.day" without leading zeros; any other type: "".
    static std::string GetShowTime(const std::string& text, int type);
    static std::string GetShowTime(int64_t seconds, int type);
    // Time since a "yyyy-MM-dd HH:mm:ss fff" date, as the default span text and in milliseconds.
    static std::string GetDataTimeSpan(const std::string& text);
    static double GetTimeSpan(const std::string& text);
    // Milliseconds since a Unix millisecond time.
    static int64_t GetTimeSpan(int64_t millis);

    static bool IsSameDay(engine::DateTime time1, engine::DateTime time2);
    static bool IsToday(engine::DateTime time);
    // Counts whole 24-hour periods, not calendar days: true while the two are less than two days apart.
    static bool IsConsecutiveDay(engine::DateTime time1, engine::DateTime time2);
    static bool IsSameMonth(engine::DateTime date1, engine::DateTime date2);
    // The week restarts on weekday resetDay (Sunday 0) at hour restHour.
    static bool IsSameWeek(engine::DateTime date1, engine::DateTime date2, int resetDay, int restHour);
    // 1 plus the Mondays after January 1st up to the date's day.
    static int GetWeekIndexByYear(engine::DateTime date);

    static bool IsFirstDay();
    static bool IsNewDay(bool setDayTime);
    static bool IsNewDay(const std::string& name, bool setDayTime);
    static bool IsNewDay(const char* name) = delete;
    static void SetDayTime();
    static void SetDayTime(const std::string& name);
    static void SetWeekTime(const std::string& name);
    static void SetMonthTime(const std::string& name);
    static void SetYearTime(const std::string& name);
    // Only the week index, the month number or the year is compared; an empty mark counts as -1.
    static bool IsNewWeek(const std::string& name, bool setWeekTime);
    static bool IsNewMonth(const std::string& name, bool setMonthTime);
    static bool IsNewYear(const std::string& name, bool setYearTime);

private:
    static void EnsureStarted();
    static int64_t Base();
    static float Elapsed();
};
