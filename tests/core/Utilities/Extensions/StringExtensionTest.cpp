/*
 * Pins the text helpers for compact counts, timers and length-limited strings, using tables of
 * inputs and expected results. Each loop streams its input into the failure message, so a broken
 * row can be recognised. Separate tests cover the inputs that are refused with an exception.
 */
#include "core/Utilities/Extensions/StringExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace landrix {
namespace {

TEST(StringExtension, FormattedViewShortensLargeCountsRoundingHalfToEven) {
    struct Case {
        std::int32_t value;
        bool plus;
        const char* expected;
    };
    // One decimal is kept and a zero decimal is dropped. Exact ties go to the even digit: 1150 is
    // 1.15K and gives 1.2K, 1250 also gives 1.2K, but 1251 is past the tie and gives 1.3K.
    // Rounding can move a value up a unit: 999950 would be 1000K and becomes 1M.
    const std::vector<Case> cases = {
        {0, false, "0"},
        {0, true, "+0"},
        {7, true, "+7"},
        {-7, true, "-7"},
        {999, false, "999"},
        {1000, false, "1K"},
        {1050, false, "1K"},
        {1150, false, "1.2K"},
        {1250, false, "1.2K"},
        {1350, false, "1.4K"},
        {1251, false, "1.3K"},
        {-1500, false, "-1.5K"},
        {999949, false, "999.9K"},
        {999950, false, "1M"},
        {12345678, true, "+12.3M"},
        {999950000, false, "1B"},
        {2147483647, false, "2.1B"},
        {-2147483647 - 1, false, "-2.1B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::ToStringAsFormattedView(c.value, c.plus), c.expected) << c.value;
    }
}

TEST(StringExtension, TimerFormatShowsTheLargestUnitAndTheNextWhenNotZero) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // At most two neighbouring units appear. 3659 is 1h 0m 59s, and as the minutes are zero the
    // result is just 1h, with the seconds left out. A fraction is dropped at 59.4, but 59.9996 is
    // close enough to 60 to give 1m. A result of zero carries no minus sign.
    const std::vector<Case> cases = {
        {0.0f, "0s"},
        {59.4f, "59s"},
        {59.9996f, "1m"},
        {90.0f, "1m 30s"},
        {60.0f, "1m"},
        {3600.0f, "1h"},
        {3661.0f, "1h 1m"},
        {3659.0f, "1h"},
        {86400.0f, "1d"},
        {86460.0f, "1d"},
        {90000.0f, "1d 1h"},
        {-65.0f, "-1m 5s"},
        {-0.4f, "0s"},
        {-7200.0f, "-2h"},
        {864000000.0f, "10000d"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::ToTimerFormat(c.seconds), c.expected) << c.seconds;
}

TEST(StringExtension, TimerFormatRefusesNotANumberAndDurationsBeyondItsRange) {
    EXPECT_THROW(StringExtension::ToTimerFormat(std::numeric_limits<float>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_THROW(StringExtension::ToTimerFormat(1e20f), std::overflow_error);
    EXPECT_THROW(StringExtension::ToTimerFormat(-std::numeric_limits<float>::infinity()),
                 std::overflow_error);
}

TEST(StringExtension, TruncateCutsToCodeUnitsWithoutSplittingACharacter) {
    struct Case {
        std::string value;
        int maxLength;
        std::string expected;
    };
    // Lengths are UTF-16 code units, while the strings are UTF-8 bytes. Some literals are split
    // before a b because a hex escape would otherwise take that letter as another digit. Empty
    // text is returned even for a negative length.
    const std::vector<Case> cases = {
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"abc", 0, ""},
        {"", -1, ""},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},                 // é is one unit of two bytes
        {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},  // € is one unit of three bytes
        {"a\xF0\x9F\x98\x80"
         "b",
         2, "a"},  // 😀 takes two units: it does not fit in 2
        {"a\xF0\x9F\x98\x80"
         "b",
         3, "a\xF0\x9F\x98\x80"},
        {"a\xF0\x9F\x98\x80", 3, "a\xF0\x9F\x98\x80"},
        {"\xC3"
         "bc",
         2,
         "\xC3"
         "b"},                        // a stray lead byte counts as one unit
        {"ab\xE2\x82", 3, "ab\xE2"},  // a character cut off at the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::Truncate(c.value, c.maxLength), c.expected)
            << c.value << " to " << c.maxLength;
    }
}

TEST(StringExtension, TruncateWithANegativeLengthIsRefusedForText) {
    EXPECT_THROW(StringExtension::Truncate("abc", -1), std::out_of_range);
}

}  // namespace
}  // namespace landrix
