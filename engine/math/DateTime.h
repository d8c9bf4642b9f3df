#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/TimeSpan.h"

namespace landrix {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

// A date and time of day in 100-nanosecond ticks since 0001-01-01T00:00:00 (proleptic Gregorian),
// from year 1 to 9999, with a kind saying whether it is UTC, the device's local time or unspecified.
// Comparisons and differences look at the ticks only, never at the kind. Results outside the range
// throw std::out_of_range. Local time follows the process's time zone (TZ, /etc/localtime).
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue, MaxValue;
    // 1970-01-01T00:00:00Z.
    static const DateTime UnixEpoch;

    // The system clock: the only place the wall clock is read, for real-world dates (never for frame timing).
    static DateTime UtcNow();
    static DateTime Now();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    landrix::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const { return Add(TimeSpan(value)); }
    // Fractions are rounded to the nearest millisecond, as TimeSpan::From... do.
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    // Calendar months; the day is cut to the end of a shorter month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    // Calendar years (Feb 29 + 1 year = Feb 28); at most 10000 either way.
    DateTime AddYears(int years) const;

    // An unspecified time is taken as local by ToUniversalTime and as UTC by ToLocalTime. In the hour
    // repeated when clocks go back a local reading stands for two instants: a local time made by
    // ToLocalTime (or parsed from text with an offset) keeps the one it came from, also through Add;
    // one made from its parts is the later (the standard time as summer time ends).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The local zone's offset from UTC at a UTC instant.
    static TimeSpan LocalUtcOffset(DateTime utc);

    // Round-trip text: "2024-03-01T12:30:00.0000000Z" (UTC), "...+02:00" (local, with the zone's
    // offset), no suffix (unspecified).
    std::string ToString() const;
    // The same with the fraction cut to its significant digits, or left out: "2024-03-01T12:30:00Z",
    // "0001-01-01T00:00:00".
    std::string ToIsoString() const;
    // ISO 8601: "yyyy-MM-dd", optionally "THH:mm", ":ss", ".f" (1-7 digits), then "Z" (a UTC time),
    // an offset "+hh:mm" / "+hhmm" / "+hh" (converted to a local time) or nothing (unspecified).
    // Throws std::invalid_argument for other text.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    DateTime& operator+=(TimeSpan o) { return *this = Add(o); }
    DateTime& operator-=(TimeSpan o) { return *this = Add(-o); }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int) : _ticks(ticks), _kind(kind) {}
    std::string Format(bool trimFraction) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    // A local reading in the repeated hour that stands for the earlier of its two instants.
    bool _earlierReading = false;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{621355968000000000, DateTimeKind::Utc, 0};

}  // namespace landrix
