/*
 * Checks a signed duration type counted in ticks, ten million to the second. The tests cover
 * building durations from fractional units, splitting them into components, arithmetic, and
 * conversion to text and back. Results outside the tick range must throw std::overflow_error
 * rather than wrap, so both extreme values appear in the arithmetic and the text tests.
 */
#include "engine/math/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace landrix {

// This has to sit in the namespace of TimeSpan, outside the unnamed one below, for GoogleTest to
// find it by argument-dependent lookup.
inline void PrintTo(TimeSpan t, std::ostream* os) {
    *os << t.ToString();
}

namespace {

TEST(TimeSpanTest, FactoriesRoundToTheNearestMillisecond) {
    EXPECT_EQ(TimeSpan::FromSeconds(2.5).Ticks(), 25000000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(36), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    // Halves round away from zero, so the sign does not change the size of the result.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5), TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5), TimeSpan::FromMilliseconds(-1));
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero);
    // A third of a second is first rounded to 333 ms, hence 3330000 ticks and not 3333333.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 3.0).Ticks(), 3330000);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e12), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(TimeSpanTest, ComponentsAndTotalsCarryTheSign) {
    // Five arguments run from days to milliseconds, three are hours, minutes and seconds, and a
    // single one is a raw tick count.
    TimeSpan t(3, 4, 5, 6, 789);
    EXPECT_EQ(t.Days(), 3);
    EXPECT_EQ(t.Hours(), 4);
    EXPECT_EQ(t.Minutes(), 5);
    EXPECT_EQ(t.Seconds(), 6);
    EXPECT_EQ(t.Milliseconds(), 789);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 3 * 86400 + 4 * 3600 + 5 * 60 + 6.789);
    // Components may exceed their usual range and carry over: 90 minutes is an hour and a half.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 2).TotalMilliseconds(), 2000);
    TimeSpan negative = -t;
    EXPECT_EQ(negative.Days(), -3);
    EXPECT_EQ(negative.Hours(), -4);
    EXPECT_EQ(negative.Milliseconds(), -789);
    EXPECT_EQ(negative.Duration(), t);
    // Signs may be mixed, as the parts are simply summed: -60 + 30 = -30 seconds.
    EXPECT_EQ(TimeSpan(0, -1, 30), TimeSpan(0, 0, -30));
}

TEST(TimeSpanTest, ArithmeticAndComparisons) {
    TimeSpan a = TimeSpan::FromSeconds(90), b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan(0, 2, 0));
    EXPECT_EQ(a - b, TimeSpan(0, 1, 0));
    EXPECT_EQ(b - a, TimeSpan(0, -1, 0));
    EXPECT_EQ(a * 2.0, TimeSpan(0, 3, 0));
    EXPECT_EQ(a / 4.0, TimeSpan::FromSeconds(22.5));
    // Dividing by another duration gives a plain ratio, whereas dividing by a number gives a
    // duration.
    EXPECT_DOUBLE_EQ(a / b, 3.0);
    EXPECT_LT(b, a);
    EXPECT_GT(TimeSpan::Zero, -b);
    TimeSpan sum;
    sum += a;
    sum -= b;
    EXPECT_EQ(sum, TimeSpan::FromMinutes(1));
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The negative range is one tick longer than the positive one, so the smallest value has no
    // absolute value.
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, std::overflow_error);
}

TEST(TimeSpanTest, TextRoundTripsInTheConstantForm) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    // The day part appears only when it is not zero, and the fraction only when there is one,
    // always with seven digits. MinValue tests the parser hardest, because its size does not fit
    // as a positive tick count and cannot simply be read and then negated.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan(0, 0, 1), "-00:00:01"},
        {-TimeSpan(12, 0, 0, 0, 1), "-12.00:00:00.0010000"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.value) << c.text;
    }
    // A lone number means days, while two parts are hours and minutes. Spaces around the text are
    // ignored.
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse("01:30"), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::Parse(" 00:00:01.5 "), TimeSpan::FromMilliseconds(1500));
    // These are malformed, for example by a fraction of eight digits or a field that is too long,
    // so Parse reports an invalid argument.
    for (const char* bad :
         {"", "abc", "1:2:3:4", "01:02:03.", "01:02:03.12345678", "1.", "01-02-03", "01:02x", "001:00",
          "0001:00:00", "1.001:00", "01:002", "01:02:003"}) {
        TimeSpan parsed;
        EXPECT_FALSE(TimeSpan::TryParse(bad, parsed)) << bad;
        EXPECT_THROW(TimeSpan::Parse(bad), std::invalid_argument) << bad;
    }
    TimeSpan parsed;
    // Here the form is right but a field or the total is out of range, so Parse throws an overflow
    // error instead; TryParse returns false for both kinds. The last text is a single tick above
    // MaxValue.
    EXPECT_FALSE(TimeSpan::TryParse("24:00:00", parsed));
    EXPECT_THROW(TimeSpan::Parse("00:60:00"), std::overflow_error);
    EXPECT_THROW(TimeSpan::Parse("10675199.02:48:05.4775808"), std::overflow_error);
}

}  // namespace
}  // namespace landrix
