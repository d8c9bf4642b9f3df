/*
 * Implements the checked side of TimeSpan: building from components or fractions, arithmetic, and
 * conversion to and from text. Anything that would leave the signed 64-bit tick range is detected
 * before a value is returned and reported as std::overflow_error. Parse and TryParse share one
 * parser that returns a status, and differ only in how they report failure. ToString writes a form
 * that the parser reads back.
 */
#include "engine/math/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace landrix {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

// Takes the flag returned by the __builtin_..._overflow calls, which detect overflow without
// performing undefined signed arithmetic.
void ThrowIfOverflowed(bool overflowed) {
    if (overflowed) throw std::overflow_error(kTooLong);
}

// Reads a run of digits as a number (at most maxDigits of them), advancing `text`.
std::optional<std::int64_t> ReadNumber(std::string_view& text, std::size_t maxDigits,
                                       std::size_t* count = nullptr) {
    std::size_t n = 0;
    std::int64_t value = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        // One digit too many fails the whole read rather than being left for the next field: "123"
        // with a limit of 2 gives nullopt, and text is not advanced. The small limits used here
        // also keep value far from overflowing.
        if (n == maxDigits) return std::nullopt;
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n == 0) return std::nullopt;
    text.remove_prefix(n);
    // The digit count keeps what the value loses, since "5" and "05" both read as 5.
    if (count) *count = n;
    return value;
}

