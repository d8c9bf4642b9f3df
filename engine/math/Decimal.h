#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace landrix {

// An exact decimal number: a 96-bit magnitude, a sign and a scale of 0..28 decimal places, so about
// 28-29 significant digits. Sums and products are exact while they fit; otherwise, and for quotients,
// the result keeps as many digits as fit and rounds half to even. The scale is part of the value's
// text: 1.5 * 1.0 is "1.50", equal to 1.5. Out-of-range results throw std::overflow_error, division by
// zero std::domain_error, unparsable text std::invalid_argument.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T value) {
        if constexpr (std::signed_integral<T>) {
            _negative = value < 0;
            _low = _negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        } else {
            _low = value;
        }
    }
    // Rounded to 7 significant digits, as a 32-bit float carries: Decimal(0.1f) is exactly 0.1.
    explicit Decimal(float value);
    // Rounded to 15 significant digits.
    explicit Decimal(double value);

    static const Decimal Zero, One, MinusOne, MaxValue, MinValue;

    // Invariant text: optional surrounding spaces, an optional sign, digits with an optional '.'.
    // More than 28 decimal places are rounded half to even.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& result);
    // Digits with '.' as the separator and as many decimal places as the scale: "1.50", "-0.001", "7".
    std::string ToString() const;

    // Number of decimal places, 0..28.
    int Scale() const { return _scale; }
    double ToDouble() const;
    float ToSingle() const;
    // Truncated toward zero; throws std::overflow_error out of range.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    explicit operator double() const { return ToDouble(); }
    explicit operator float() const { return ToSingle(); }
    explicit operator std::int32_t() const { return ToInt32(); }
    explicit operator std::int64_t() const { return ToInt64(); }

    // Half to even at the given number of decimal places (0..28); a value with fewer places is unchanged.
    static Decimal Round(const Decimal& d, int decimals = 0);
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Truncate(const Decimal& d);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& d) {
        Decimal r = d;
        r._negative = !d._negative && !d.IsZero();
        return r;
    }
    friend Decimal operator+(const Decimal& d) { return d; }
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    // By value: 1.5 == 1.50, and -0 == 0.
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    friend struct DecimalAccess;
    constexpr Decimal(std::uint64_t low, std::uint32_t high, int scale, bool negative)
        : _low(low), _high(high), _scale(static_cast<std::uint8_t>(scale)), _negative(negative) {}
    bool IsZero() const { return _low == 0 && _high == 0; }

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};
inline constexpr Decimal Decimal::MaxValue{~std::uint64_t{0}, ~std::uint32_t{0}, 0, false};
inline constexpr Decimal Decimal::MinValue{~std::uint64_t{0}, ~std::uint32_t{0}, 0, true};

}  // namespace landrix
