/*
 * Reads text into a DateTime, either along a given pattern (ParseExact) or by trying the common
 * free forms (Parse). Both paths move a Cursor over the text and collect raw numbers in
 * ParsedFields; BuildDateTime then fills in defaults, checks the parts and hands the ticks to
 * ApplyZone, which picks the final kind. Failures travel as ParseError values, and only the
 * throwing entry points turn them into FormatException, while the Try methods return false.
 */
#include "engine/base/DateTime.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/AsciiText.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTimeText.h"
#include "engine/base/Exception.h"
#include "engine/base/PatternText.h"
#include "engine/base/TimeZone.h"

namespace engine {

namespace {

using namespace datetime_detail;
using pattern_detail::PatternToken;

// Two-digit years up to this one's last two digits belong to its century, the others to the century before.
constexpr int kTwoDigitYearMax = 2029;

constexpr const char* kBadDateTime = "String was not recognized as a valid DateTime.";
constexpr const char* kBadDayOfWeek =
    "String was not recognized as a valid DateTime because the day of week was incorrect.";

// BadFormat blames the pattern, the other two errors blame the text; ThrowParseError picks the
// message by this value.
enum class ParseError { None, BadDateTime, BadDayOfWeek, BadFormat };

enum class TimeMark { NotSet, AM, PM };

// Fields read from a text, -1 where absent, and the zone it named.
struct ParsedFields {
    // Digits never yields a negative number, so -1 cannot be mistaken for a value that was read.
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1;
    // Part of a second, from 0 up to 1.
    double fraction = -1;
    // Set when the year was given with at most two digits; DefaultDate then adds the century.
    bool twoDigitYear = false;
    // The hour is on the 12-hour clock, so ResolveHour limits it to 12 and shifts it by the AM/PM
    // mark.
    bool hour12 = false;
    TimeMark timeMark = TimeMark::NotSet;
    // zoneOffset counts only while this is true; a zero offset alone does not mean UTC.
    bool zoneUsed = false;
    // The zone was named as UTC ("Z", "GMT") and not as a number. RoundtripKind looks at this
    // flag, so "+00:00" does not trigger it.
    bool zoneUtc = false;
    TimeSpan zoneOffset;
};

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Cheap to copy: readers that may fail work on a copy and assign it back once the whole part has
// matched, which leaves the caller's position untouched on failure.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Match(char ch) {
        // Peek gives '\0' at the end, so the end check keeps a search for '\0' from stepping past
        // the text.
        if (Peek() == ch && !AtEnd()) {
            ++pos;
            return true;
        }
        return false;
    }
    // Case-insensitive match of an ASCII word.
    bool MatchWord(std::string_view word) {
        // substr throws when pos is beyond the size, so code that moves pos by hand must first
        // have seen a character there. Only a prefix is compared: "Mon" also matches the start of
        // "Monday".
        if (!StartsWithIgnoreCaseAscii(text.substr(pos), word)) {
            return false;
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
        // Nine digits, at most 999999999, always fit an int.
        if (maxDigits > 9) {
            return false;
        }
        size_t start = pos;
        int64_t result = 0;
        // Stops at maxDigits and leaves further digits to the next token, which is how "yyyyMMdd"
        // splits "20240501" into 2024, 05 and 01.
        while (!AtEnd() && IsAsciiDigit(text[pos]) && static_cast<int>(pos - start) < maxDigits) {
            result = result * 10 + (text[pos] - '0');
            ++pos;
        }
        // On failure the position goes back and `value` keeps what it held; ReadFreeZone relies on
        // both for its optional minutes.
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

// A field that occurs twice in a pattern must read the same number both times: 05 and 05 pass, 05
// and 06 fail.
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
        // A name no longer than the best one so far is skipped, so of two equally long matches the
        // first wins.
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

// One letter reads "+8" or "+08", two need exactly two digits, and three or more also need
// minutes. The size of the hours is not checked here; ApplyZone compares the whole offset with
// TimeZone::MaxOffset.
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
        // Exactly two minute digits: "+800" fails, because the hours take "80" and only one digit
        // is left.
        if (!in.Digits(2, 2, minutes)) {
            return false;
        }
    }
    if (minutes >= 60) {
        return false;
    }
    const int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    // The sign covers hours and minutes together, so "-05:30" is minus five and a half hours.
    offset = TimeSpan(negative ? -ticks : ticks);
    return true;
}

// A second zone must have the same offset as the first: "Z" with "+00:00" agrees, "Z" with
// "+01:00" fails. Once either names UTC, zoneUtc stays set.
bool SetZone(ParsedFields& fields, TimeSpan offset, bool utc) {
    if (fields.zoneUsed && fields.zoneOffset != offset) {
        return false;
    }
    fields.zoneUsed = true;
    fields.zoneOffset = offset;
    fields.zoneUtc = fields.zoneUtc || utc;
    return true;
}

// Reads a month or day: one or two digits for "M"/"d", digits of exactly that count for "MM"/"dd", else a name.
int ReadNumberOrName(Cursor& in, int count, const char* const* abbreviated, const char* const* full, int names) {
    // Gives -1 when nothing fits. Numbers come back as written, names as an index from 0, so the
    // caller has to tell them apart by `count`.
    int value = 0;
    if (count <= 2) {
        return ParseDigits(in, count, value) ? value : -1;
    }
    return MatchName(in, count == 3 ? abbreviated : full, names);
}

ParseError ReadFraction(Cursor& in, const PatternToken& token, ParsedFields& fields) {
    const int count = token.count;
    if (count > 7) {
        return ParseError::BadFormat;
    }
    int digits = 0;
    int64_t number = 0;
    // 'F' may stop early, even before the first digit; 'f' must then have read exactly `count`
    // digits.
    while (digits < count && IsAsciiDigit(in.Peek())) {
        number = number * 10 + (in.Peek() - '0');
        ++in.pos;
        ++digits;
    }
    if (token.letter == 'f' && digits != count) {
        return ParseError::BadDateTime;
    }
    if (digits > 0) {
        // Scaled by the digits actually read: "12" under "FFF" is 12 / 100 = 0.12. Equal fractions
        // divide to the same double, so a repeated field reading "5" and then "50" still agrees.
        const double fraction = static_cast<double>(number) / static_cast<double>(pattern_detail::kPow10[digits]);
        if (fields.fraction >= 0 && fields.fraction != fraction) {
            return ParseError::BadDateTime;
        }
        fields.fraction = fraction;
    }
    return ParseError::None;
}

bool ReadTimeMark(Cursor& in, int count, ParsedFields& fields) {
    // A single 't' compares just the first letter; the "M" of a written "AM" is then left over for
    // the next token.
    const std::string_view am = count == 1 ? std::string_view(kAMDesignator, 1) : kAMDesignator;
    const std::string_view pm = count == 1 ? std::string_view(kPMDesignator, 1) : kPMDesignator;
    TimeMark mark = TimeMark::NotSet;
    if (in.MatchWord(am)) {
        mark = TimeMark::AM;
    } else if (in.MatchWord(pm)) {
        mark = TimeMark::PM;
    }
    // Fails without a designator, and also when an earlier one said the opposite.
    if (mark == TimeMark::NotSet || (fields.timeMark != TimeMark::NotSet && fields.timeMark != mark)) {
        return false;
    }
    fields.timeMark = mark;
    return true;
}

bool ReadLiteral(Cursor& in, const PatternToken& token, bool innerWhite) {
    // An escaped character stands for itself, so an escaped blank needs a real blank even with
    // AllowInnerWhite.
    if (token.escaped) {
        return in.Match(token.text[0]);
    }
    for (const char c : token.text) {
        // With AllowInnerWhite a blank in the literal matches a run of white space of whatever
        // length, including none.
        if (c == ' ' && innerWhite) {
            in.SkipSpaces();
        } else if (!in.Match(c)) {
            return false;
        }
    }
    return true;
}

// Reads one field token into `fields`. `next` is the token after it, if any; `skipNext` is set when this token
// also accounts for it.
ParseError ReadField(Cursor& in, const PatternToken& token, const PatternToken* next, bool innerWhite,
                     ParsedFields& fields, bool& skipNext) {
    const int count = token.count;
    int value = 0;
    switch (token.letter) {
    case 'y':
        // The year is stored as read and gets its century only in DefaultDate, so a pattern
        // holding both "yy" and "yyyy" sees 24 and 2024 as a conflict.
        if (!ParseDigits(in, count, value) || !SetField(fields.year, value)) {
            return ParseError::BadDateTime;
        }
        fields.twoDigitYear = fields.twoDigitYear || count <= 2;
        return ParseError::None;
    case 'M':
        value = ReadNumberOrName(in, count, kAbbreviatedMonthNames, kMonthNames, 12);
        if (value < 0) {
            return ParseError::BadDateTime;
        }
        // Names count from 0, month numbers from 1.
        return SetField(fields.month, count > 2 ? value + 1 : value) ? ParseError::None : ParseError::BadDateTime;
    case 'd':
        value = ReadNumberOrName(in, count, kAbbreviatedDayNames, kDayNames, 7);
        // Three or more letters read a day name, which does not set the date; BuildDateTime
        // compares it with the finished date.
        if (value < 0 || !SetField(count <= 2 ? fields.day : fields.dayOfWeek, value)) {
            return ParseError::BadDateTime;
        }
        return ParseError::None;
    case 'g':
        // The era is matched but not stored, since the calendar starts at year 1.
        return in.MatchWord("A.D.") || in.MatchWord("AD") ? ParseError::None : ParseError::BadDateTime;
    case 'h':
    case 'H':
    case 'm':
    case 's': {
        // Longer runs such as "HHH" read two digits, matching the cap in formatting.
        if (!ParseDigits(in, count < 2 ? 1 : 2, value)) {
            return ParseError::BadDateTime;
        }
        const char ch = token.letter;
        fields.hour12 = fields.hour12 || ch == 'h';
        // 'h' and 'H' share one field, so a pattern with both needs the same number twice.
        int& field = ch == 'm' ? fields.minute : (ch == 's' ? fields.second : fields.hour);
        return SetField(field, value) ? ParseError::None : ParseError::BadDateTime;
    }
    case 'f':
    case 'F':
        return ReadFraction(in, token, fields);
    case 't':
        return ReadTimeMark(in, count, fields) ? ParseError::None : ParseError::BadDateTime;
    case 'z': {
        TimeSpan offset;
        return ParseOffset(in, count, offset) && SetZone(fields, offset, false) ? ParseError::None
                                                                                : ParseError::BadDateTime;
    }
    case 'Z':
        return (in.MatchWord("Z") || in.MatchWord("GMT")) && SetZone(fields, TimeSpan::Zero, true)
                   ? ParseError::None
                   : ParseError::BadDateTime;
    case 'K':
        // Case-sensitive, unlike the 'Z' specifier, which goes through MatchWord.
        if (in.Match('Z')) {
            return SetZone(fields, TimeSpan::Zero, true) ? ParseError::None : ParseError::BadDateTime;
        }
        if (in.Peek() == '+' || in.Peek() == '-') {
            TimeSpan offset;
            if (!ParseOffset(in, 3, offset) || !SetZone(fields, offset, false)) {
                return ParseError::BadDateTime;
            }
        }
        // No zone at all is accepted too, because 'K' writes nothing for an Unspecified value.
        return ParseError::None;
    case '.':
        if (in.Match('.')) {
            return ParseError::None;
        }
        // "ss.FFF" reads a whole second written without its point.
        if (next && next->kind == PatternToken::Kind::Field && next->letter == 'F' && !token.alone && !next->alone) {
            skipNext = true;
            return ParseError::None;
        }
        return ParseError::BadDateTime;
    case ' ':
        if (innerWhite) {
            in.SkipSpaces();
            return ParseError::None;
        }
        return in.Match(' ') ? ParseError::None : ParseError::BadDateTime;
    default:
        return in.Match(token.letter) ? ParseError::None : ParseError::BadDateTime;
    }
}

// Reads `in` as the tokens of a custom pattern lay it out.
ParseError ReadByPattern(Cursor& in, const std::vector<PatternToken>& tokens, DateTimeStyles styles,
                         ParsedFields& fields) {
    const bool innerWhite = HasStyle(styles, DateTimeStyles::AllowInnerWhite);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (innerWhite) {
            in.SkipSpaces();
        }
        const PatternToken& token = tokens[i];
        bool skipNext = false;
        ParseError error = ParseError::None;
        switch (token.kind) {
        // Reported only when reading gets this far; a text that already failed on an earlier token
        // gives that token's error instead.
        case PatternToken::Kind::Invalid:
            return ParseError::BadFormat;
        case PatternToken::Kind::Literal:
            error = ReadLiteral(in, token, innerWhite) ? ParseError::None : ParseError::BadDateTime;
            break;
        case PatternToken::Kind::GmtWord:
            // An unquoted "GMT" names the zone as well as matching the letters.
            error = in.MatchWord("GMT") && SetZone(fields, TimeSpan::Zero, true) ? ParseError::None
                                                                                 : ParseError::BadDateTime;
            break;
        case PatternToken::Kind::Field:
            error =
                ReadField(in, token, i + 1 < tokens.size() ? &tokens[i + 1] : nullptr, innerWhite, fields, skipNext);
            break;
        }
        if (error != ParseError::None) {
            return error;
        }
        // Steps over the 'F' token that belonged to the missing point.
        if (skipNext) {
            ++i;
        }
    }
    // Text may still be left here; TryParseExactImpl checks for that afterwards.
    return ParseError::None;
}

