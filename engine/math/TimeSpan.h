/*
 * Represents a duration as a single signed tick count from which everything else is derived. Whole
 * components come from integer division and remainder, totals from floating-point division, and
 * ordering from the count itself. The fractional factories all go through Interval, while scaling
 * by a double goes through FromDoubleTicks, so the two round to different units.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace landrix {

// A duration in 100-nanosecond ticks. The From... factories taking fractions round to the nearest
// millisecond (half away from zero). Results beyond the tick range throw
// std::overflow_error.
class TimeSpan {
public:
    // Each unit builds on the one before. They are 64-bit because an hour is already 36000000000
    // ticks, too many for 32 bits.
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer is never taken for a duration by accident.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // A fourth argument shifts the meaning of the first: (1, 2, 3) starts with hours, (1, 2, 3, 4)
    // with days.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static const TimeSpan Zero, MaxValue, MinValue;

    static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double value) { return Interval(value, 1); }
    static TimeSpan FromSeconds(double value) { return Interval(value, 1000); }
    static TimeSpan FromMinutes(double value) { return Interval(value, 60 * 1000); }
    static TimeSpan FromHours(double value) { return Interval(value, 60 * 60 * 1000); }
    static TimeSpan FromDays(double value) { return Interval(value, 24 * 60 * 60 * 1000); }

    std::int64_t Ticks() const { return _ticks; }
    // Components; each carries the sign of the whole.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Integer division truncates toward zero, so -90 minutes gives -1 hour and -30 minutes.
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    // The whole duration in one unit: 90 minutes is 1.5 here, while Hours() gives 1.
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan Negate() const;

    // "[-][d.]hh:mm:ss[.fffffff]": "00:00:00", "1.02:03:04.5000000", "-00:00:01".
    std::string ToString() const;
    // The same form; also "[-]d" (days) and "hh:mm" with seconds left out. Hours, minutes and seconds
    // have one or two digits. Throws std::invalid_argument for other text and std::overflow_error
    // beyond the range.
    static TimeSpan Parse(std::string_view text);
    // Returns false instead of throwing, for bad text and out-of-range values alike.
    static bool TryParse(std::string_view text, TimeSpan& result);

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    // Throws for MinValue, as Negate does.
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double divisor);
    // A plain ratio in floating point, so a zero divisor gives an infinity or NaN rather than an
    // exception.
    friend double operator/(TimeSpan a, TimeSpan b) { return static_cast<double>(a._ticks) / b._ticks; }
    // The checked sum is finished before the assignment, so a throw leaves this value unchanged.
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    // Defaulting <=> also supplies ==, and both compare the tick counts exactly.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static TimeSpan Interval(double value, double millisecondsPerUnit);
    static TimeSpan FromDoubleTicks(double ticks);

    std::int64_t _ticks = 0;
};

// The constants are defined after the class because TimeSpan is incomplete inside its own body.
inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace landrix
