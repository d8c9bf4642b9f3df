#include "engine/json/EngineTypes.h"

#include <cstdlib>
#include <mutex>

#include "engine/anim/Ease.h"
#include "engine/json/JsonConverters.h"
#include "engine/json/JsonError.h"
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

const std::string& Text(const JsonValue& json, const char* expected) {
    if (!json.is_string()) throw JsonError(expected);
    return json.get_ref<const std::string&>();
}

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
    JsonConverters::Register<Decimal>(
        [](const Decimal& value) { return JsonValue(std::strtod(value.ToString().c_str(), nullptr)); },
        [](const JsonValue& json, Decimal& value) {
            Decimal parsed;
            if (json.is_number_unsigned())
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
    static std::once_flag once;
    std::call_once(once, [] {
        DescribeValues();
        RegisterConverters();
    });
}

}  // namespace landrix