int ToFourDigitYear(int year) {
    if (year >= 100) {
        return year;
    }
    // With the limit 2029, 24 becomes 2024 and 29 becomes 2029, while 30 is above 29 and becomes
    // 1930.
    const int y = kTwoDigitYearMax % 100;
    return (kTwoDigitYearMax / 100 - (year > y ? 1 : 0)) * 100 + year;
}

// Fills in the date parts a text left out: today's date without any, the first month or day otherwise.
void DefaultDate(ParsedFields& fields, DateTimeStyles styles) {
    // Depends on the flag and not on the number, so "0024" read by "yyyy" stays year 24.
    if (fields.twoDigitYear && fields.year >= 0) {
        fields.year = ToFourDigitYear(fields.year);
    }
    if (fields.year != -1 && fields.month != -1 && fields.day != -1) {
        return;
    }
    if (fields.month == -1 && fields.day == -1) {
        if (fields.year != -1) {
            fields.month = fields.day = 1;
        } else if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
            fields.year = fields.month = fields.day = 1;
        } else {
            // A text with a zone takes the current day from the UTC clock, one without from the
            // device clock.
            const DateTime today = fields.zoneUsed ? Clock::UtcNow() : Clock::Now();
            fields.year = today.Year();
            fields.month = today.Month();
            fields.day = today.Day();
        }
        return;
    }
    // A month or day without a year falls in the current year: "15" read by "dd" is January 15 of
    // this year.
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

