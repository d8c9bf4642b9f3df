/*
 * Calendar arithmetic, local-time conversion and ISO 8601 text for a moment stored as
 * 100-nanosecond ticks since 0001-01-01 together with a kind. Constructors turn fields into ticks
 * through DateToTicks and TimeToTicks, and the date getters go back through ToCivil.
 * LocalUtcOffset asks the platform for the offset at a UTC instant, and ReadLocal inverts it to
 * find the instants behind a local reading. ToLocalTime and ToUniversalTime build on both, and
 * Format and TryParse build on those, so local results depend on the process's time zone.
 */
#include "engine/math/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace landrix {

namespace {

// Lengths of the Gregorian cycles: 1461 days in 4 years, 36524 in 100 because the century year is
// not leap, and 146097 in 400 because the fourth century year is.
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// Entry m - 1 holds the days before month m. The extra last entry is the length of the year, which
// gives December its length and stops the month search in ToCivil.
constexpr int kDaysBeforeMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysBeforeMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const char* const kUnrepresentable = "Year, Month, and Day parameters describe an un-representable DateTime.";

// Counts the leap days of the completed years only. For 2001, y is 2000: 730000 + 500 - 20 + 5 =
// 730485 days.
std::int64_t DaysBeforeYear(int year) {
    std::int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400;
}

std::int64_t DateToTicks(int year, int month, int day) {
    // Year and month are checked first, because DaysInMonth throws its own message for a bad
    // month.
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range(kUnrepresentable);
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) throw std::out_of_range(kUnrepresentable);
    const int* before = DateTime::IsLeapYear(year) ? kDaysBeforeMonth366 : kDaysBeforeMonth365;
    return (DaysBeforeYear(year) + before[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

// Second 60 is refused, so a leap second cannot be represented.
std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range(
            "Hour, Minute, Second and Millisecond parameters describe an un-representable DateTime.");
    return TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

struct CivilDate {
    int year, month, day, dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year cycles from the day number. For 2000-12-31, day 730484, that
// leaves 4 cycles and 146096 days; the century count 4 is cut to 3, leaving 36524; then 24
// four-year cycles leave 1460, and the year count 4 is cut to 3, leaving 365. The year is 1600 +
// 300 + 96 + 3 + 1 = 2000, and day index 365 is 31 December.
CivilDate ToCivil(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const int* before = DateTime::IsLeapYear(year) ? kDaysBeforeMonth366 : kDaysBeforeMonth365;
    int month = 1;
    while (n >= before[month]) ++month;
    return {year, month, n - before[month - 1] + 1, n + 1};
}

// Throws for a result outside the range, where ClampTicks below settles for the nearest end.
std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return ticks;
}

// Used in zone conversions, where applying an offset near either end of the range would otherwise
// make the DateTime constructor throw.
std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Reads ISO 8601 text piece by piece.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _text.empty(); }
    bool Peek(char c) const { return !_text.empty() && _text.front() == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        _text.remove_prefix(1);
        return true;
    }
    // Exactly `digits` digits.
    bool Number(int digits, int& value) {
        // A failed read consumes nothing, though `value` may already have changed.
        if (_text.size() < static_cast<std::size_t>(digits)) return false;
        value = 0;
        for (int i = 0; i < digits; ++i) {
            char c = _text[i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        _text.remove_prefix(digits);
        return true;
    }
    // 1..7 digits of a second, as ticks.
    bool Fraction(std::int64_t& ticks) {
        int count = 0;
        ticks = 0;
        while (!_text.empty() && _text.front() >= '0' && _text.front() <= '9') {
            // An eighth digit is refused, not rounded, since a tick is the seventh decimal place.
            if (count == 7) return false;
            ticks = ticks * 10 + (_text.front() - '0');
            _text.remove_prefix(1);
            ++count;
        }
        // Pads to seven places: ".5" reads 5 and becomes 5000000 ticks, half a second.
        for (int i = count; i < 7; ++i) ticks *= 10;
        return count > 0;
    }

private:
    std::string_view _text;
};

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), _kind(kind) {}

DateTime DateTime::UtcNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The ratio makes one count equal one tick, so the result can be added to the epoch's ticks
    // directly.
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(sinceEpoch);
    return DateTime(UnixEpoch._ticks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int* before = IsLeapYear(year) ? kDaysBeforeMonth366 : kDaysBeforeMonth365;
    return before[month] - before[month - 1];
}

int DateTime::Year() const {
    return ToCivil(_ticks).year;
}
int DateTime::Month() const {
    return ToCivil(_ticks).month;
}
int DateTime::Day() const {
    return ToCivil(_ticks).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(_ticks).dayOfYear;
}
// 0001-01-01 was a Monday.
landrix::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 gives 1, so the cast relies on the enum numbering Monday as 1 and Sunday as 0.
    return static_cast<landrix::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan value) const {
    std::int64_t ticks = 0;
    // On overflow the sum is replaced by -1, which CheckedTicks then rejects like any other value
    // out of range.
    if (__builtin_add_overflow(_ticks, value.Ticks(), &ticks)) ticks = -1;
    DateTime sum = *this;
    sum._ticks = CheckedTicks(ticks);
    return sum;
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("Months value must be between +/-120000.");
    CivilDate date = ToCivil(_ticks);
    int index = date.month - 1 + months;
    // Integer division truncates toward zero, so a negative index needs the -11 to round down.
    // January minus one month has index -1: (-1 - 11) / 12 = -1 moves to the previous year, and
    // the month becomes -1 + 12 + 1 = 12.
    int year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - date.year) * 12 + 1;
    if (year < 1 || year > 9999)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    // A day the target month lacks falls back to its last day: 31 January plus one month is 28 or
    // 29 February. The time of day is carried over unchanged.
    int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    // Checked before it is turned into months, which a larger count would overflow.
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

// Reads the argument's ticks as UTC whatever its kind. If the platform cannot convert the instant,
// the offset is zero.
TimeSpan DateTime::LocalUtcOffset(DateTime utc) {
    std::int64_t seconds = (utc._ticks - UnixEpoch._ticks) / TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return TimeSpan();
    // tm_gmtoff is in seconds east of UTC, with daylight saving included.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

namespace {

// The UTC instants a local reading stands for: one; two in the hour repeated when clocks go back
// (earlier < later); none in the hour skipped when they go forward.
struct LocalReading {
    int count = 0;
    std::int64_t earlier = 0;
    std::int64_t later = 0;
};

// Tries both nearby offsets and keeps an instant only if its own offset matches the one used.
// Suppose the offset drops from +2 to +1 at 01:00 UTC: local 02:30 fits 00:30 and 01:30 UTC, so
// the count is 2. If it rises from +1 to +2 at 01:00 UTC, 02:30 gives 01:30 and 00:30, neither
// matches, and the count is 0.
LocalReading ReadLocal(std::int64_t local) {
    // The offsets in force a day either side; a change of offset between them is the only one near.
    const auto offsetAt = [](std::int64_t utc) {
        return DateTime::LocalUtcOffset(DateTime(ClampTicks(utc), DateTimeKind::Utc)).Ticks();
    };
    LocalReading reading;
    for (const std::int64_t offset : {offsetAt(local - TimeSpan::TicksPerDay), offsetAt(local + TimeSpan::TicksPerDay)}) {
        const std::int64_t utc = local - offset;
        if (utc < 0 || utc > DateTime::MaxTicks || offsetAt(utc) != offset) continue;
        if (reading.count == 0) {
            // With no change nearby both offsets are equal, and the second pass finds the same
            // instant and adds nothing.
            reading = {1, utc, utc};
        } else if (utc != reading.earlier) {
            reading = {2, std::min(utc, reading.earlier), std::max(utc, reading.earlier)};
        }
    }
    return reading;
}

}  // namespace

DateTime DateTime::ToLocalTime() const {
    // An Unspecified value is treated as UTC here, but as local time in ToUniversalTime.
    if (_kind == DateTimeKind::Local) return *this;
    DateTime local(ClampTicks(_ticks + LocalUtcOffset(*this).Ticks()), DateTimeKind::Local);
    const LocalReading reading = ReadLocal(local._ticks);
    // Two instants can share one local reading, so this flag records which was meant; without it
    // the trip back to UTC would always choose the later one.
    local._earlierReading = reading.count == 2 && reading.earlier == _ticks;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const LocalReading reading = ReadLocal(_ticks);
    if (reading.count > 0) return DateTime(_earlierReading ? reading.earlier : reading.later, DateTimeKind::Utc);
    // A reading in the skipped hour: guess with the offset at the reading taken as UTC, then correct once.
    std::int64_t guess = ClampTicks(_ticks - LocalUtcOffset(DateTime(_ticks, DateTimeKind::Utc)).Ticks());
    // With a rise from +1 to +2 at 01:00 UTC, local 02:30 first gives the guess 00:30; the offset
    // there is +1, so the result is 01:30 UTC, shown locally as 03:30.
    std::int64_t utc = ClampTicks(_ticks - LocalUtcOffset(DateTime(guess, DateTimeKind::Utc)).Ticks());
    return DateTime(utc, DateTimeKind::Utc);
}

std::string DateTime::Format(bool trimFraction) const {
    CivilDate date = ToCivil(_ticks);
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                          Hour(), Minute(), Second());
    int fraction = static_cast<int>(_ticks % TimeSpan::TicksPerSecond);
    if (!trimFraction) {
        n += std::snprintf(text + n, sizeof text - n, ".%07d", fraction);
    } else if (fraction != 0) {
        int digits = 7;
        // Drops trailing zeros while `digits` keeps the width, so leading zeros survive: 500000
        // ticks become 5 with width 2, printed as ".05". Zero is excluded above, as this loop
        // would never end on it.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        n += std::snprintf(text + n, sizeof text - n, ".%0*d", digits, fraction);
    }
    if (_kind == DateTimeKind::Utc) {
        std::snprintf(text + n, sizeof text - n, "Z");
    } else if (_kind == DateTimeKind::Local) {
        // Taken from the value's own UTC instant, so the two readings of a repeated hour are
        // written with different offsets. An Unspecified value gets no suffix at all.
        std::int64_t offsetMinutes = (_ticks - ToUniversalTime()._ticks) / TimeSpan::TicksPerMinute;
        std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(text + n, sizeof text - n, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                      static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    }
    return text;
}

std::string DateTime::ToString() const {
    return Format(false);
}
std::string DateTime::ToIsoString() const {
    return Format(true);
}

// Reads the date, then an optional time, seconds and fraction, then an optional zone. `result` is
// assigned only on success.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    Reader in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!in.Number(4, year) || !in.Take('-') || !in.Number(2, month) || !in.Take('-') || !in.Number(2, day))
        return false;
    if (in.Take('T')) {
        if (!in.Number(2, hour) || !in.Take(':') || !in.Number(2, minute)) return false;
        if (in.Take(':')) {
            if (!in.Number(2, second)) return false;
            if (in.Take('.') && !in.Fraction(fraction)) return false;
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    bool hasOffset = false;
    if (in.Take('Z')) {
        kind = DateTimeKind::Utc;
    } else if (in.Peek('+') || in.Peek('-')) {
        int sign = in.Peek('-') ? -1 : 1;
        in.Take(sign < 0 ? '-' : '+');
        int offsetHours = 0, offsetMinutes = 0;
        if (!in.Number(2, offsetHours)) return false;
        // Accepts +hh:mm, +hhmm and +hh alone.
        if (in.Take(':')) {
            if (!in.Number(2, offsetMinutes)) return false;
        } else if (!in.AtEnd() && !in.Number(2, offsetMinutes)) {
            return false;
        }
        if (offsetHours > 14 || offsetMinutes > 59) return false;
        offsetTicks =
            sign * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
        hasOffset = true;
    }
    // Text left over after the zone makes the whole input invalid.
    if (!in.AtEnd()) return false;
    std::int64_t ticks = 0;
    // The reader checks only digit counts; field ranges such as month 13 or hour 24 are caught
    // here by the conversion functions.
    try {
        ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0) + fraction;
    } catch (const std::out_of_range&) {
        return false;
    }
    if (hasOffset) {
        // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC. The result is then
        // returned as local time, so the written offset itself is not kept.
        std::int64_t utc = ticks - offsetTicks;
        if (utc < 0 || utc > MaxTicks) return false;
        result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    } else {
        result = DateTime(ticks, kind);
    }
    return true;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result))
        throw std::invalid_argument("String '" + std::string(text) +
                                    "' was not recognized as a valid DateTime.");
    return result;
}

}  // namespace landrix
