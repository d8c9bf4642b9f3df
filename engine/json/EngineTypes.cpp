/*
 * Makes the engine's value types known to the JSON layer, once per process. RegisterEngineTypes
 * first describes the plain structs and enums, then installs converters for Decimal, DateTime and
 * TimeSpan, which have a single text or number form. Their readers parse into a local and assign
 * the target only on success, so a failed read leaves the old value. When a number's text is at
 * hand, DecimalOfNumberText builds the Decimal from its characters and not from a double.
 */
#include "engine/json/EngineTypes.h"

#include <algorithm>
#include <mutex>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/json/JsonConverters.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonNumberText.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/DateTime.h"
#include "engine/math/Decimal.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/TimeSpan.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3Int.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// The result refers to the string inside json, so it is valid only while json lives unchanged.
const std::string& Text(const JsonValue& json, const char* expected) {
    if (!json.is_string()) throw JsonError(expected);
    return json.get_ref<const std::string&>();
}

// The JSON number text ("-1.50", "2.5e-3") as the Decimal it writes exactly, scale kept; more than
// 28 places round half to even, beyond the range is std::overflow_error.
Decimal DecimalOfNumberText(std::string_view text) {
    // Shifts the decimal point within a string of digits instead of calculating. Relies on a
    // well-formed JSON number: characters are not checked, and the mantissa must hold a digit. For
    // "2.5e-3" the digits are "25" and the scale is 4, which ends as "0.0025".
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const auto exponentAt = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view rest = text.substr(exponentAt + 1);
        const bool down = rest.starts_with('-');
        if (down || rest.starts_with('+')) rest.remove_prefix(1);
        // Any exponent past a few dozen already means zero or overflow.
        for (char c : rest) exponent = std::min(exponent * 10 + (c - '0'), 1000LL);
        if (down) exponent = -exponent;
    }
    const auto point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    if (point != std::string_view::npos) digits += mantissa.substr(point + 1);
    // The scale is the number of digits after the point once the exponent is applied: "1.25e1" has
    // 2 - 1 = 1 and gives "12.5", while "1e3" has 0 - 3 = -3 and needs zeros appended.
    long long scale = (point == std::string_view::npos ? 0 : static_cast<long long>(mantissa.size() - point - 1)) -
                      exponent;
    // Drops leading zeros but keeps the last digit: "0.05" leaves "5", and "0.00" leaves "0",
    // where the search finds nothing and size - 1 is the smaller value.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (scale < 0) {
        // The cap of 40 keeps a huge exponent from building a long string. Zero gets no padding,
        // so "0e50" stays "0".
        if (digits != "0") digits.append(static_cast<std::size_t>(std::min(-scale, 40LL)), '0');
        scale = 0;
    }
    // Below a unit in the 30th place a value rounds to zero at 28 places, whatever its digits.
    scale = std::min(scale, static_cast<long long>(digits.size()) + 30);
    // Pads so that a digit stands before the point: "25" at scale 4 gets 3 zeros, making "00025",
    // and the point goes in at 5 - 4 = 1.
    if (static_cast<long long>(digits.size()) <= scale)
        digits.insert(0, static_cast<std::size_t>(scale) - digits.size() + 1, '0');
    if (scale > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
    if (negative) digits.insert(0, 1, '-');
    return Decimal::Parse(digits);
}

