// Decimal arithmetic. Sections: a wide unsigned integer for exact intermediates; rounding a digit
// string into a Decimal (the one place where precision is given up); conversions; arithmetic.
#include "engine/math/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace landrix {

namespace {

// Largest number of decimal places a result may carry. Rounding, parsing and division all cut
// their digits back to this limit.
constexpr int kMaxScale = 28;
constexpr const char* kOverflow = "Value was either too large or too small for a Decimal.";

// An unsigned integer of 256 bits, little-endian 32-bit limbs: enough for a 96-bit magnitude times
// 10^56 and for the product of two magnitudes.
class Wide {
public:
    Wide() = default;
    Wide(std::uint64_t low, std::uint32_t high) {
        _limbs[0] = static_cast<std::uint32_t>(low);
        _limbs[1] = static_cast<std::uint32_t>(low >> 32);
        _limbs[2] = high;
    }

    // Multiplies up from 1, so zero gives 1. The largest power that fits 256 bits is 10^77, and a
    // higher one would lose its top bits without notice.
    static Wide Pow10(int n) {
        Wide w(1, 0);
        for (int i = 0; i < n; ++i) w.MulSmall(10);
        return w;
    }
    // Reads the digits from the left, multiplying by ten before each one. Empty text gives zero,
    // which the rounding code relies on when no digit is kept. The characters must already be
    // known to be '0' to '9', as nothing is checked here.
    static Wide FromDigits(std::string_view digits) {
        Wide w;
        for (char c : digits) {
            w.MulSmall(10);
            w.AddSmall(static_cast<std::uint32_t>(c - '0'));
        }
        return w;
    }

    bool IsZero() const {
        return std::all_of(_limbs.begin(), _limbs.end(), [](std::uint32_t l) { return l == 0; });
    }
    // Whether the value fits the 96 bits of a Decimal.
    bool Fits96() const {
        return std::all_of(_limbs.begin() + 3, _limbs.end(), [](std::uint32_t l) { return l == 0; });
    }
    std::uint64_t Low64() const { return _limbs[0] | (std::uint64_t{_limbs[1]} << 32); }
    std::uint32_t Limb(int i) const { return _limbs[i]; }

    void MulSmall(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : _limbs) {
            // A limb times a 32-bit factor plus a 32-bit carry still fits 64 bits. A carry out of
            // the last limb is dropped, so callers must keep the product below 2^256.
            std::uint64_t v = std::uint64_t{limb} * m + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
    }
    void AddSmall(std::uint32_t a) {
        std::uint64_t carry = a;
        for (std::size_t i = 0; i < kLimbs && carry != 0; ++i) {
            std::uint64_t v = std::uint64_t{_limbs[i]} + carry;
            _limbs[i] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
    }
    // Divides in place and gives the remainder.
    std::uint32_t DivSmall(std::uint32_t d) {
        // Works from the top limb down, as in long division by hand. The remainder stays below d,
        // so each partial quotient fits one limb; d must not be zero.
        std::uint64_t rem = 0;
        for (std::size_t i = kLimbs; i-- > 0;) {
            std::uint64_t v = (rem << 32) | _limbs[i];
            _limbs[i] = static_cast<std::uint32_t>(v / d);
            rem = v % d;
        }
        return static_cast<std::uint32_t>(rem);
    }

    friend Wide operator+(const Wide& a, const Wide& b) {
        Wide r;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            std::uint64_t v = std::uint64_t{a._limbs[i]} + b._limbs[i] + carry;
            r._limbs[i] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        return r;
    }
    // Needs a >= b.
    friend Wide operator-(const Wide& a, const Wide& b) {
        Wide r;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            // Signed 64-bit arithmetic lets a limb go below zero, at lowest to -2^32. Adding 2^32
            // back makes it a valid limb, and the borrow is taken from the next one.
            std::int64_t v = std::int64_t{a._limbs[i]} - b._limbs[i] - borrow;
            borrow = v < 0 ? 1 : 0;
            r._limbs[i] = static_cast<std::uint32_t>(v + (borrow << 32));
        }
        return r;
    }
    // The operands' product must fit 256 bits.
    friend Wide operator*(const Wide& a, const Wide& b) {
        Wide r;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; i + j < kLimbs; ++j) {
                // The largest possible sum, (2^32-1)^2 + 2*(2^32-1), is exactly 2^64-1, so
                // product, earlier partial result and carry fit together without overflow.
                std::uint64_t v = std::uint64_t{a._limbs[i]} * b._limbs[j] + r._limbs[i + j] + carry;
                r._limbs[i + j] = static_cast<std::uint32_t>(v);
                carry = v >> 32;
            }
        }
        return r;
    }
    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        // The highest limb that differs decides, so the scan has to run from the top down.
        for (std::size_t i = kLimbs; i-- > 0;)
            if (a._limbs[i] != b._limbs[i]) return a._limbs[i] <=> b._limbs[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Wide&, const Wide&) = default;

    // Shift-and-subtract long division: quotient in place, remainder returned.
    Wide DivMod(const Wide& divisor) {
        Wide quotient, rem;
        // The remainder is below the divisor before each shift, so it is below twice the divisor
        // after it and one subtraction is enough. For 7 / 2 the bits 1, 1, 1 give quotient bits 0,
        // 1, 1 and remainder 1. The divisor must not be zero: the test would then succeed for
        // every bit.
        for (int bit = static_cast<int>(kLimbs) * 32 - 1; bit >= 0; --bit) {
            rem.ShiftLeft1();
            rem._limbs[0] |= (_limbs[bit / 32] >> (bit % 32)) & 1u;
            if (rem >= divisor) {
                rem = rem - divisor;
                quotient._limbs[bit / 32] |= 1u << (bit % 32);
            }
        }
        *this = quotient;
        return rem;
    }

    // Decimal digits without leading zeros; empty for zero.
    std::string ToDigits() const {
        // Division by ten yields the lowest digit first, hence the reversal at the end. It runs on
        // a copy because DivSmall changes its object.
        std::string digits;
        Wide w = *this;
        while (!w.IsZero()) digits.push_back(static_cast<char>('0' + w.DivSmall(10)));
        std::reverse(digits.begin(), digits.end());
        return digits;
    }

