#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace landrix {

namespace detail {

// The length of UTF-8 text in 16-bit code units (a character outside the basic plane counts 2, as
// the text's other measures in the game do). A byte that starts no valid character counts 1.
std::size_t Utf16Length(std::string_view text);

}  // namespace detail

namespace StringExtension {

// The text cut to its first maxLength 16-bit code units, never inside a UTF-8 character (a character
// that would be split is left out). Empty text, or text no longer than maxLength, comes back
// unchanged; a negative maxLength on non-empty text throws std::out_of_range.
std::string Truncate(std::string_view value, int maxLength);

// "1d 2h", "3h", "4m 5s", "59s": the largest non-zero unit and, when not zero, the next one; the
// seconds are first rounded to whole milliseconds. NaN throws std::invalid_argument; a duration
// beyond about 10.7 million days throws std::overflow_error.
std::string ToTimerFormat(float totalSeconds);

// A compact count: "999", "1.2K", "-1.5K", "12.3M", "2.1B"; one decimal at most, rounded half to
// even; "+" before a value of 0 or more when asked.
std::string ToStringAsFormattedView(std::int32_t value, bool showPlusSignIfPositive);

}  // namespace StringExtension

}  // namespace landrix
