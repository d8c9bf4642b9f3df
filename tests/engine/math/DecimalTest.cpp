/*
 * Pins down a decimal number made of a sign, a whole number of up to 96 bits and a scale of 0 to
 * 28 places. Most results are compared as text, because == goes by value and would not notice a
 * wrong scale: 1.0 equals 1 but prints differently. Inputs mostly enter through Parse, which keeps
 * the places as written, so the parsing and printing tests support the arithmetic ones. What does
 * not fit is rounded half to even in the fraction, and throws when the whole part is too large.
 */
#include "engine/math/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace landrix {

inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.ToString();
}

namespace {

TEST(DecimalTest, AFloatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The nearest float to 123456789 is 123456792, which seven digits turn into 123456800.
    // Likewise 16777217 is stored as 16777216 and gives 16777220. 1e-30 lies below the 28th place
    // and becomes zero, and a negative zero loses its sign.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.7f, "0.7"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {0.3333333f, "0.3333333"},
        {1.0f / 3.0f, "0.3333333"},
        {123456789.0f, "123456800"},
        {3.4e10f, "34000000000"},
        {1.2345678e-5f, "0.00001234568"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1e-30f, "0"},
        {16777217.0f, "16777220"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decimal(c.value).ToString(), c.text) << c.value;
}

TEST(DecimalTest, ADoubleKeepsFifteenSignificantDigits) {
    EXPECT_EQ(Decimal(0.1).ToString(), "0.1");
    // The double sum is 0.30000000000000004; its stray digit lies beyond the fifteenth and is
    // rounded away.
    EXPECT_EQ(Decimal(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(Decimal(1.0 / 3.0).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal(123456789012345678.0).ToString(), "123456789012346000");
    EXPECT_EQ(Decimal(-1e-10).ToString(), "-0.0000000001");
}

TEST(DecimalTest, FloatsOutOfRangeAreRefused) {
    EXPECT_THROW(Decimal(std::numeric_limits<float>::infinity()), std::overflow_error);
    // NaN has no decimal value and is refused with the same exception as infinity.
    EXPECT_THROW(Decimal(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Decimal(1e30f), std::overflow_error);
    EXPECT_THROW(Decimal(-1e29), std::overflow_error);
    // Just under the largest value, about 7.92e28, so it still converts while 1e29 does not.
    EXPECT_EQ(Decimal(7.9e28).ToString(), "79000000000000000000000000000");
}

TEST(DecimalTest, SumsOfDecimalFractionsAreExact) {
    EXPECT_EQ(Decimal::Parse("0.1") + Decimal::Parse("0.2"), Decimal::Parse("0.3"));
    EXPECT_EQ(Decimal(0.7f) * 10, Decimal(7));
    Decimal total;
    // Each 0.1f becomes exactly 0.1 before it is added, so ten of them make exactly 1 with no
    // float error building up.
    for (int i = 0; i < 10; ++i) total += Decimal(0.1f);
    EXPECT_EQ(total, Decimal(1));
    EXPECT_GE(total, 1);
    // The sum keeps the one place of its terms, although it equals 1.
    EXPECT_EQ(total.ToString(), "1.0");
    // A sum or difference takes the larger scale of its operands, even when the result is zero, as
    // on the next line.
    EXPECT_EQ((Decimal::Parse("1.50") + 1).ToString(), "2.50");
    EXPECT_EQ((Decimal::Parse("1.5") - Decimal::Parse("1.50")).ToString(), "0.00");
    EXPECT_EQ((Decimal(3) - Decimal::Parse("5.25")).ToString(), "-2.25");
    EXPECT_EQ((Decimal::Parse("-1.1") + Decimal::Parse("-2.2")).ToString(), "-3.3");
    // A product adds the scales: one place times one place gives two, so 3.00.
    EXPECT_EQ((Decimal::Parse("1.5") * Decimal::Parse("2.0")).ToString(), "3.00");
    EXPECT_EQ((Decimal::Parse("-0.5") * Decimal::Parse("0.5")).ToString(), "-0.25");
    EXPECT_EQ((-Decimal::Parse("4.20")).ToString(), "-4.20");
}

TEST(DecimalTest, QuotientsKeepAsManyDigitsAsFitAndRoundHalfToEven) {
    struct Case {
        const char* dividend;
        const char* divisor;
        const char* quotient;
    };
    // A quotient that doesn't end is cut off by the 28 places or by the 96 bits, whichever comes
    // first: 1 / 3 has 28 places, while the 29 digits of 3333333333333333333333333333.3 leave room
    // for only one. An exact quotient stays short, as 10 / 4 is 2.5, but 5.00 / 2 keeps the
    // dividend's two places as 2.50.
    const Case cases[] = {
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"10", "3", "3.3333333333333333333333333333"},
        {"-1", "3", "-0.3333333333333333333333333333"},
        {"10", "4", "2.5"},
        {"5.00", "2", "2.50"},
        {"1", "8", "0.125"},
        {"0.0001", "0.5", "0.0002"},
        {"100", "0.01", "10000"},
        {"7", "7", "1"},
        {"1", "0.0000000000000000000000000003", "3333333333333333333333333333.3"},
        {"79228162514264337593543950335", "10", "7922816251426433759354395033.5"},
        {"79228162514264337593543950335", "1", "79228162514264337593543950335"},
        // 0.5 exactly at the 28th place: 5e-29 rounds to even (0), 15e-29 to 2e-28.
        {"0.0000000000000000000000000001", "2", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((Decimal::Parse(c.dividend) / Decimal::Parse(c.divisor)).ToString(), c.quotient)
            << c.dividend << " / " << c.divisor;
    }
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
    // Dividing by 0.5 doubles the largest value, and no rounding of places can make that fit.
    EXPECT_THROW(Decimal::MaxValue / Decimal::Parse("0.5"), std::overflow_error);
}

TEST(DecimalTest, ResultsBeyondTwentyEightPlacesOrNinetySixBitsAreRounded) {
    // One unit in the last possible place, so each factor below is the number of units before
    // rounding: 0.5 goes to 0, and both 1.5 and 2.5 go to 2, the even neighbour.
    Decimal tiny = Decimal::Parse("0.0000000000000000000000000001");
    EXPECT_EQ((tiny * Decimal::Parse("0.5")).ToString(), "0.0000000000000000000000000000");
    EXPECT_EQ((tiny * Decimal::Parse("1.5")).ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ((tiny * Decimal::Parse("2.5")).ToString(), "0.0000000000000000000000000002");
    // The sum needs 29 digits plus a place: the place is rounded away, half to even.
    EXPECT_EQ((Decimal::Parse("79228162514264337593543950334") + Decimal::Parse("0.5")).ToString(),
              "79228162514264337593543950334");
    EXPECT_EQ((Decimal::Parse("79228162514264337593543950334") + Decimal::Parse("0.51")).ToString(),
              "79228162514264337593543950335");
    EXPECT_EQ((Decimal::Parse("1.0000000000000000000000000001") * 3).ToString(),
              "3.0000000000000000000000000003");
    // The literal has 29 places, so the tie is already rounded to even by Parse; the
    // multiplication then changes nothing.
    EXPECT_EQ((Decimal::Parse("1.00000000000000000000000000005") * 1).ToString(),
              "1.0000000000000000000000000000");
    EXPECT_THROW(Decimal::MaxValue + 1, std::overflow_error);
    EXPECT_THROW(Decimal::MinValue - 1, std::overflow_error);
    EXPECT_THROW(Decimal::MaxValue * 2, std::overflow_error);
    // The range is symmetric, so the two limits cancel exactly.
    EXPECT_EQ(Decimal::MaxValue + Decimal::MinValue, 0);
}

TEST(DecimalTest, TextParsesAndPrintsWithTheScaleItCarries) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // Leading zeros, a plus sign and outer spaces go, while trailing zeros stay as the scale. Zero
    // prints no minus sign but keeps its places. Digits past the 28th place are rounded, so
    // 0.00000000000000000000000000015, a tie, goes up to the even 2.
    const Case cases[] = {
        {"0", "0"},
        {"1.50", "1.50"},
        {"-0.001", "-0.001"},
        {"+42", "42"},
        {"  7.25 ", "7.25"},
        {"007.10", "7.10"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0.00", "0.00"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"1.23456789012345678901234567891", "1.2345678901234567890123456789"},
    };
    for (const Case& c : cases) {
        Decimal parsed;
        ASSERT_TRUE(Decimal::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.ToString(), c.printed) << c.text;
        // Printed text must parse back to the same text, so value and scale both survive a round
        // trip.
        EXPECT_EQ(Decimal::Parse(parsed.ToString()).ToString(), c.printed);
    }
    for (const char* bad : {"", " ", "-", ".", "1.2.3", "1,5", "12a", "0x10", "1e5", "--1", "1 000"}) {
        Decimal parsed = 99;
        EXPECT_FALSE(Decimal::TryParse(bad, parsed)) << bad;
        EXPECT_THROW(Decimal::Parse(bad), std::invalid_argument) << bad;
    }
    Decimal unchanged;
    // This is 2 to the 96th, one more than the largest value. TryParse answers false as it does
    // for malformed text, whereas Parse tells the two apart by the exception type.
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336", unchanged));
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), std::overflow_error);
}

TEST(DecimalTest, ComparisonsGoByValueAcrossScalesAndSigns) {
    EXPECT_EQ(Decimal::Parse("1.5"), Decimal::Parse("1.50000"));
    EXPECT_EQ(Decimal::Parse("-0.0"), Decimal(0));
    EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("-1.99"));
    EXPECT_LT(Decimal::Parse("-0.01"), Decimal(0));
    // The scales have to be brought to a common one before the digits compare: taken raw, 3 would
    // look smaller than 29999999999999999999999999.
    EXPECT_GT(Decimal::Parse("0.3"), Decimal::Parse("0.29999999999999999999999999"));
    EXPECT_LT(Decimal::Parse("12.5"), 13);
    EXPECT_GT(Decimal::MaxValue, Decimal::Parse("79228162514264337593543950334"));
    EXPECT_LT(Decimal::MinValue, Decimal::MinusOne);
    // The two differ only in the 28th place, which a comparison through double would miss.
    EXPECT_NE(Decimal(1), Decimal::Parse("1.0000000000000000000000000001"));
}

TEST(DecimalTest, ConvertsToNumbers) {
    EXPECT_EQ(Decimal::Parse("0.1").ToDouble(), 0.1);
    EXPECT_EQ(Decimal::Parse("0.1").ToSingle(), 0.1f);
    EXPECT_EQ(static_cast<double>(Decimal::Parse("-12345.678")), -12345.678);
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950335").ToDouble(), 7.922816251426434e28);
    // Conversion to an integer cuts towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(Decimal::Parse("-7.9").ToInt32(), -7);
    // The fraction is dropped before the range check; otherwise this value would count as past the
    // largest int64.
    EXPECT_EQ(static_cast<std::int64_t>(Decimal::Parse("9223372036854775807.9")), INT64_MAX);
    // The magnitude 9223372036854775808 fits only with a minus sign, so the limit depends on the
    // sign; the positive one throws on the next line.
    EXPECT_EQ(Decimal::Parse("-9223372036854775808").ToInt64(), INT64_MIN);
    EXPECT_THROW(Decimal::Parse("9223372036854775808").ToInt64(), std::overflow_error);
    EXPECT_THROW(Decimal::Parse("2147483648").ToInt32(), std::overflow_error);
    // The smallest int64 has no positive counterpart in its own type, so its magnitude can't be
    // had by plain signed negation.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(-5).ToInt32(), -5);
}

TEST(DecimalTest, RoundingToWholeNumbersAndPlaces) {
    struct Case {
        const char* value;
        const char *round, *floor, *ceiling, *truncate;
    };
    // The texts after the value follow the order round, floor, ceiling, truncate. Ties go to the
    // even neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative values tell floor from truncate:
    // -2.5 gives -3 and -2. Results carry no places, even for -7.000.
    const Case cases[] = {
        {"2.5", "2", "2", "3", "2"},   {"3.5", "4", "3", "4", "3"},   {"-2.5", "-2", "-3", "-2", "-2"},
        {"-0.5", "0", "-1", "0", "0"}, {"2.51", "3", "2", "3", "2"},  {"1.50", "2", "1", "2", "1"},
        {"7", "7", "7", "7", "7"},     {"0.001", "0", "0", "1", "0"}, {"-7.000", "-7", "-7", "-7", "-7"},
        {"9.5", "10", "9", "10", "9"},
    };
    for (const Case& c : cases) {
        Decimal d = Decimal::Parse(c.value);
        EXPECT_EQ(Decimal::Round(d).ToString(), c.round) << c.value;
        EXPECT_EQ(Decimal::Floor(d).ToString(), c.floor) << c.value;
        EXPECT_EQ(Decimal::Ceiling(d).ToString(), c.ceiling) << c.value;
        EXPECT_EQ(Decimal::Truncate(d).ToString(), c.truncate) << c.value;
    }
    EXPECT_EQ(Decimal::Round(Decimal::Parse("1.2345"), 2).ToString(), "1.23");
    // Both this and the next line are true ties, since decimals hold 1.235 and 1.225 exactly; the
    // even last digit wins, 4 in one and 2 in the other.
    EXPECT_EQ(Decimal::Round(Decimal::Parse("1.235"), 2).ToString(), "1.24");
    EXPECT_EQ(Decimal::Round(Decimal::Parse("1.225"), 2).ToString(), "1.22");
    // Asking for more places than the value has does not pad it with zeros.
    EXPECT_EQ(Decimal::Round(Decimal::Parse("1.5"), 3).ToString(), "1.5");
    EXPECT_THROW(Decimal::Round(Decimal(1), 29), std::out_of_range);
}

}  // namespace
}  // namespace landrix
