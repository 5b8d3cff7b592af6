#include "engine/base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/PatternText.h"
#include "engine/base/TimeZone.h"

namespace engine {

namespace {

using pattern_detail::AppendPadded;
using pattern_detail::AppendQuoted;
using pattern_detail::RepeatCount;

constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
constexpr int64_t kMaxMillis = 3652059LL * 86400000LL;
constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
// Two-digit years up to this one's last two digits belong to its century, the others to the century before.
constexpr int kTwoDigitYearMax = 2029;

constexpr const char* kBadDateTime = "String was not recognized as a valid DateTime.";
constexpr const char* kBadDayOfWeek =
    "String was not recognized as a valid DateTime because the day of week was incorrect.";
constexpr const char* kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";

constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kAbbreviatedDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kAbbreviatedMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kAMDesignator = "AM";
constexpr const char* kPMDesignator = "PM";

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

bool IsLeap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool TryDateToTicks(int year, int month, int day, int64_t& ticks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return false;
    }
    const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        return false;
    }
    const int64_t y = year - 1;
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    ticks = n * TimeSpan::TicksPerDay;
    return true;
}

bool TryTimeToTicks(int hour, int minute, int second, int64_t& ticks) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        return false;
    }
    ticks = (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
    return true;
}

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

struct Ymd {
    int year, month, day, dayOfYear;
};

Ymd SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * 365;
    Ymd result{};
    result.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    result.dayOfYear = n + 1;
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int m = (n >> 5) + 1;
    while (n >= days[m]) {
        ++m;
    }
    result.month = m;
    result.day = n - days[m - 1] + 1;
    return result;
}

DateTime ClampToKind(int64_t ticks, DateTimeKind kind) {
    if (ticks < DateTime::MinTicks) {
        ticks = DateTime::MinTicks;
    } else if (ticks > DateTime::MaxTicks) {
        ticks = DateTime::MaxTicks;
    }
    return DateTime(ticks, kind);
}

int64_t RoundedMillis(double value, int scale) {
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Also refuses NaN.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis))) {
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    }
    return static_cast<int64_t>(millis);
}

// ---- Formatting ----------------------------------------------------------------------------------------------

TimeSpan OffsetFor(const DateTime& value) {
    return value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : TimeZone::LocalOffset();
}

