/*
 * Compares EvaluateEase with independent closed forms of the easing curves. Each entry of the
 * table pairs an Ease with a function of x = time / duration, and the parameterized test samples
 * both at 17 points, once over 1 s and once over 3 s. The remaining tests cover the optional
 * overshoot, amplitude and period arguments and a duration of zero. The reference works in double
 * while the engine is given floats, hence the tolerances.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace landrix {
namespace {

constexpr double Pi = std::numbers::pi;

// The curves in their closed form over x = time / duration, written apart from the engine's.
double Bounce(double x) {
    // n equals d * d, so the first parabola reaches exactly 1 at x = 1 / d. The others have their
    // low points at 0.75, 0.9375 and 0.984375 and meet at 1: at x = 2 / d the second gives 7.5625
    // * (0.5 / 2.75)^2 + 0.75 = 1.
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

double ElasticIn(double x, double a, double p) {
    // The end points are returned as they are because the formula leaves a remainder at x = 0,
    // where the power is still 2^-10.
    if (x == 0 || x == 1) return x;
    // s shifts the sine so that the curve arrives at 1: at x = 1 the sine is -1 / a, which the
    // factor -a turns into 1. The amplitude must be at least 1, since asin has no real value above
    // 1.
    const double s = p / (2 * Pi) * std::asin(1 / a);
    return -(a * std::pow(2, 10 * (x - 1)) * std::sin((x - 1 - s) * 2 * Pi / p));
}

double ElasticOut(double x, double a, double p) {
    // Here the remainder is at x = 1, where 2^-10 is left of the decay. At x = 0 the formula
    // already gives 0, as a * (-1 / a) + 1.
    if (x == 0 || x == 1) return x;
    const double s = p / (2 * Pi) * std::asin(1 / a);
    return a * std::pow(2, -10 * x) * std::sin((x - s) * 2 * Pi / p) + 1;
}

// A row of the table; the name becomes the suffix of the generated test's name, so it must be
// unique and made of letters, digits or underscores.
struct EaseCase {
    const char* name;
    Ease ease;
    std::function<double(double)> expected;
};

// C1 stands for the engine's default overshoot, and the elastic rows use it as their amplitude,
// because EvaluateEase takes both through the same argument. C3 is C1 + 1 so that InBack ends at
// C3 - C1 = 1.
const double C1 = 1.70158, C2 = C1 * 1.525, C3 = C1 + 1;

const EaseCase Cases[] = {
    {"Linear", Ease::Linear, [](double x) { return x; }},
    {"InSine", Ease::InSine, [](double x) { return 1 - std::cos(x * Pi / 2); }},
    {"OutSine", Ease::OutSine, [](double x) { return std::sin(x * Pi / 2); }},
    {"InOutSine", Ease::InOutSine, [](double x) { return -(std::cos(Pi * x) - 1) / 2; }},
    {"InQuad", Ease::InQuad, [](double x) { return x * x; }},
    {"OutQuad", Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {"InOutQuad", Ease::InOutQuad,
     [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {"InCubic", Ease::InCubic, [](double x) { return x * x * x; }},
    {"OutCubic", Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {"InOutCubic", Ease::InOutCubic,
     [](double x) { return x < 0.5 ? 4 * std::pow(x, 3) : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {"InQuart", Ease::InQuart, [](double x) { return std::pow(x, 4); }},
    {"OutQuart", Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {"InOutQuart", Ease::InOutQuart,
     [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {"InQuint", Ease::InQuint, [](double x) { return std::pow(x, 5); }},
    {"OutQuint", Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {"InOutQuint", Ease::InOutQuint,
     [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {"InExpo", Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {"OutExpo", Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {"InOutExpo", Ease::InOutExpo,
     [](double x) {
         // Without this line x = 0 would give 2^-10 / 2, about 0.0005, which is far outside the
         // tolerance of 2e-5.
         if (x == 0 || x == 1) return x;
         return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {"InCirc", Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {"OutCirc", Ease::OutCirc, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {"InOutCirc", Ease::InOutCirc,
     [](double x) {
         return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {"InBack", Ease::InBack, [](double x) { return C3 * x * x * x - C1 * x * x; }},
    {"OutBack", Ease::OutBack,
     [](double x) { return 1 + C3 * std::pow(x - 1, 3) + C1 * std::pow(x - 1, 2); }},
    {"InOutBack", Ease::InOutBack,
     [](double x) {
         // Both halves meet at 0.5 whatever C2 is: at x = 0.5 the first gives ((C2 + 1) - C2) / 2
         // and the second (-(C2 + 1) + C2 + 2) / 2.
         return x < 0.5 ? (std::pow(2 * x, 2) * ((C2 + 1) * 2 * x - C2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((C2 + 1) * (2 * x - 2) + C2) + 2) / 2;
     }},
    {"InElastic", Ease::InElastic, [](double x) { return ElasticIn(x, C1, 0.3); }},
    {"OutElastic", Ease::OutElastic, [](double x) { return ElasticOut(x, C1, 0.3); }},
    {"InOutElastic", Ease::InOutElastic,
     [](double x) {
         // Each half is the in or out curve over twice the time, with the longer in-out period.
         return x < 0.5 ? ElasticIn(2 * x, C1, 0.45) / 2 : (ElasticOut(2 * x - 1, C1, 0.45) + 1) / 2;
     }},
    {"InBounce", Ease::InBounce, [](double x) { return 1 - Bounce(1 - x); }},
    {"OutBounce", Ease::OutBounce, [](double x) { return Bounce(x); }},
    {"InOutBounce", Ease::InOutBounce,
     [](double x) { return x < 0.5 ? (1 - Bounce(1 - 2 * x)) / 2 : (1 + Bounce(2 * x - 1)) / 2; }},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, FollowsItsClosedFormFromZeroToOne) {
    const auto& c = GetParam();
    // Sixteenths are exact in binary, so x = 0.5, where the in-out curves change branch, and both
    // ends are hit exactly.
    for (int i = 0; i <= 16; ++i) {
        const double x = i / 16.0;
        // The first call leaves the period at its default, which must be longer for InOutElastic.
        // The second passes it in seconds, so it has to grow with the duration: 0.3 becomes 0.9
        // and 0.45 becomes 1.35 over 3 s.
        EXPECT_NEAR(EvaluateEase(c.ease, static_cast<float>(x), 1.0f), c.expected(x), 2e-5) << "at " << x;
        // The same fraction of a longer duration gives the same value.
        EXPECT_NEAR(EvaluateEase(c.ease, static_cast<float>(3 * x), 3.0f, DefaultOvershoot,
                                 3 * (c.ease == Ease::InOutElastic ? 0.45f : 0.3f)),
                    c.expected(x), 2e-5)
            << "at " << x << " of 3 s";
    }
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseParametersTest, ElasticAmplitudeAndPeriodShapeTheCurve) {
    // An amplitude below 1 counts as 1; the default period is 0.3 of the duration.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.5f, 0.4f), ElasticOut(0.3, 1.0 + 1e-12, 0.4),
                2e-5);
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 1.0f, 2.0f, 0.2f), ElasticOut(0.25, 2.0, 0.2), 2e-5);
    // With no period given, 0.5 s of 2 s is x = 0.25 and must match a period of 0.3 in fractions,
    // that is 0.6 s.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 2.0f), ElasticOut(0.25, C1, 0.3), 2e-5);
    // An overshoot of 3 gives the factors 4 and 3: 1 + 4 * (-0.125) + 3 * 0.25 = 1.25.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 1.0f, 3.0f), 1 + 4 * std::pow(-0.5, 3) + 3 * 0.25, 1e-6);
}

TEST(EaseParametersTest, ZeroDurationIsAlreadyAtTheEnd) {
    // Time over duration would be 0 / 0 here, so the end value has to come from a separate case,
    // not from the curve.
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 0.0f, 0.0f), 1.0f);
}

}  // namespace
}  // namespace landrix