// Leaves text untouched when c is not at the front, so the parser can probe for optional
// separators.
bool Consume(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// BadFormat and Overflow are kept apart so that Parse can choose the exception to throw.
enum class ParseStatus { Ok, BadFormat, Overflow };

// Writes result only when returning Ok. Spaces are trimmed at both ends, but none are accepted
// after the minus sign or between fields.
ParseStatus ParseTimeSpan(std::string_view text, TimeSpan& result) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = Consume(text, '-');
    std::size_t firstDigits = 0;
    // Whether this number means days or hours is known only from the character after it. Eight
    // digits are enough for the largest day count, 10675199.
    auto first = ReadNumber(text, 8, &firstDigits);
    if (!first) return ParseStatus::BadFormat;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (text.empty()) {
        days = *first;
    } else {
        // Once days are given this way, hours and minutes must follow, so "1.5" is a bad format.
        if (Consume(text, '.')) {
            days = *first;
            auto h = ReadNumber(text, 2);
            if (!h) return ParseStatus::BadFormat;
            hours = *h;
        } else {
            // Up to eight digits were accepted in case this was a day count; as hours it may have
            // only two. "100:00" is therefore a bad format, while "24:00" reaches the range check
            // below and counts as overflow.
            if (firstDigits > 2) return ParseStatus::BadFormat;
            hours = *first;
        }
        if (!Consume(text, ':')) return ParseStatus::BadFormat;
        auto m = ReadNumber(text, 2);
        if (!m) return ParseStatus::BadFormat;
        minutes = *m;
        if (Consume(text, ':')) {
            auto s = ReadNumber(text, 2);
            if (!s) return ParseStatus::BadFormat;
            seconds = *s;
            if (Consume(text, '.')) {
                std::size_t digits = 0;
                auto f = ReadNumber(text, 7, &digits);
                if (!f) return ParseStatus::BadFormat;
                fraction = *f;
                // Pads the fraction to seven digits, which makes it a tick count: "5" becomes
                // 5000000 ticks (half a second) and "05" becomes 500000.
                for (std::size_t i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        // Leftover text is tested before the ranges, so "25:00x" is a bad format rather than an
        // overflow.
        if (!text.empty()) return ParseStatus::BadFormat;
        if (hours > 23 || minutes > 59 || seconds > 59) return ParseStatus::Overflow;
    }
    // After the range check this is less than one day and not negative, so the cast to unsigned
    // keeps the value.
    std::uint64_t within =
        static_cast<std::uint64_t>(hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                                   seconds * TimeSpan::TicksPerSecond + fraction);
    std::uint64_t magnitude = 0;
    // An eight-digit day count can exceed even 64 unsigned bits once turned into ticks, so both
    // steps are checked.
    bool overflowed = __builtin_mul_overflow(static_cast<std::uint64_t>(days),
                                             std::uint64_t{TimeSpan::TicksPerDay}, &magnitude) ||
                      __builtin_add_overflow(magnitude, within, &magnitude);
    // The negative range reaches one tick further.
    std::uint64_t limit = std::uint64_t{1} << 63;
    if (overflowed || magnitude > limit || (!negative && magnitude == limit)) return ParseStatus::Overflow;
    // Negating while still unsigned lets a magnitude of 2^63 become INT64_MIN, which has no
    // positive int64 counterpart.
    result =
        TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    return ParseStatus::Ok;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Components are simply summed, so they may exceed their usual range or differ in sign: 25 hours
// is a day and an hour, and 1 hour with -1 minute is 59 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Whole milliseconds fit easily in int64 for any int arguments.
    std::int64_t ms =
        ((static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
          static_cast<std::int64_t>(minutes) * 60 + seconds) *
         1000) +
        milliseconds;
    std::int64_t ticks = 0;
    ThrowIfOverflowed(__builtin_mul_overflow(ms, TicksPerMillisecond, &ticks));
    _ticks = ticks;
}

// Adds half a millisecond away from zero, then lets the cast truncate: 2.5 ms becomes 3.0 and
// gives 3, and -2.5 ms gives -3.
TimeSpan TimeSpan::Interval(double value, double millisecondsPerUnit) {
    // NaN compares false with everything, so it would slip past the limit test below into an
    // undefined cast.
    if (std::isnan(value))
        throw std::overflow_error("TimeSpan does not accept floating point Not-a-Number values.");
    double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // The limit is in whole milliseconds, so the multiplication back to ticks cannot overflow.
    constexpr double kLimit = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    if (milliseconds > kLimit || milliseconds < -kLimit) throw std::overflow_error(kTooLong);
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    // The negative range is one tick longer than the positive one, so this value alone has no
    // absolute value.
    if (_ticks == INT64_MIN)
        throw std::overflow_error(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN)
        throw std::overflow_error("The negated value of TimeSpan.MinValue is not representable.");
    return TimeSpan(-_ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    ThrowIfOverflowed(__builtin_add_overflow(a._ticks, b._ticks, &sum));
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    ThrowIfOverflowed(__builtin_sub_overflow(a._ticks, b._ticks, &difference));
    return TimeSpan(difference);
}

// Shared by scaling and division. Rounds to the nearest tick, not millisecond, with halves away
// from zero: 3 ticks * 0.5 gives 2. Dividing by zero arrives here as an infinity or NaN and
// throws.
TimeSpan TimeSpan::FromDoubleTicks(double ticks) {
    if (std::isnan(ticks))
        throw std::overflow_error("TimeSpan does not accept floating point Not-a-Number values.");
    // The upper literal rounds to 2^63 as a double, which is already out of range, hence the
    // strict comparison. The lower bound is exact and allowed.
    if (!(ticks < 9223372036854775807.0 && ticks >= -9223372036854775808.0))
        throw std::overflow_error(kTooLong);
    return TimeSpan(static_cast<std::int64_t>(std::round(ticks)));
}

// The count passes through double, so beyond 2^53 ticks (about 10425 days) the lowest digits may
// be lost.
TimeSpan operator*(TimeSpan a, double factor) {
    return TimeSpan::FromDoubleTicks(a._ticks * factor);
}
TimeSpan operator/(TimeSpan a, double divisor) {
    return TimeSpan::FromDoubleTicks(a._ticks / divisor);
}

std::string TimeSpan::ToString() const {
    // Working on the unsigned magnitude handles MinValue too, and keeps minus signs out of the
    // individual fields.
    std::uint64_t magnitude =
        _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    std::uint64_t days = magnitude / TicksPerDay, time = magnitude % TicksPerDay;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", _ticks < 0 ? "-" : "");
    if (days > 0)
        n += std::snprintf(text + n, sizeof text - n, "%llu.", static_cast<unsigned long long>(days));
    // The hours need no remainder because time is already less than a day.
    n += std::snprintf(text + n, sizeof text - n, "%02d:%02d:%02d", static_cast<int>(time / TicksPerHour),
                       static_cast<int>(time / TicksPerMinute % 60),
                       static_cast<int>(time / TicksPerSecond % 60));
    // Zero padding keeps the place value: 500 ticks print as ".0000500".
    if (std::uint64_t fraction = time % TicksPerSecond; fraction != 0)
        std::snprintf(text + n, sizeof text - n, ".%07d", static_cast<int>(fraction));
    return text;
}

// On failure result keeps its previous value, and the two kinds of failure are not told apart.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    return ParseTimeSpan(text, result) == ParseStatus::Ok;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    switch (ParseTimeSpan(text, result)) {
        case ParseStatus::Ok:
            return result;
        case ParseStatus::Overflow:
            throw std::overflow_error(
                "The TimeSpan string '" + std::string(text) +
                "' could not be parsed because at least one of the numeric components is "
                "out of range or contains too many digits.");
        case ParseStatus::BadFormat:
            break;
    }
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

}  // namespace landrix