void AppendOffset(std::string& out, TimeSpan offset, int count) {
    int64_t ticks = offset.Ticks();
    if (ticks >= 0) {
        out += '+';
    } else {
        out += '-';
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

void FormatCustom(const DateTime& value, std::string_view format, std::string& out) {
    const Ymd date = SplitDate(value.Ticks());
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int count = 1;
        switch (ch) {
        case 'g':
            count = RepeatCount(format, i);
            out += "A.D.";
            break;
        case 'h': {
            count = RepeatCount(format, i);
            int hour12 = value.Hour() % 12;
            if (hour12 == 0) {
                hour12 = 12;
            }
            AppendPadded(out, hour12, count > 2 ? 2 : count);
            break;
        }
        case 'H':
        case 'm':
        case 's':
            count = RepeatCount(format, i);
            AppendPadded(out, ch == 'H' ? value.Hour() : (ch == 'm' ? value.Minute() : value.Second()),
                         count > 2 ? 2 : count);
            break;
        case 'f':
        case 'F': {
            count = RepeatCount(format, i);
            if (count > 7) {
                ThrowBadFormat();
            }
            int64_t digits = fraction / kPow10[7 - count];
            if (ch == 'f') {
                AppendPadded(out, digits, count);
                break;
            }
            int effective = count;
            while (effective > 0 && digits % 10 == 0) {
                digits /= 10;
                --effective;
            }
            if (effective > 0) {
                AppendPadded(out, digits, effective);
            } else if (!out.empty() && out.back() == '.') {
                // "ss.FFF" of a whole second is "ss", not "ss.".
                out.pop_back();
            }
            break;
        }
        case 't':
            count = RepeatCount(format, i);
            {
                const char* designator = value.Hour() < 12 ? kAMDesignator : kPMDesignator;
                out += count == 1 ? std::string(1, designator[0]) : std::string(designator);
            }
            break;
        case 'd':
            count = RepeatCount(format, i);
            if (count <= 2) {
                AppendPadded(out, date.day, count);
            } else {
                const int day = static_cast<int>(value.DayOfWeek());
                out += count == 3 ? kAbbreviatedDayNames[day] : kDayNames[day];
            }
            break;
        case 'M':
            count = RepeatCount(format, i);
            if (count <= 2) {
                AppendPadded(out, date.month, count);
            } else {
                out += count == 3 ? kAbbreviatedMonthNames[date.month - 1] : kMonthNames[date.month - 1];
            }
            break;
        case 'y':
            count = RepeatCount(format, i);
            if (count <= 2) {
                AppendPadded(out, date.year % 100, count);
            } else {
                AppendPadded(out, date.year, count);
            }
            break;
        case 'z':
            count = RepeatCount(format, i);
            AppendOffset(out, OffsetFor(value), count);
            break;
        case 'K':
            if (value.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (value.Kind() == DateTimeKind::Local) {
                AppendOffset(out, TimeZone::LocalOffset(), 3);
            }
            break;
        case ':':
            out += ':';
            break;
        case '/':
            out += '/';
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
            FormatCustom(value, format.substr(i + 1, 1), out);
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
            out += ch;
            break;
        }
        i += count;
    }
}

// The custom format of a one-letter standard format, or an empty view for a letter that is none.
std::string_view ExpandStandardFormat(char letter) {
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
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
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

std::string FormatDateTime(DateTime value, std::string_view format) {
    if (format.empty()) {
        format = "G";
    }
    if (format.size() == 1) {
        // "U" is the full pattern of the UTC reading.
        if (format[0] == 'U') {
            value = value.ToUniversalTime();
        }
        format = ExpandStandardFormat(format[0]);
        if (format.empty()) {
            ThrowBadFormat();
        }
    }
    std::string out;
    FormatCustom(value, format, out);
    return out;
}

// ---- Parsing -------------------------------------------------------------------------------------------------

enum class ParseError { None, BadDateTime, BadDayOfWeek, BadFormat };

enum class TimeMark { NotSet, AM, PM };

// Fields read from a text, -1 where absent, and the zone it named.
struct ParsedFields {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1;
    double fraction = -1;
    bool twoDigitYear = false;
    bool hour12 = false;
    TimeMark timeMark = TimeMark::NotSet;
    bool zoneUsed = false;
    bool zoneUtc = false;
    TimeSpan zoneOffset;
};

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}
bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
char ToLowerAscii(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Match(char ch) {
        if (Peek() == ch && !AtEnd()) {
            ++pos;
            return true;
        }
        return false;
    }
    // Case-insensitive match of an ASCII word.
    bool MatchWord(std::string_view word) {
        if (text.size() - pos < word.size()) {
            return false;
        }
        for (size_t i = 0; i < word.size(); ++i) {
            if (ToLowerAscii(text[pos + i]) != ToLowerAscii(word[i])) {
                return false;
            }
        }
        pos += word.size();
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && IsSpace(text[pos])) {
            ++pos;
        }
    }
    // Between minDigits and maxDigits ASCII digits; more than nine never fit a part.
    bool Digits(int minDigits, int maxDigits, int& value) {
        if (maxDigits > 9) {
            return false;
        }
        size_t start = pos;
        int64_t result = 0;
        while (!AtEnd() && IsDigit(text[pos]) && static_cast<int>(pos - start) < maxDigits) {
            result = result * 10 + (text[pos] - '0');
            ++pos;
        }
        if (static_cast<int>(pos - start) < minDigits) {
            pos = start;
            return false;
        }
        value = static_cast<int>(result);
        return true;
    }
};

// One digit count means one or two digits, as the formats "d", "M", "H" write them.
bool ParseDigits(Cursor& in, int count, int& value) {
    return count == 1 ? in.Digits(1, 2, value) : in.Digits(count, count, value);
}

bool SetField(int& field, int value) {
    if (field != -1 && field != value) {
        return false;
    }
    field = value;
    return true;
}

// Longest case-insensitive match among `names`; index or -1.
int MatchName(Cursor& in, const char* const* names, int count) {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < count; ++i) {
        Cursor probe = in;
        const std::string_view name(names[i]);
        if (name.size() > bestLength && probe.MatchWord(name)) {
            best = i;
            bestLength = name.size();
        }
    }
    if (best >= 0) {
        in.pos += bestLength;
    }
    return best;
}

