/*
 * Runs the game clock and builds calendar tests and stored period marks on it. A reading is a base
 * instant, taken from the device or the network, plus the engine seconds passed since that base
 * was set; wall-clock dates then add the UTC+8 origin. Clock readers and network setters call
 * EnsureStarted first, so the first use takes a device base. The period checks read a mark from
 * VexaDictionaryData, turn it back into a date, compare it with CurrentNetTime and, if asked,
 * write a fresh mark.
 */
#include "framework/core/VexaTimeUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/NumberParse.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaDictionaryData.h"

#include <cmath>

namespace {

constexpr int64_t kTicksPerMillisecond = 10000;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr const char* kMarkFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kMillisFormat = "yyyy-MM-dd HH:mm:ss fff";
constexpr const char* kDayTimeKey = "DayTime";

// Ticks of 1970-01-01 08:00:00, the UTC+8 reading of the Unix epoch: the origin of every wall-clock date.
constexpr int64_t kBeiJingTicks = engine::DateTime::UnixEpochTicks + 8 * 3600 * kTicksPerSecond;

engine::DateTime BeiJingTime() {
    return engine::DateTime(kBeiJingTicks);
}

// Both bases are ticks since 1970-01-01 00:00 UTC, without the 8 hours. m_CheckTimeSinceStart is
// the engine time in seconds at which the latest base was taken; storing a new base without
// renewing it would count the time already elapsed twice.
bool g_started = false;
bool g_resetRegistered = false;
int64_t mStartTime = 0;
int64_t mNetTime = 0;
float m_CheckTimeSinceStart = 0.0f;
bool g_isNetTime = false;

std::string FormatDate(engine::DateTime date, bool showMillis) {
    return date.ToString(showMillis ? kMillisFormat : kMarkFormat, engine::Culture::Invariant());
}

// A stored mark, "" when the key/value store has no instance.
std::string ReadMark(const std::string& name) {
    auto store = VexaDictionaryData::Instance();
    if (!store) {
        VexaDebug::Error("VexaDictionaryData.Instance is null");
        return "";
    }
    return store->GetValue(name, "");
}

// Day, week, month and year marks all store the same full date text; they differ only in how they
// are compared on reading. Without a store nothing is written, so the next check finds no mark and
// answers "new" again.
void WriteMark(const std::string& name) {
    auto store = VexaDictionaryData::Instance();
    if (!store) {
        VexaDebug::Error("VexaDictionaryData.Instance is null");
        return;
    }
    store->SetValue(name, FormatDate(VexaTimeUtils::CurrentNetTime(), false));
}

// Marks from WriteMark match the exact format; the looser invariant parse is the fallback for
// dates written another way.
bool TryParseMark(const std::string& text, engine::DateTime& date) {
    const engine::Culture& invariant = engine::Culture::Invariant();
    if (engine::DateTime::TryParseExact(text, kMarkFormat, invariant, engine::DateTimeStyles::None, date))
        return true;
    return engine::DateTime::TryParse(text, invariant, engine::DateTimeStyles::None, date);
}

} // namespace

// Takes a device base once. CheckNowTime sets g_started, so an explicit call to it before the
// first reading also counts as the start.
void VexaTimeUtils::EnsureStarted() {
    if (g_started)
        return;
    mNetTime = 0;
    CheckNowTime();
}

int64_t VexaTimeUtils::Base() {
    return g_isNetTime ? mNetTime : mStartTime;
}

float VexaTimeUtils::Elapsed() {
    return engine::Time::RealtimeSinceStartup() - m_CheckTimeSinceStart;
}

engine::DateTime VexaTimeUtils::CurrentNetTime() {
    EnsureStarted();
    // In 32-bit float, as the engine's real time is.
    const auto elapsedTicks = static_cast<int64_t>(Elapsed() * 10000000.0f);
    return BeiJingTime().AddTicks(Base() + elapsedTicks);
}

// Base and elapsed time are cut to milliseconds separately, so the result can be 1 ms below
// CurrentNetTime: a base of 15,000 ticks and 0.0016 s elapsed give 1 + 1 = 2 ms, while the 31,000
// ticks together are 3 ms.
int64_t VexaTimeUtils::CurrentTimeMillis() {
    EnsureStarted();
    return Base() / kTicksPerMillisecond + static_cast<int64_t>(Elapsed() * 1000.0f);
}

std::string VexaTimeUtils::CurrentTime(bool showMillis) {
    return FormatDate(CurrentNetTime(), showMillis);
}

std::string VexaTimeUtils::CurrentTime(int64_t millis, bool showMillis) {
    return FormatDate(MillisToDateTime(millis), showMillis);
}