private:
    static constexpr std::size_t kLimbs = 8;
    void ShiftLeft1() {
        for (std::size_t i = kLimbs; i-- > 0;)
            _limbs[i] = (_limbs[i] << 1) | (i > 0 ? _limbs[i - 1] >> 31 : 0);
    }
    std::array<std::uint32_t, kLimbs> _limbs{};
};

enum class RoundingMode { HalfEven, TowardZero, Down, Up };

bool AnyNonZero(std::string_view digits) {
    return std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0'; });
}

// Keeps the first `keep` digits of `digits` (keep may be negative or beyond the end), rounding by
// mode; `sticky` says that non-zero digits follow the string. Up and Down round away from or toward
// zero by magnitude; the caller maps Floor and Ceiling onto them by sign.
Wide RoundDigits(std::string_view digits, int keep, bool sticky, RoundingMode mode) {
    int length = static_cast<int>(digits.size());
    // With nothing to drop the digits are taken whole and sticky has no effect. A caller that sets
    // sticky must therefore supply at least one digit beyond those it wants kept.
    if (keep >= length) return Wide::FromDigits(digits);
    std::string_view kept = keep > 0 ? digits.substr(0, keep) : std::string_view();
    std::string_view dropped = keep > 0 ? digits.substr(keep) : digits;
    Wide value = Wide::FromDigits(kept);
    bool inexact = sticky || AnyNonZero(dropped);
    bool roundUp = false;
    switch (mode) {
        case RoundingMode::TowardZero:
        case RoundingMode::Down:
            break;
        case RoundingMode::Up:
            roundUp = inexact;
            break;
        case RoundingMode::HalfEven: {
            // With keep at -1, the digit 9 is worth only 0.09 of the last kept place, so it can't
            // reach a half. Leaving here also protects the front() call below, since the digit
            // string may be empty when keep is negative.
            if (keep < 0) break;  // below half of the last kept place
            char first = dropped.front();
            bool beyondHalf = sticky || AnyNonZero(dropped.substr(1));
            bool lastOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
            // Exact halves go to the even neighbour: keeping one digit, "25" gives 2 and "35"
            // gives 4. Any non-zero digit after the 5, or sticky, makes "25" round to 3.
            roundUp = first > '5' || (first == '5' && (beyondHalf || lastOdd));
            break;
        }
    }
    // The carry can lengthen the number, as when 99 becomes 100, so a value that had room before
    // rounding may no longer fit 96 bits.
    if (roundUp) value.AddSmall(1);
    return value;
}

}  // namespace