bool ParseOffset(Cursor& in, int count, TimeSpan& offset) {
    bool negative = false;
    if (in.Match('-')) {
        negative = true;
    } else if (!in.Match('+')) {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (count <= 2) {
        if (!ParseDigits(in, count, hours)) {
            return false;
        }
    } else {
        if (!in.Digits(1, 2, hours)) {
            return false;
        }
        // The colon between hours and minutes is optional: "+08:00" and "+0800" both read.
        in.Match(':');
        if (!in.Digits(2, 2, minutes)) {
            return false;
        }
    }
    if (minutes >= 60) {
        return false;
    }
    const int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    offset = TimeSpan(negative ? -ticks : ticks);
    return true;
}

bool SetZone(ParsedFields& fields, TimeSpan offset, bool utc) {
    if (fields.zoneUsed && fields.zoneOffset != offset) {
        return false;
    }
    fields.zoneUsed = true;
    fields.zoneOffset = offset;
    fields.zoneUtc = fields.zoneUtc || utc;
    return true;
}

ParseError ParseByFormat(Cursor& in, std::string_view format, DateTimeStyles styles, ParsedFields& fields) {
    const bool innerWhite = HasStyle(styles, DateTimeStyles::AllowInnerWhite);
    size_t i = 0;
    while (i < format.size()) {
        if (innerWhite) {
            in.SkipSpaces();
        }
        const char ch = format[i];
        int count = 1;
        int value = 0;
        switch (ch) {
        case 'y': {
            count = RepeatCount(format, i);
            if (!ParseDigits(in, count, value)) {
                return ParseError::BadDateTime;
            }
            if (count <= 2) {
                fields.twoDigitYear = true;
            }
            if (!SetField(fields.year, value)) {
                return ParseError::BadDateTime;
            }
            break;
        }
        case 'M':
            count = RepeatCount(format, i);
            if (count <= 2) {
                if (!ParseDigits(in, count, value)) {
                    return ParseError::BadDateTime;
                }
            } else {
                value = MatchName(in, count == 3 ? kAbbreviatedMonthNames : kMonthNames, 12) + 1;
                if (value == 0) {
                    return ParseError::BadDateTime;
                }
            }
            if (!SetField(fields.month, value)) {
                return ParseError::BadDateTime;
            }
            break;
        case 'd':
            count = RepeatCount(format, i);
            if (count <= 2) {
                if (!ParseDigits(in, count, value) || !SetField(fields.day, value)) {
                    return ParseError::BadDateTime;
                }
            } else {
                value = MatchName(in, count == 3 ? kAbbreviatedDayNames : kDayNames, 7);
                if (value < 0 || !SetField(fields.dayOfWeek, value)) {
                    return ParseError::BadDateTime;
                }
            }
            break;
        case 'g':
            count = RepeatCount(format, i);
            if (!in.MatchWord("A.D.") && !in.MatchWord("AD")) {
                return ParseError::BadDateTime;
            }
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's':
            count = RepeatCount(format, i);
            if (!ParseDigits(in, count < 2 ? 1 : 2, value)) {
                return ParseError::BadDateTime;
            }
            if (ch == 'h') {
                fields.hour12 = true;
            }
            if (!SetField(ch == 'm' ? fields.minute : (ch == 's' ? fields.second : fields.hour), value)) {
                return ParseError::BadDateTime;
            }
            break;
        case 'f':
        case 'F': {
            count = RepeatCount(format, i);
            if (count > 7) {
                return ParseError::BadFormat;
            }
            int digits = 0;
            int64_t number = 0;
            while (digits < count && IsDigit(in.Peek())) {
                number = number * 10 + (in.Peek() - '0');
                ++in.pos;
                ++digits;
            }
            if (ch == 'f' && digits != count) {
                return ParseError::BadDateTime;
            }
            if (digits > 0) {
                const double fraction = static_cast<double>(number) / static_cast<double>(kPow10[digits]);
                if (fields.fraction >= 0 && fields.fraction != fraction) {
                    return ParseError::BadDateTime;
                }
                fields.fraction = fraction;
            }
            break;
        }
        case 't': {
            count = RepeatCount(format, i);
            TimeMark mark = TimeMark::NotSet;
            if (count == 1) {
                if (in.MatchWord(std::string_view(kAMDesignator, 1))) {
                    mark = TimeMark::AM;
                } else if (in.MatchWord(std::string_view(kPMDesignator, 1))) {
                    mark = TimeMark::PM;
                }
            } else if (in.MatchWord(kAMDesignator)) {
                mark = TimeMark::AM;
            } else if (in.MatchWord(kPMDesignator)) {
                mark = TimeMark::PM;
            }
            if (mark == TimeMark::NotSet || (fields.timeMark != TimeMark::NotSet && fields.timeMark != mark)) {
                return ParseError::BadDateTime;
            }
            fields.timeMark = mark;
            break;
        }
        case 'z': {
            count = RepeatCount(format, i);
            TimeSpan offset;
            if (!ParseOffset(in, count, offset) || !SetZone(fields, offset, false)) {
                return ParseError::BadDateTime;
            }
            break;
        }
        case 'Z':
            if ((!in.MatchWord("Z") && !in.MatchWord("GMT")) || !SetZone(fields, TimeSpan::Zero, true)) {
                return ParseError::BadDateTime;
            }
            break;
        case 'K':
            if (in.Match('Z')) {
                if (!SetZone(fields, TimeSpan::Zero, true)) {
                    return ParseError::BadDateTime;
                }
            } else if (in.Peek() == '+' || in.Peek() == '-') {
                TimeSpan offset;
                if (!ParseOffset(in, 3, offset) || !SetZone(fields, offset, false)) {
                    return ParseError::BadDateTime;
                }
            }
            break;
        case '\'':
        case '"': {
            std::string literal;
            try {
                count = static_cast<int>(AppendQuoted(format, i, literal));
            } catch (const FormatException&) {
                return ParseError::BadFormat;
            }
            for (const char c : literal) {
                if (c == ' ' && innerWhite) {
                    in.SkipSpaces();
                } else if (!in.Match(c)) {
                    return ParseError::BadDateTime;
                }
            }
            break;
        }
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                return ParseError::BadFormat;
            }
            if (const ParseError error = ParseByFormat(in, format.substr(i + 1, 1), styles, fields);
                error != ParseError::None) {
                return error;
            }
            count = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) {
                return ParseError::BadFormat;
            }
            if (!in.Match(format[i + 1])) {
                return ParseError::BadDateTime;
            }
            count = 2;
            break;
        case '.':
            if (!in.Match('.')) {
                // "ss.FFF" reads a whole second written without its point.
                if (i + 1 < format.size() && format[i + 1] == 'F') {
                    count = 1 + RepeatCount(format, i + 1);
                    break;
                }
                return ParseError::BadDateTime;
            }
            break;
        case ' ':
            if (innerWhite) {
                in.SkipSpaces();
            } else if (!in.Match(' ')) {
                return ParseError::BadDateTime;
            }
            break;
        default:
            if (format.substr(i, 3) == "GMT") {
                // An unquoted "GMT" names the zone as well as matching the letters.
                if (!in.MatchWord("GMT") || !SetZone(fields, TimeSpan::Zero, true)) {
                    return ParseError::BadDateTime;
                }
                count = 3;
            } else if (!in.Match(ch)) {
                return ParseError::BadDateTime;
            }
            break;
        }
        i += count;
    }
    return ParseError::None;
}

