/*
 * Measures and cuts UTF-8 text in 16-bit units, and turns durations and counts into short display
 * strings. Utf16Length and Truncate both step through the text with CharacterAt, so they agree on
 * where a character ends and how much it counts. The two formatters do their splitting and
 * rounding of units in integers, and keep no state between calls.
 */
#include "core/Utilities/Extensions/StringExtension.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace landrix {

namespace {

struct Utf8Character {
    std::size_t bytes;
    std::size_t units;  // 16-bit code units
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character that starts at text[at]; a malformed one is taken as one byte of one unit, so any
// input is measured and cut without reading past its end.
Utf8Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = 1;
    // The high bits of the lead byte give the length: 110xxxxx starts two bytes, 1110xxxx three
    // and 11110xxx four.
    if ((lead & 0xE0) == 0xC0) {
        bytes = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        bytes = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        bytes = 4;
    }
    if (bytes > 1) {
        // A sequence cut off by the end of the text counts as one byte, so the caller moves on by
        // one and tries the next byte as a lead.
        if (at + bytes > text.size()) return {1, 1};
        for (std::size_t i = 1; i < bytes; ++i) {
            if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return {1, 1};
        }
    }
    // Four-byte characters lie above U+FFFF and take a surrogate pair in UTF-16.
    return {bytes, bytes == 4 ? 2u : 1u};
}

}  // namespace

std::size_t detail::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto character = CharacterAt(text, at);
        at += character.bytes;
        units += character.units;
    }
    return units;
}

std::string StringExtension::Truncate(std::string_view value, int maxLength) {
    if (value.empty()) return std::string();
    if (maxLength < 0) {
        throw std::out_of_range(fmt::format("maxLength ({0}) must not be negative", maxLength));
    }
    const auto limit = static_cast<std::size_t>(maxLength);
    std::size_t units = 0;
    for (std::size_t at = 0; at < value.size();) {
        const auto character = CharacterAt(value, at);
        // With a limit of 2, "a" followed by a four-byte character gives "a", since 1 + 2 passes
        // the limit.
        if (units + character.units > limit) return std::string(value.substr(0, at));
        at += character.bytes;
        units += character.units;
    }
    return std::string(value);
}

std::string StringExtension::ToTimerFormat(float totalSeconds) {
    if (std::isnan(totalSeconds)) throw std::invalid_argument("totalSeconds is not a number");
    // The largest duration: 2^63 - 1 ticks of 100 ns, in whole milliseconds.
    constexpr double maxMilliseconds = 922337203685477.0;
    const double milliseconds = std::round(static_cast<double>(totalSeconds) * 1000.0);
    // Infinity fails this test too, so the cast to 64 bits below stays in range.
    if (!(std::fabs(milliseconds) <= maxMilliseconds)) {
        throw std::overflow_error(fmt::format("{0} seconds is beyond the longest duration", totalSeconds));
    }
    // A negative duration shows as its length with a minus sign, not as a wrapped remainder.
    const auto signedTotal = static_cast<std::int64_t>(milliseconds);
    // Less than a whole second shows as "0s", so it gets no minus: -999 ms gives "0s", -1000 ms
    // gives "-1s".
    const std::string sign = signedTotal <= -1000 ? "-" : "";
    const std::int64_t total = signedTotal < 0 ? -signedTotal : signedTotal;
    // Only two neighbouring units are shown: 3,605,000 ms is 1 h 0 m 5 s and gives "1h", without
    // the seconds.
    const std::int64_t days = total / 86'400'000;
    const std::int64_t hours = total / 3'600'000 % 24;
    const std::int64_t minutes = total / 60'000 % 60;
    const std::int64_t seconds = total / 1000 % 60;
    if (days > 0) return sign + (hours > 0 ? fmt::format("{0}d {1}h", days, hours) : fmt::format("{0}d", days));
    if (hours > 0) {
        return sign + (minutes > 0 ? fmt::format("{0}h {1}m", hours, minutes) : fmt::format("{0}h", hours));
    }
    if (minutes > 0) {
        return sign + (seconds > 0 ? fmt::format("{0}m {1}s", minutes, seconds) : fmt::format("{0}m", minutes));
    }
    return sign + fmt::format("{0}s", seconds);
}

std::string StringExtension::ToStringAsFormattedView(std::int32_t value, bool showPlusSignIfPositive) {
    const char* sign = value < 0 ? "-" : (showPlusSignIfPositive ? "+" : "");
    // Negating as unsigned also covers INT32_MIN, whose magnitude 2147483648 does not fit in
    // int32_t.
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    if (magnitude < 1000) return fmt::format("{0}{1}", sign, magnitude);

    static constexpr std::array<const char*, 7> suffixes = {"", "K", "M", "B", "T", "Qa", "Qi"};
    std::size_t k = 0;
    std::uint64_t unit = 1;
    while (magnitude / unit >= 1000) {
        unit *= 1000;
        ++k;
    }
    // Tenths of magnitude / unit, rounded half to even in exact integers.
    const std::uint64_t scaled = static_cast<std::uint64_t>(magnitude) * 10;
    std::uint64_t tenths = scaled / unit;
    const std::uint64_t remainder = scaled % unit;
    // A tie goes to the even tenth: 1250 leaves 12 tenths and remainder 500, giving "1.2K", while
    // 1350 goes from 13 to 14, giving "1.4K".
    if (remainder * 2 > unit || (remainder * 2 == unit && tenths % 2 == 1)) ++tenths;
    // Rounding can reach the next suffix: 999950 becomes 10000 tenths of K, then 10 tenths of M,
    // shown as "1M" instead of "1000K".
    if (tenths >= 10'000) {
        tenths /= 1000;
        ++k;
    }
    if (k >= suffixes.size()) return fmt::format("{0}{1}", sign, magnitude);
    const std::uint64_t whole = tenths / 10;
    const std::uint64_t tenth = tenths % 10;
    if (tenth == 0) return fmt::format("{0}{1}{2}", sign, whole, suffixes[k]);
    return fmt::format("{0}{1}.{2}{3}", sign, whole, tenth, suffixes[k]);
}

}  // namespace landrix