void VexaTimeUtils::CheckNowTime() {
    if (!g_resetRegistered) {
        // Tests start every case from the clock's first use.
        g_resetRegistered = true;
        // The handler clears g_resetRegistered too, so the first start after a reset registers it
        // again.
        engine::RegisterReset([] {
            g_resetRegistered = false;
            g_started = false;
            g_isNetTime = false;
            mNetTime = 0;
            mStartTime = 0;
            m_CheckTimeSinceStart = 0.0f;
        });
    }
    g_started = true;
    g_isNetTime = false;
    mStartTime = engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    m_CheckTimeSinceStart = engine::Time::RealtimeSinceStartup();
}

void VexaTimeUtils::SetNetTime(int64_t netTime) {
    // Must come before the network base is stored: otherwise the next reading would start the
    // clock and CheckNowTime would switch back to the device base.
    EnsureStarted();
    // Takes seconds only. A present-day millisecond value such as 1,700,000,000,000 times
    // 10,000,000 exceeds the 64-bit range; those belong in SetNetTimeMillis.
    mNetTime = netTime * kTicksPerSecond;
    m_CheckTimeSinceStart = engine::Time::RealtimeSinceStartup();
    g_isNetTime = true;
}

void VexaTimeUtils::SetNetTimeMillis(int64_t netTime) {
    EnsureStarted();
    mNetTime = netTime * kTicksPerMillisecond;
    m_CheckTimeSinceStart = engine::Time::RealtimeSinceStartup();
    g_isNetTime = true;
}

bool VexaTimeUtils::IsNetTime() {
    EnsureStarted();
    return g_isNetTime;
}

// Selects a base without taking a new one. Pass true only after a network time has been set, since
// mNetTime starts at 0, the epoch.
void VexaTimeUtils::SetIsNetTime(bool isNetTime) {
    EnsureStarted();
    g_isNetTime = isNetTime;
}

engine::DateTime VexaTimeUtils::GetDateTime(int64_t seconds) {
    return BeiJingTime().AddTicks(seconds * kTicksPerSecond);
}

engine::DateTime VexaTimeUtils::GetDateTime(const std::string& text) {
    return GetDateTime(engine::ParseInt64(text, engine::Culture::Current()));
}

engine::DateTime VexaTimeUtils::GetDateTimeM(int64_t millis) {
    return BeiJingTime().AddTicks(millis * kTicksPerMillisecond);
}

engine::DateTime VexaTimeUtils::GetDateTimeM(const std::string& text) {
    return GetDateTimeM(engine::ParseInt64(text, engine::Culture::Current()));
}

engine::DateTime VexaTimeUtils::MillisToDateTime(int64_t millis) {
    return GetDateTimeM(millis);
}

// Inverse of GetDateTimeM, because both use the 08:00 origin: 1970-01-01 08:00:01 gives 1000.
// Ticks below a millisecond are dropped.
int64_t VexaTimeUtils::DateTimeToMillis(engine::DateTime date) {
    return (date.Ticks() - kBeiJingTicks) / kTicksPerMillisecond;
}

int64_t VexaTimeUtils::DateTime2SJC(engine::DateTime date) {
    return DateTimeToMillis(date);
}

engine::DateTime VexaTimeUtils::GetConvertIntDateTime(const std::string& text) {
    engine::DateTime date;
    if (text.empty() || !TryParseMark(text, date))
        return BeiJingTime();
    // Both dates are UTC+8 readings, so the difference carries no zone shift: "1970-01-01
    // 08:00:05" becomes 5 seconds and returns as the same date.
    return GetDateTime(static_cast<int64_t>((date - BeiJingTime()).TotalSeconds()));
}

// The number is parsed before the type is looked at, so unreadable text fails even for a type that
// would give "".
std::string VexaTimeUtils::GetShowTime(const std::string& text, int type) {
    return GetShowTime(engine::ParseInt64(text, engine::Culture::Current()), type);
}

std::string VexaTimeUtils::GetShowTime(int64_t seconds, int type) {
    const engine::DateTime date = GetDateTime(seconds);
    if (type != 1)
        return "";
    return engine::Format(engine::Culture::Current(), "{0}.{1}.{2}", date.Year(), date.Month(), date.Day());
}

// The text must carry the milliseconds and be a UTC+8 reading like CurrentNetTime. A stored mark
// has no milliseconds and does not fit this format.
std::string VexaTimeUtils::GetDataTimeSpan(const std::string& text) {
    const engine::DateTime date = engine::DateTime::ParseExact(text, kMillisFormat, engine::Culture::Invariant());
    return (CurrentNetTime() - date).ToString();
}

double VexaTimeUtils::GetTimeSpan(const std::string& text) {
    const engine::DateTime date = engine::DateTime::ParseExact(text, kMillisFormat, engine::Culture::Invariant());
    return (CurrentNetTime() - date).TotalMilliseconds();
}

// Negative for a time still to come.
int64_t VexaTimeUtils::GetTimeSpan(int64_t millis) {
    return CurrentTimeMillis() - millis;
}

bool VexaTimeUtils::IsSameDay(engine::DateTime time1, engine::DateTime time2) {
    return time1.Year() == time2.Year() && time1.Month() == time2.Month() && time1.Day() == time2.Day();
}