int ToFourDigitYear(int year) {
    if (year >= 100) {
        return year;
    }
    const int y = kTwoDigitYearMax % 100;
    return (kTwoDigitYearMax / 100 - (year > y ? 1 : 0)) * 100 + year;
}

// Turns read fields into a value: fills in the date and time defaults, checks the parts and applies the zone.
ParseError BuildDateTime(ParsedFields fields, DateTimeStyles styles, DateTime& result) {
    if (fields.twoDigitYear && fields.year >= 0) {
        fields.year = ToFourDigitYear(fields.year);
    }
    if (fields.year == -1 || fields.month == -1 || fields.day == -1) {
        if (fields.month == -1 && fields.day == -1) {
            if (fields.year == -1) {
                if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
                    fields.year = fields.month = fields.day = 1;
                } else {
                    const DateTime today = fields.zoneUsed ? Clock::UtcNow() : Clock::Now();
                    fields.year = today.Year();
                    fields.month = today.Month();
                    fields.day = today.Day();
                }
            } else {
                fields.month = fields.day = 1;
            }
        } else {
            if (fields.year == -1) {
                fields.year = Clock::Now().Year();
            }
            if (fields.month == -1) {
                fields.month = 1;
            }
            if (fields.day == -1) {
                fields.day = 1;
            }
        }
    }
    if (fields.hour == -1) {
        fields.hour = 0;
    }
    if (fields.minute == -1) {
        fields.minute = 0;
    }
    if (fields.second == -1) {
        fields.second = 0;
    }
    if (fields.hour12) {
        if (fields.hour > 12) {
            return ParseError::BadDateTime;
        }
        if (fields.timeMark == TimeMark::PM) {
            fields.hour = fields.hour == 12 ? 12 : fields.hour + 12;
        } else if (fields.hour == 12) {
            fields.hour = 0;
        }
    } else if ((fields.timeMark == TimeMark::AM && fields.hour >= 12) ||
               (fields.timeMark == TimeMark::PM && fields.hour < 12)) {
        return ParseError::BadDateTime;
    }

    int64_t dateTicks = 0;
    int64_t timeTicks = 0;
    if (!TryDateToTicks(fields.year, fields.month, fields.day, dateTicks) ||
        !TryTimeToTicks(fields.hour, fields.minute, fields.second, timeTicks)) {
        return ParseError::BadDateTime;
    }
    int64_t ticks = dateTicks + timeTicks;
    if (fields.fraction > 0) {
        ticks += static_cast<int64_t>(std::nearbyint(fields.fraction * TimeSpan::TicksPerSecond));
    }
    if (ticks > DateTime::MaxTicks) {
        return ParseError::BadDateTime;
    }
    if (fields.dayOfWeek >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != fields.dayOfWeek) {
        return ParseError::BadDayOfWeek;
    }

    if (!fields.zoneUsed) {
        if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
            if (!HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
                result = DateTime(ticks, DateTimeKind::Local);
                return ParseError::None;
            }
            fields.zoneUsed = true;
            fields.zoneOffset = TimeZone::LocalOffset();
        } else if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
            if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
                result = DateTime(ticks, DateTimeKind::Utc);
                return ParseError::None;
            }
            fields.zoneUsed = true;
            fields.zoneOffset = TimeSpan::Zero;
        } else {
            result = DateTime(ticks, DateTimeKind::Unspecified);
            return ParseError::None;
        }
    }
    if (fields.zoneOffset > TimeZone::MaxOffset || fields.zoneOffset < -TimeZone::MaxOffset) {
        return ParseError::BadDateTime;
    }
    if (HasStyle(styles, DateTimeStyles::RoundtripKind) && fields.zoneUtc) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return ParseError::None;
    }
    int64_t utcTicks = ticks - fields.zoneOffset.Ticks();
    if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
        if (utcTicks < 0 && ticks < TimeSpan::TicksPerDay) {
            utcTicks += TimeSpan::TicksPerDay;
        }
        if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
            return ParseError::BadDateTime;
        }
        result = DateTime(utcTicks, DateTimeKind::Utc);
        return ParseError::None;
    }
    int64_t localTicks = utcTicks + TimeZone::LocalOffset().Ticks();
    if (localTicks < 0 && ticks < TimeSpan::TicksPerDay) {
        localTicks += TimeSpan::TicksPerDay;
    }
    if (localTicks < DateTime::MinTicks || localTicks > DateTime::MaxTicks) {
        return ParseError::BadDateTime;
    }
    result = DateTime(localTicks, DateTimeKind::Local);
    return ParseError::None;
}