// The strings are the names used in the JSON, so changing a field's string changes the format.
// Enums are written as numbers, but can be read by the names given here.
void DescribeValues() {
    Describe<Vec2>("Vec2").Field("x", &Vec2::x).Field("y", &Vec2::y);
    Describe<Vec3>("Vec3").Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
    Describe<Vec2Int>("Vec2Int").Field("x", &Vec2Int::x).Field("y", &Vec2Int::y);
    Describe<Vec3Int>("Vec3Int").Field("x", &Vec3Int::x).Field("y", &Vec3Int::y).Field("z", &Vec3Int::z);
    Describe<Quaternion>("Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w);
    Describe<Color>("Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a);
    Describe<Color32>("Color32")
        .Field("r", &Color32::r)
        .Field("g", &Color32::g)
        .Field("b", &Color32::b)
        .Field("a", &Color32::a);
    Describe<Rect>("Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
    Describe<DateTimeKind>("DateTimeKind")
        .Value(DateTimeKind::Unspecified, "Unspecified")
        .Value(DateTimeKind::Utc, "Utc")
        .Value(DateTimeKind::Local, "Local");
    Describe<Ease>("Ease")
        .Value(Ease::Linear, "Linear")
        .Value(Ease::InSine, "InSine")
        .Value(Ease::OutSine, "OutSine")
        .Value(Ease::InOutSine, "InOutSine")
        .Value(Ease::InQuad, "InQuad")
        .Value(Ease::OutQuad, "OutQuad")
        .Value(Ease::InOutQuad, "InOutQuad")
        .Value(Ease::InCubic, "InCubic")
        .Value(Ease::OutCubic, "OutCubic")
        .Value(Ease::InOutCubic, "InOutCubic")
        .Value(Ease::InQuart, "InQuart")
        .Value(Ease::OutQuart, "OutQuart")
        .Value(Ease::InOutQuart, "InOutQuart")
        .Value(Ease::InQuint, "InQuint")
        .Value(Ease::OutQuint, "OutQuint")
        .Value(Ease::InOutQuint, "InOutQuint")
        .Value(Ease::InExpo, "InExpo")
        .Value(Ease::OutExpo, "OutExpo")
        .Value(Ease::InOutExpo, "InOutExpo")
        .Value(Ease::InCirc, "InCirc")
        .Value(Ease::OutCirc, "OutCirc")
        .Value(Ease::InOutCirc, "InOutCirc")
        .Value(Ease::InElastic, "InElastic")
        .Value(Ease::OutElastic, "OutElastic")
        .Value(Ease::InOutElastic, "InOutElastic")
        .Value(Ease::InBack, "InBack")
        .Value(Ease::OutBack, "OutBack")
        .Value(Ease::InOutBack, "InOutBack")
        .Value(Ease::InBounce, "InBounce")
        .Value(Ease::OutBounce, "OutBounce")
        .Value(Ease::InOutBounce, "InOutBounce");
}

void RegisterConverters() {
    UseCopyAssignment<Decimal>();
    // The decimal's own text is written as the number, so its digits do not pass through a double.
    JsonConverters::Register<Decimal>(
        [](const Decimal& value) { return JsonNumberText::Exact(value.ToString()); },
        [](const JsonValue& json, Decimal& value) {
            Decimal parsed;
            // The text comes first because a double cannot hold most decimal fractions exactly,
            // 0.1 among them. Unsigned is tested before integer because is_number_integer is also
            // true for unsigned values, and those above the int64 range would come out wrong. A
            // string is accepted if it parses as a Decimal.
            if (const auto text = JsonNumberText::Of(json))
                parsed = DecimalOfNumberText(*text);
            else if (json.is_number_unsigned())
                parsed = Decimal(json.get<std::uint64_t>());
            else if (json.is_number_integer())
                parsed = Decimal(json.get<std::int64_t>());
            else if (json.is_number_float())
                parsed = Decimal(json.get<double>());
            else if (!json.is_string() || !Decimal::TryParse(json.get_ref<const std::string&>(), parsed))
                throw JsonError("expected a number");
            value = parsed;
        });

    UseCopyAssignment<DateTime>();
    JsonConverters::Register<DateTime>([](const DateTime& value) { return JsonValue(value.ToString()); },
                                       [](const JsonValue& json, DateTime& value) {
                                           DateTime parsed;
                                           // A value that is not a string and a string that is not
                                           // a date give the same message, one from Text and one
                                           // from here.
                                           if (!DateTime::TryParse(Text(json, "expected a date"), parsed))
                                               throw JsonError("expected a date");
                                           value = parsed;
                                       });

    UseCopyAssignment<TimeSpan>();
    JsonConverters::Register<TimeSpan>([](const TimeSpan& value) { return JsonValue(value.ToString()); },
                                       [](const JsonValue& json, TimeSpan& value) {
                                           TimeSpan parsed;
                                           if (!TimeSpan::TryParse(Text(json, "expected a duration"), parsed))
                                               throw JsonError("expected a duration");
                                           value = parsed;
                                       });
}

}  // namespace

void RegisterEngineTypes() {
    // A second run would throw, since JsonConverters::Register refuses a type that already has a
    // converter. Concurrent callers wait in call_once until the registration is complete.
    static std::once_flag once;
    std::call_once(once, [] {
        DescribeValues();
        RegisterConverters();
    });
}

}  // namespace landrix