// Fills in a missing time of day with 0 and applies AM/PM; false when they disagree with the hour.
bool ResolveHour(ParsedFields& fields) {
    // Must run before the AM/PM step, which would otherwise calculate with -1.
    for (int* part : {&fields.hour, &fields.minute, &fields.second}) {
        if (*part == -1) {
            *part = 0;
        }
    }
    if (fields.hour12) {
        if (fields.hour > 12) {
            return false;
        }
        // 12 PM stays 12 and 1 PM becomes 13. 12 AM becomes 0, and so does a 12 from 'h' without a
        // designator.
        if (fields.timeMark == TimeMark::PM) {
            fields.hour = fields.hour == 12 ? 12 : fields.hour + 12;
        } else if (fields.hour == 12) {
            fields.hour = 0;
        }
        return true;
    }
    // A 24-hour reading is not shifted; the mark only has to agree with it: 14 with PM passes, 14
    // with AM fails.
    return !((fields.timeMark == TimeMark::AM && fields.hour >= 12) ||
             (fields.timeMark == TimeMark::PM && fields.hour < 12));
}

// Turns the ticks of a text's own reading into the value the styles ask for: unzoned, UTC or local.
ParseError ApplyZone(ParsedFields fields, int64_t ticks, DateTimeStyles styles, DateTime& result) {
    // The Assume styles matter only for a text without a zone, and AssumeLocal is tested first, so
    // it wins when both are set.
    if (!fields.zoneUsed) {
        if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
            // The ticks are already local time, so setting the kind is enough. With
            // AdjustToUniversal the device offset is entered as if the text had named it, and the
            // conversion below does the rest.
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
            // Read as UTC but wanted as local: offset zero sends the ticks through the conversion
            // below.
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
    // Comes before the conversion, so a "Z" text keeps its own ticks; without this style or
    // AdjustToUniversal it ends up as Local.
    if (HasStyle(styles, DateTimeStyles::RoundtripKind) && fields.zoneUtc) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return ParseError::None;
    }
    // The offset is local minus UTC, so it is subtracted: 12:00 at +08:00 is 04:00 UTC, and on a
    // device at +02:00 the result is 06:00 Local.
    const int64_t utcTicks = ticks - fields.zoneOffset.Ticks();
    const bool universal = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    int64_t resultTicks = universal ? utcTicks : utcTicks + TimeZone::LocalOffset().Ticks();
    // A time of day alone on the first day keeps its day rather than falling before the calendar.
    if (resultTicks < 0 && ticks < TimeSpan::TicksPerDay) {
        // 00:30 at +08:00 on 0001-01-01 would be minus 7:30 in UTC; adding a day gives 16:30 on
        // that same first day.
        resultTicks += TimeSpan::TicksPerDay;
    }
    // Tested here because the DateTime constructor throws on such ticks, while the Try methods
    // have to return false.
    if (resultTicks < DateTime::MinTicks || resultTicks > DateTime::MaxTicks) {
        return ParseError::BadDateTime;
    }
    result = DateTime(resultTicks, universal ? DateTimeKind::Utc : DateTimeKind::Local);
    return ParseError::None;
}