bool IsTrailingAllowed(Cursor& in, DateTimeStyles styles) {
    if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) {
        in.SkipSpaces();
    }
    return in.AtEnd();
}

ParseError TryParseExactImpl(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result) {
    if (format.empty()) {
        return ParseError::BadFormat;
    }
    ParsedFields fields;
    if (format.size() == 1) {
        // "U" reads the full pattern as a UTC reading.
        if (format[0] == 'U') {
            SetZone(fields, TimeSpan::Zero, true);
        }
        format = ExpandStandardFormat(format[0]);
        if (format.empty()) {
            return ParseError::BadFormat;
        }
    }
    Cursor in{text};
    if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) {
        in.SkipSpaces();
    }
    if (const ParseError error = ParseByFormat(in, format, styles, fields); error != ParseError::None) {
        return error;
    }
    if (!IsTrailingAllowed(in, styles)) {
        return ParseError::BadDateTime;
    }
    return BuildDateTime(fields, styles, result);
}

// Date part of the free-form reader: "yyyy-MM-dd", "yyyy/MM/dd", "yyyy.MM.dd", "MM/dd/yyyy", "M-d-yy" and
// "dd MMM yyyy". Leaves the cursor unchanged when no date is there.
bool ReadFreeDate(Cursor& in, ParsedFields& fields) {
    Cursor probe = in;
    const size_t start = probe.pos;
    int first = 0;
    if (!probe.Digits(1, 9, first)) {
        return false;
    }
    const size_t firstLength = probe.pos - start;
    const char separator = probe.Peek();
    if (separator == '-' || separator == '/' || separator == '.') {
        ++probe.pos;
        int second = 0;
        int third = 0;
        if (!probe.Digits(1, 2, second) || !probe.Match(separator)) {
            return false;
        }
        const size_t thirdStart = probe.pos;
        if (firstLength >= 3) {
            if (!probe.Digits(1, 2, third)) {
                return false;
            }
            fields.year = first;
            fields.month = second;
            fields.day = third;
        } else {
            if (!probe.Digits(1, 4, third)) {
                return false;
            }
            fields.month = first;
            fields.day = second;
            fields.year = third;
            fields.twoDigitYear = probe.pos - thirdStart <= 2;
        }
        // A following digit means the text is not one of the known forms.
        if (IsDigit(probe.Peek())) {
            return false;
        }
        in = probe;
        return true;
    }
    if (firstLength <= 2 && IsSpace(separator)) {
        probe.SkipSpaces();
        const int month = MatchName(probe, kMonthNames, 12);
        const int month3 = month >= 0 ? month : MatchName(probe, kAbbreviatedMonthNames, 12);
        if (month3 < 0) {
            return false;
        }
        probe.SkipSpaces();
        int year = 0;
        const size_t yearStart = probe.pos;
        if (!probe.Digits(2, 4, year) || IsDigit(probe.Peek())) {
            return false;
        }
        fields.day = first;
        fields.month = month3 + 1;
        fields.year = year;
        fields.twoDigitYear = probe.pos - yearStart <= 2;
        in = probe;
        return true;
    }
    return false;
}