// Builds Decimals from parts, for the helpers above.
struct DecimalAccess {
    // Takes just the low three limbs, so the magnitude must already fit 96 bits. The sign is
    // dropped for zero, which spares the arithmetic from handling a negative zero result.
    static Decimal Make(const Wide& magnitude, int scale, bool negative) {
        return Decimal(magnitude.Low64(), magnitude.Limb(2), scale, negative && !magnitude.IsZero());
    }
    static Wide Magnitude(const Decimal& d) { return Wide(d._low, d._high); }
    static bool Negative(const Decimal& d) { return d._negative; }

    // The one rounding step: digits (no leading zeros) with `scale` decimal places, and `sticky` when
    // non-zero digits were cut off after them. Keeps as many places as fit 96 bits and a scale of 28.
    static Decimal FromDigits(std::string_view digits, int scale, bool negative, bool sticky) {
        int length = static_cast<int>(digits.size());
        // More than 29 digits before the point means at least 10^29, while 96 bits end near 7.9 *
        // 10^28. The check also limits the digits converted below to 29 + 28 = 57, well within a
        // Wide.
        if (length - scale > 29) throw std::overflow_error(kOverflow);
        for (int drop = std::max(0, scale - kMaxScale);; ++drop) {
            // Each pass rounds the original digits again instead of the previous result, which
            // avoids rounding twice. Dropping two digits of 146 gives 1, whereas going through 15
            // would give 2.
            Wide value = RoundDigits(digits, length - drop, sticky, RoundingMode::HalfEven);
            if (value.Fits96()) return Make(value, scale - drop, negative);
            // Only decimal places may be given up. Once none are left, dropping another digit
            // would change the size of the number, so it is an overflow.
            if (scale - drop == 0) throw std::overflow_error(kOverflow);
        }
    }

    // Drops trailing zero places (for the float conversions, which carry no scale of their own).
    static Decimal WithoutTrailingZeros(const Decimal& d) {
        std::string digits = Magnitude(d).ToDigits();
        int scale = d._scale;
        // Stops at the decimal point: "1500" with scale 2 becomes 15, but "100" with scale 0 stays
        // 100.
        while (scale > 0 && !digits.empty() && digits.back() == '0') {
            digits.pop_back();
            --scale;
        }
        if (digits.empty()) scale = 0;
        return Make(Wide::FromDigits(digits), scale, d._negative);
    }

    enum class ParseStatus { Ok, BadFormat, Overflow };

    // Accepts surrounding blanks, one sign and one point, so ".5" and "5." are valid, while
    // exponents and group separators are not. Written places are kept: "1.50" becomes 150 with
    // scale 2. The result is assigned only on success.
    static ParseStatus Parse(std::string_view text, Decimal& result) {
        auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        std::string digits;
        int scale = 0;
        bool seenPoint = false, seenDigit = false;
        for (char c : text) {
            if (c == '.' && !seenPoint) {
                seenPoint = true;
            } else if (c >= '0' && c <= '9') {
                seenDigit = true;
                // Leading zeros are dropped; in the fraction they still count as places.
                if (!digits.empty() || c != '0') digits.push_back(c);
                if (seenPoint) ++scale;
            } else {
                return ParseStatus::BadFormat;
            }
        }
        // Text such as "0" leaves the digit string empty as well, so this flag is what separates a
        // real zero from a lone sign, a lone point or empty text.
        if (!seenDigit) return ParseStatus::BadFormat;
        try {
            result = FromDigits(digits, scale, negative, false);
        } catch (const std::overflow_error&) {
            return ParseStatus::Overflow;
        }
        return ParseStatus::Ok;
    }

    // The value rounded to `places` decimal places (no change when it has fewer).
    static Decimal ToScale(const Decimal& d, int places, RoundingMode mode) {
        if (d._scale <= places) return d;
        std::string digits = Magnitude(d).ToDigits();
        // Rounding 1.255 to two places keeps 4 - (3 - 2) = 3 digits and yields 1.26. The count
        // goes negative for small values: 0.005 to zero places gives 1 - 3 = -2, which RoundDigits
        // handles.
        int keep = static_cast<int>(digits.size()) - (d._scale - places);
        return Make(RoundDigits(digits, keep, false, mode), places, d._negative);
    }