bool VexaTimeUtils::IsToday(engine::DateTime time) {
    return IsSameDay(time, CurrentNetTime());
}

bool VexaTimeUtils::IsConsecutiveDay(engine::DateTime time1, engine::DateTime time2) {
    // Days() drops the part-day towards zero, so 47 hours count as 1 in either direction and 48
    // hours as 2.
    const int days = (time1 - time2).Days();
    return days >= -1 && days <= 1;
}

bool VexaTimeUtils::IsSameMonth(engine::DateTime date1, engine::DateTime date2) {
    return date1.Year() == date2.Year() && date1.Month() == date2.Month();
}

bool VexaTimeUtils::IsSameWeek(engine::DateTime date1, engine::DateTime date2, int resetDay, int restHour) {
    const engine::DateTime early = date1 > date2 ? date2 : date1;
    const engine::DateTime late = date1 > date2 ? date1 : date2;
    const int weekday = static_cast<int>(early.DayOfWeek());
    // The reset moment in the Sunday-to-Saturday week of the earlier date. With resetDay 1,
    // restHour 5 and a Wednesday (3), the offset is -2 * 24 + 5 = -43 hours from Wednesday's
    // midnight, which is Monday 05:00. As Wednesday is past it, the limit moves to the next Monday
    // 05:00, and the later date must fall before that.
    engine::DateTime reset = early.Date().AddHours(static_cast<double>((resetDay - weekday) * 24 + restHour));
    if (early > reset)
        reset = reset.AddDays(7);
    return reset > late;
}

int VexaTimeUtils::GetWeekIndexByYear(engine::DateTime date) {
    const engine::DateTime first(date.Year(), 1, 1);
    const auto days = static_cast<int>(std::round((date - first).TotalDays()));
    const int a = static_cast<int>(first.DayOfWeek());
    const int c = static_cast<int>(date.DayOfWeek());
    const int x = days + (a != 0 ? a - 7 : 0);
    const int y = c == 0 ? 7 : c;
    // For a date at midnight the sum is an exact multiple of 7, so the extra day that rounding
    // adds from noon on does not change the quotient. With January 1st a Thursday, Monday the 5th
    // has days 4, x = 4 - 3 = 1 and y = 1, giving 14 / 7 = 2; Sunday the 4th gives 7 / 7 = 1.
    return (x - y + 14) / 7;
}

// Stays true until the default mark is written, by SetDayTime() or by IsNewDay with setDayTime
// true.
bool VexaTimeUtils::IsFirstDay() {
    return ReadMark(kDayTimeKey).empty();
}

bool VexaTimeUtils::IsNewDay(bool setDayTime) {
    return IsNewDay(kDayTimeKey, setDayTime);
}

// The answer comes from the mark as it was before this call. With setDayTime true and a working
// store, only the first call of a day answers true.
bool VexaTimeUtils::IsNewDay(const std::string& name, bool setDayTime) {
    const std::string text = ReadMark(name);
    const bool isNew = text.empty() || !IsToday(GetConvertIntDateTime(text));
    if (isNew && setDayTime)
        SetDayTime(name);
    return isNew;
}

void VexaTimeUtils::SetDayTime() {
    WriteMark(kDayTimeKey);
}
void VexaTimeUtils::SetDayTime(const std::string& name) {
    WriteMark(name);
}
void VexaTimeUtils::SetWeekTime(const std::string& name) {
    WriteMark(name);
}
void VexaTimeUtils::SetMonthTime(const std::string& name) {
    WriteMark(name);
}
void VexaTimeUtils::SetYearTime(const std::string& name) {
    WriteMark(name);
}

bool VexaTimeUtils::IsNewWeek(const std::string& name, bool setWeekTime) {
    const std::string text = ReadMark(name);
    // Week indexes start at 1, so -1 for an empty mark matches none of them and the first check
    // answers "new".
    const int mark = text.empty() ? -1 : GetWeekIndexByYear(GetConvertIntDateTime(text));
    const bool isNew = mark != GetWeekIndexByYear(CurrentNetTime());
    if (isNew && setWeekTime)
        SetWeekTime(name);
    return isNew;
}

bool VexaTimeUtils::IsNewMonth(const std::string& name, bool setMonthTime) {
    const std::string text = ReadMark(name);
    const int mark = text.empty() ? -1 : GetConvertIntDateTime(text).Month();
    const bool isNew = mark != CurrentNetTime().Month();
    if (isNew && setMonthTime)
        SetMonthTime(name);
    return isNew;
}

bool VexaTimeUtils::IsNewYear(const std::string& name, bool setYearTime) {
    const std::string text = ReadMark(name);
    const int mark = text.empty() ? -1 : GetConvertIntDateTime(text).Year();
    const bool isNew = mark != CurrentNetTime().Year();
    if (isNew && setYearTime)
        SetYearTime(name);
    return isNew;
}