// Time part: "H:mm", "H:mm:ss", "H:mm:ss.fffffff" (any number of fraction digits), then AM/PM.
bool ReadFreeTime(Cursor& in, ParsedFields& fields) {
    Cursor probe = in;
    int hour = 0;
    int minute = 0;
    if (!probe.Digits(1, 2, hour) || !probe.Match(':') || !probe.Digits(1, 2, minute)) {
        return false;
    }
    fields.hour = hour;
    fields.minute = minute;
    fields.second = 0;
    if (probe.Match(':')) {
        int second = 0;
        if (!probe.Digits(1, 2, second)) {
            return false;
        }
        fields.second = second;
        if (probe.Peek() == '.' || probe.Peek() == ',') {
            ++probe.pos;
            double fraction = 0;
            double scale = 0.1;
            int digits = 0;
            while (IsDigit(probe.Peek())) {
                fraction += (probe.Peek() - '0') * scale;
                scale /= 10;
                ++probe.pos;
                ++digits;
            }
            if (digits == 0) {
                return false;
            }
            fields.fraction = fraction;
        }
    }
    if (IsDigit(probe.Peek())) {
        return false;
    }
    Cursor mark = probe;
    mark.SkipSpaces();
    if (mark.MatchWord(kAMDesignator)) {
        fields.hour12 = true;
        fields.timeMark = TimeMark::AM;
        probe = mark;
    } else if (mark.MatchWord(kPMDesignator)) {
        fields.hour12 = true;
        fields.timeMark = TimeMark::PM;
        probe = mark;
    }
    in = probe;
    return true;
}

