/*
 * Maps time t out of a duration d to progress along an easing curve, from 0 at the start to 1 at
 * the end, up to rounding; elastic and back curves may leave that range in between. EvaluateEase
 * picks the formula, with helpers for bounce and elastic. The elastic curves read s as amplitude
 * and period in the unit of d, while the back curves read s as overshoot. Time is not clamped, so
 * callers keep t within 0 to d.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace landrix {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;
constexpr float HalfPi = 0.5f * Pi;

// Four parabolas of equal curvature, meeting at height 1, with low points at 0, 0.75, 0.9375 and
// 0.984375. Halfway, t is 0.5 and falls in the second, giving 0.765625.
float OutBounce(float t, float d) {
    t /= d;
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t, float d) {
    // The out curve run backwards and turned upside down.
    return 1.0f - OutBounce(d - t, d);
}

// The phase shift of the elastic curves for an amplitude and a period.
float ElasticShift(float& amplitude, float period) {
    // Below 1 the asin would have no result, so the amplitude is raised to 1, in the caller's
    // variable too. A quarter period is what the formula below gives for 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Makes the sine equal 1/amplitude where the curve meets its end value. Amplitude 2 gives a
    // twelfth of the period.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float d, float s, float period) {
    // A duration of zero or less counts as finished, which also avoids dividing by zero.
    if (d <= 0.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t / d;
        case Ease::InSine:
            return 1.0f - std::cos(t / d * HalfPi);
        case Ease::OutSine:
            return std::sin(t / d * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t / d) - 1.0f);
        case Ease::InQuad:
            t /= d;
            return t * t;
        case Ease::OutQuad:
            t /= d;
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The in-out curves scale t to 0..2: the in curve at half height up to 1, then the out
            // curve. With t 3 and d 4, t becomes 1.5, then 0.5, and the result is 0.875.
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            t /= d;
            return t * t * t;
        case Ease::OutCubic:
            t = t / d - 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            t /= d;
            return t * t * t * t;
        case Ease::OutQuart:
            t = t / d - 1.0f;
            // The shifted t runs from -1 to 0 and an even power loses its sign, hence the negation
            // that the cubic and quintic forms do without.
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            t /= d;
            return t * t * t * t * t;
        case Ease::OutQuint:
            t = t / d - 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // The power is still about 0.001 at t 0, so the start is returned exactly; OutExpo
            // does the same for its end.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t / d - 1.0f));
        case Ease::OutExpo:
            return t == d ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t / d);
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == d) return 1.0f;
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc:
            t /= d;
            // Needs t within d: beyond it the root's argument turns negative.
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t = t / d - 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t /= d * 0.5f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d;
            if (t == 1.0f) return 1.0f;
            // A period of 0 selects the default, 0.3 of the duration: 0.6 for d 2.
            const float p = period == 0.0f ? d * 0.3f : period;
            const float shift = ElasticShift(s, p);
            t -= 1.0f;
            // t is multiplied back by d because shift and p are in time units.
            return -(s * std::pow(2.0f, 10.0f * t) * std::sin((t * d - shift) * TwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d;
            if (t == 1.0f) return 1.0f;
            const float p = period == 0.0f ? d * 0.3f : period;
            const float shift = ElasticShift(s, p);
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * TwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d * 0.5f;
            if (t == 2.0f) return 1.0f;
            const float p = period == 0.0f ? d * (0.3f * 1.5f) : period;
            const float shift = ElasticShift(s, p);
            t -= 1.0f;
            if (t < 0.0f)
                return -0.5f * (s * std::pow(2.0f, 10.0f * t) * std::sin((t * d - shift) * TwoPi / p));
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * TwoPi / p) * 0.5f + 1.0f;
        }
        case Ease::InBack:
            t /= d;
            // With s 0 this is the plain cubic; a larger s dips below 0 first. With s 1.7, halfway
            // gives -0.0875.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t = t / d - 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack:
            // Each half is drawn at half height, so s is enlarged to keep the overshoot: for 1.7
            // it stays about a tenth.
            s *= 1.525f;
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        case Ease::InBounce:
            return InBounce(t, d);
        case Ease::OutBounce:
            return OutBounce(t, d);
        case Ease::InOutBounce:
            // Doubling t fits a whole bounce curve into each half of the duration.
            if (t < d * 0.5f) return InBounce(t * 2.0f, d) * 0.5f;
            return OutBounce(t * 2.0f - d, d) * 0.5f + 0.5f;
    }
    // A value without a case above eases linearly.
    return t / d;
}

}  // namespace landrix