// Turns read fields into a value: fills in the date and time defaults, checks the parts and applies the zone.
ParseError BuildDateTime(ParsedFields fields, DateTimeStyles styles, DateTime& result) {
    // Both default steps come first, since the checks below need real numbers in place of -1.
    DefaultDate(fields, styles);
    if (!ResolveHour(fields)) {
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
        // Rounded, because a double can lie just under the intended tick and truncation would lose
        // one. A free-form fraction like .99999999 rounds up to a full second, which is why the
        // upper limit is tested after this addition.
        ticks += static_cast<int64_t>(std::nearbyint(fields.fraction * TimeSpan::TicksPerSecond));
    }
    if (ticks > DateTime::MaxTicks) {
        return ParseError::BadDateTime;
    }
    // Compared with the date as the text states it, before ApplyZone may move it to a neighbouring
    // day. A day name without a date is checked against the default date.
    if (fields.dayOfWeek >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != fields.dayOfWeek) {
        return ParseError::BadDayOfWeek;
    }
    return ApplyZone(fields, ticks, styles, result);
}

bool IsTrailingAllowed(Cursor& in, DateTimeStyles styles) {
    // Without the style, trailing blanks count as leftover text and the parse fails.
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
            // Set before reading, so the result is converted like a text ending in "Z": Local by
            // default, Utc with AdjustToUniversal or RoundtripKind.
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
    const std::vector<PatternToken> tokens = pattern_detail::ScanPattern(format, true);
    if (const ParseError error = ReadByPattern(in, tokens, styles, fields); error != ParseError::None) {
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
    // Works on a copy that is assigned back only when the whole date has matched.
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
        // Both separators must be the same character, so "2024-05/01" is no date.
        if (!probe.Digits(1, 2, second) || !probe.Match(separator)) {
            return false;
        }
        const size_t thirdStart = probe.pos;
        // The length of the first number decides the order. Three or more digits mean the year
        // comes first; otherwise it is the month: "05/01/2024" is May 1, and "01.05.2024" is
        // January 5.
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
            // Goes by the digits written, not the value, so a three- or four-digit year is taken
            // literally.
            fields.twoDigitYear = probe.pos - thirdStart <= 2;
        }
        // A following digit means the text is not one of the known forms.
        if (IsAsciiDigit(probe.Peek())) {
            return false;
        }
        in = probe;
        return true;
    }
    if (firstLength <= 2 && IsSpace(separator)) {
        probe.SkipSpaces();
        // Full names go first, because the abbreviation "Mar" would also match "March" and leave
        // "ch" in front of the year.
        const int month = MatchName(probe, kMonthNames, 12);
        const int month3 = month >= 0 ? month : MatchName(probe, kAbbreviatedMonthNames, 12);
        if (month3 < 0) {
            return false;
        }
        probe.SkipSpaces();
        int year = 0;
        const size_t yearStart = probe.pos;
        if (!probe.Digits(2, 4, year) || IsAsciiDigit(probe.Peek())) {
            return false;
        }
        fields.day = first;
        fields.month = month3 + 1;
        fields.year = year;
        fields.twoDigitYear = probe.pos - yearStart <= 2;
        in = probe;
        return true;
    }
    // A time such as "12:30" ends up here on its colon, and the caller then tries it as a time of
    // day.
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
    // Seconds may be left out, but a colon after the minutes makes them mandatory.
    fields.second = 0;
    if (probe.Match(':')) {
        int second = 0;
        if (!probe.Digits(1, 2, second)) {
            return false;
        }
        fields.second = second;
        // A comma is accepted as the decimal mark as well.
        if (probe.Peek() == '.' || probe.Peek() == ',') {
            ++probe.pos;
            double fraction = 0;
            double scale = 0.1;
            int digits = 0;
            while (IsAsciiDigit(probe.Peek())) {
                // Each digit is weighted by its place: "25" gives 2 * 0.1 + 5 * 0.01 = 0.25.
                // Digits past the seventh only affect the rounding to ticks in BuildDateTime.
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
    if (IsAsciiDigit(probe.Peek())) {
        return false;
    }
    // A separate copy, so blanks are consumed only when a designator follows them.
    Cursor mark = probe;
    mark.SkipSpaces();
    if (mark.MatchWord(kAMDesignator)) {
        // Marks the hour as 12-hour time, so "14:00 PM" is rejected by ResolveHour.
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
        // After a colon the minutes are required.
        if (!probe.Digits(2, 2, minutes)) {
            return false;
        }
    } else {
        // The result is ignored on purpose: when two digits do not follow, as in "+08", Digits
        // changes nothing and the minutes stay 0.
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
    // Leading and trailing white space is accepted here whatever the styles say; they are
    // consulted only from BuildDateTime on.
    in.SkipSpaces();
    ParsedFields fields;

    // Leading day name, as in "Tue, 15 Nov 1994 08:12:31 GMT".
    {
        Cursor probe = in;
        // Full names before abbreviations, or "Tue" would match "Tuesday" and leave "sday" behind.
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
        // After a 'T' a time is mandatory; after blanks it is optional.
        if (in.Match('T') || in.Match('t')) {
            hasTime = ReadFreeTime(in, fields);
            if (!hasTime) {
                return ParseError::BadDateTime;
            }
        } else {
            Cursor probe = in;
            probe.SkipSpaces();
            // At least one blank must separate date and time. If ReadFreeTime fails after storing
            // some parts, `in` has not moved, so the end check below rejects the text and those
            // parts are never used.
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
    // A zone is looked for only after a time, so a bare date followed by "Z" fails at the end
    // check.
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
    // Callers pass only real failures, so this covers BadDateTime.
    default:
        throw FormatException(kBadDateTime);
    }
}
} // namespace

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
    // Parsed into a local first: `result` is written once, with the finished value or, on failure,
    // with 0001-01-01 Unspecified.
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
    // As in TryParseExact, the caller's variable never sees a half-finished value and is reset on
    // failure.
    DateTime value;
    if (TryParseImpl(text, styles, value) != ParseError::None) {
        result = DateTime();
        return false;
    }
    result = value;
    return true;
}

} // namespace engine