// Zone part: "Z", "GMT", "UTC", "+hh", "+hhmm", "+hh:mm" (or '-').
bool ReadFreeZone(Cursor& in, ParsedFields& fields) {
    if (in.MatchWord("GMT") || in.MatchWord("UTC") || in.MatchWord("Z")) {
        fields.zoneUsed = true;
        fields.zoneUtc = true;
        fields.zoneOffset = TimeSpan::Zero;
        return true;
    }
    if (in.Peek() != '+' && in.Peek() != '-') {
        return false;
    }
    Cursor probe = in;
    const bool negative = probe.Peek() == '-';
    ++probe.pos;
    int hours = 0;
    int minutes = 0;
    if (!probe.Digits(1, 2, hours)) {
        return false;
    }
    if (probe.Match(':')) {
        if (!probe.Digits(2, 2, minutes)) {
            return false;
        }
    } else {
        probe.Digits(2, 2, minutes);
    }
    if (minutes >= 60) {
        return false;
    }
    const int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    fields.zoneUsed = true;
    fields.zoneOffset = TimeSpan(negative ? -ticks : ticks);
    in = probe;
    return true;
}

ParseError TryParseImpl(std::string_view text, DateTimeStyles styles, DateTime& result) {
    Cursor in{text};
    in.SkipSpaces();
    ParsedFields fields;

    // Leading day name, as in "Tue, 15 Nov 1994 08:12:31 GMT".
    {
        Cursor probe = in;
        int day = MatchName(probe, kDayNames, 7);
        if (day < 0) {
            day = MatchName(probe, kAbbreviatedDayNames, 7);
        }
        if (day >= 0) {
            probe.Match(',');
            probe.SkipSpaces();
            fields.dayOfWeek = day;
            in = probe;
        }
    }

    const bool hasDate = ReadFreeDate(in, fields);
    bool hasTime = false;
    if (hasDate) {
        if (in.Match('T') || in.Match('t')) {
            hasTime = ReadFreeTime(in, fields);
            if (!hasTime) {
                return ParseError::BadDateTime;
            }
        } else {
            Cursor probe = in;
            probe.SkipSpaces();
            if (probe.pos != in.pos && ReadFreeTime(probe, fields)) {
                hasTime = true;
                in = probe;
            }
        }
    } else {
        hasTime = ReadFreeTime(in, fields);
    }
    if (!hasDate && !hasTime) {
        return ParseError::BadDateTime;
    }
    if (hasTime) {
        Cursor probe = in;
        probe.SkipSpaces();
        if (ReadFreeZone(probe, fields)) {
            in = probe;
        }
    }
    in.SkipSpaces();
    if (!in.AtEnd()) {
        return ParseError::BadDateTime;
    }
    return BuildDateTime(fields, styles, result);
}