    // Both magnitudes at the larger of the two scales.
    static int Align(const Decimal& a, const Decimal& b, Wide& wa, Wide& wb) {
        int scale = std::max(a._scale, b._scale);
        wa = Magnitude(a) * Wide::Pow10(scale - a._scale);
        wb = Magnitude(b) * Wide::Pow10(scale - b._scale);
        return scale;
    }

    static Decimal FromFloatingText(double value, int significantDigits) {
        // NaN is reported as an overflow too, just like the infinities.
        if (!std::isfinite(value)) throw std::overflow_error(kOverflow);
        if (value == 0.0) return Decimal();
        // printf rounds the exact binary value half to even: "d.dddddde+XX".
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, std::fabs(value));
        std::string digits;
        const char* p = text;
        for (; *p != 'e'; ++p)
            if (*p != '.') digits.push_back(*p);
        int exponent = std::atoi(p + 1);
        // For 0.1 with 15 digits the text has exponent -1, so the scale is 14 + 1 = 15, and
        // trimming the zeros later leaves 1 with scale 1. For 1e20 the scale would be -6, so six
        // zeros are appended and it becomes 0.
        int scale = significantDigits - 1 - exponent;
        if (scale < 0) {
            digits.append(static_cast<std::size_t>(-scale), '0');
            scale = 0;
        }
        return WithoutTrailingZeros(FromDigits(digits, scale, value < 0, false));
    }
};

// Seven significant digits hide the binary error of a float, so 0.1f becomes 0.1 and not
// 0.100000001490116.
Decimal::Decimal(float value) {
    *this = DecimalAccess::FromFloatingText(value, 7);
}
// Fifteen digits do the same for a double: the sum 0.1 + 0.2 converts to exactly 0.3. Digits
// beyond the fifteenth are lost.
Decimal::Decimal(double value) {
    *this = DecimalAccess::FromFloatingText(value, 15);
}

// Bad format and overflow both give false, and the result then keeps its earlier value.
bool Decimal::TryParse(std::string_view text, Decimal& result) {
    return DecimalAccess::Parse(text, result) == DecimalAccess::ParseStatus::Ok;
}

Decimal Decimal::Parse(std::string_view text) {
    Decimal result;
    switch (DecimalAccess::Parse(text, result)) {
        case DecimalAccess::ParseStatus::Ok:
            return result;
        case DecimalAccess::ParseStatus::Overflow:
            throw std::overflow_error(kOverflow);
        case DecimalAccess::ParseStatus::BadFormat:
            break;
    }
    throw std::invalid_argument("Input string was not in a correct format.");
}

std::string Decimal::ToString() const {
    std::string digits = DecimalAccess::Magnitude(*this).ToDigits();
    // Pads so that at least one digit stands before the point: 5 with scale 2 becomes "005" and
    // then "0.05". Zero has no digits at all, so this also produces its "0" or "0.00".
    if (digits.size() < static_cast<std::size_t>(_scale) + 1)
        digits.insert(0, _scale + 1 - digits.size(), '0');
    if (_scale > 0) digits.insert(digits.size() - _scale, 1, '.');
    if (_negative && !IsZero()) digits.insert(0, 1, '-');
    return digits;
}