[[noreturn]] void ThrowParseError(ParseError error) {
    switch (error) {
    case ParseError::BadDayOfWeek:
        throw FormatException(kBadDayOfWeek);
    case ParseError::BadFormat:
        throw FormatException("Format specifier was invalid.");
    default:
        throw FormatException(kBadDateTime);
    }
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
    if (m_ticks - MinTicks < ticks || m_ticks - MaxTicks > ticks) {
        throw ArgumentOutOfRangeException(kUnrepresentable);
    }
    return DateTime(m_ticks - ticks, m_kind, 0);
}

TimeSpan DateTime::Subtract(DateTime value) const {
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

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    }
    const Ymd date = SplitDate(m_ticks);
    int year = date.year;
    int month = 0;
    const int i = date.month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(kUnrepresentable);
    }
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind, 0);
}

DateTime DateTime::AddYears(int years) const {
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
    return ClampToKind(m_ticks - TimeZone::LocalOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    return ClampToKind(m_ticks + TimeZone::LocalOffset().Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return FormatDateTime(*this, "G");
}

std::string DateTime::ToString(std::string_view format) const {
    return FormatDateTime(*this, format);
}

std::string DateTime::ToString(std::string_view format, const Culture&) const {
    return FormatDateTime(*this, format);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    return ParseExact(text, format, Culture::Invariant(), DateTimeStyles::None);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture&, DateTimeStyles styles) {
    DateTime result;
    if (const ParseError error = TryParseExactImpl(text, format, styles, result); error != ParseError::None) {
        ThrowParseError(error);
    }
    return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    return TryParseExact(text, format, Culture::Invariant(), DateTimeStyles::None, result);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, const Culture&, DateTimeStyles styles,
                             DateTime& result) {
    DateTime value;
    if (TryParseExactImpl(text, format, styles, value) != ParseError::None) {
        result = DateTime();
        return false;
    }
    result = value;
    return true;
}

DateTime DateTime::Parse(std::string_view text) {
    return Parse(text, Culture::Invariant(), DateTimeStyles::None);
}

DateTime DateTime::Parse(std::string_view text, const Culture&, DateTimeStyles styles) {
    DateTime result;
    if (const ParseError error = TryParseImpl(text, styles, result); error != ParseError::None) {
        ThrowParseError(error);
    }
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    return TryParse(text, Culture::Invariant(), DateTimeStyles::None, result);
}

bool DateTime::TryParse(std::string_view text, const Culture&, DateTimeStyles styles, DateTime& result) {
    DateTime value;
    if (TryParseImpl(text, styles, value) != ParseError::None) {
        result = DateTime();
        return false;
    }
    result = value;
    return true;
}

const char* ToString(DayOfWeek day) {
    return kDayNames[static_cast<int>(day)];
}

const char* ToString(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Utc:
        return "Utc";
    case DateTimeKind::Local:
        return "Local";
    default:
        return "Unspecified";
    }
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    return out << value.ToString("o") << " (" << ToString(value.Kind()) << ")";
}

} // namespace engine