double Decimal::ToDouble() const {
    std::string text = ToString();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float Decimal::ToSingle() const {
    std::string text = ToString();
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int64_t Decimal::ToInt64() const {
    Wide magnitude = DecimalAccess::Magnitude(Truncate(*this));
    Wide limit = Wide(std::uint64_t{1} << 63, 0);
    // The negative range reaches one further than the positive: a magnitude of exactly 2^63 is
    // valid only with a minus sign.
    if (_negative ? magnitude > limit : magnitude >= limit)
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    std::uint64_t m = magnitude.Low64();
    // Negating in unsigned arithmetic avoids signed overflow for 2^63, whose bit pattern is
    // already that of the lowest Int64.
    return _negative ? static_cast<std::int64_t>(0 - m) : static_cast<std::int64_t>(m);
}

std::int32_t Decimal::ToInt32() const {
    std::int64_t value = ToInt64();
    if (value < INT32_MIN || value > INT32_MAX)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(value);
}

Decimal Decimal::Round(const Decimal& d, int decimals) {
    if (decimals < 0 || decimals > kMaxScale)
        throw std::out_of_range("Decimal can only round to between 0 and 28 digits of precision.");
    return DecimalAccess::ToScale(d, decimals, RoundingMode::HalfEven);
}

Decimal Decimal::Truncate(const Decimal& d) {
    return DecimalAccess::ToScale(d, 0, RoundingMode::TowardZero);
}

// Rounding toward negative infinity means a larger magnitude for negative values: -1.5 becomes -2,
// while 1.5 becomes 1. Ceiling swaps the two modes.
Decimal Decimal::Floor(const Decimal& d) {
    return DecimalAccess::ToScale(d, 0, d._negative ? RoundingMode::Up : RoundingMode::Down);
}

Decimal Decimal::Ceiling(const Decimal& d) {
    return DecimalAccess::ToScale(d, 0, d._negative ? RoundingMode::Down : RoundingMode::Up);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Wide wa, wb;
    int scale = DecimalAccess::Align(a, b, wa, wb);
    if (a._negative == b._negative)
        return DecimalAccess::FromDigits((wa + wb).ToDigits(), scale, a._negative, false);
    // With opposite signs the smaller magnitude is taken from the larger, as Wide can't go below
    // zero, and the larger operand gives the sign. Equal magnitudes give zero, whose sign Make
    // clears.
    if (wa >= wb) return DecimalAccess::FromDigits((wa - wb).ToDigits(), scale, a._negative, false);
    return DecimalAccess::FromDigits((wb - wa).ToDigits(), scale, b._negative, false);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Two 96-bit factors need at most 192 bits, so the product is exact. The scales add up, so
    // 1.20 * 0.5 is 600 with scale 3, or 0.600; FromDigits rounds if the sum passes 28.
    Wide product = DecimalAccess::Magnitude(a) * DecimalAccess::Magnitude(b);
    return DecimalAccess::FromDigits(product.ToDigits(), a._scale + b._scale, a._negative != b._negative,
                                     false);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    Wide divisor = DecimalAccess::Magnitude(b);
    if (divisor.IsZero()) throw std::domain_error("Attempted to divide by zero.");
    Wide quotient = DecimalAccess::Magnitude(a);
    int scale = a._scale - b._scale;
    // A negative scale is removed by enlarging the dividend before dividing: 1 / 0.25 becomes 100
    // / 25 = 4 with scale 0. This must precede DivMod, which would otherwise lose digits of the
    // integer part.
    if (scale < 0) {
        quotient = quotient * Wide::Pow10(-scale);
        scale = 0;
    }
    Wide remainder = quotient.DivMod(divisor);
    std::string digits = quotient.ToDigits();
    // Further places while the division is inexact, one beyond what can be kept so that the rounding
    // step sees it; whatever is left over is the sticky part.
    while (!remainder.IsZero() && scale <= kMaxScale && digits.size() <= 30) {
        // The remainder is below the divisor, so ten times it allows at most nine subtractions,
        // one decimal digit. For 1 / 8 the remainders 1, 2, 4 give the digits 1, 2, 5 and the
        // scale 3.
        remainder.MulSmall(10);
        int digit = 0;
        while (remainder >= divisor) {
            remainder = remainder - divisor;
            ++digit;
        }
        // Leading zeros are left out because FromDigits counts the length as significant digits,
        // but they still raise the scale: 1 / 16 gives "625" with scale 4.
        if (!digits.empty() || digit != 0) digits.push_back(static_cast<char>('0' + digit));
        ++scale;
    }
    return DecimalAccess::FromDigits(digits, scale, a._negative != b._negative, !remainder.IsZero());
}

// The ordering is weak because 1.0 and 1.00 compare as equivalent although their scales differ.
std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    bool aNegative = a._negative && !a.IsZero(), bNegative = b._negative && !b.IsZero();
    if (aNegative != bNegative) return aNegative ? std::weak_ordering::less : std::weak_ordering::greater;
    Wide wa, wb;
    DecimalAccess::Align(a, b, wa, wb);
    std::strong_ordering magnitude = wa <=> wb;
    // Among negative values the larger magnitude is the smaller number, so the result is reversed.
    if (aNegative) magnitude = 0 <=> magnitude;
    return magnitude;
}

}  // namespace landrix
