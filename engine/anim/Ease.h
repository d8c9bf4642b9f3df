#pragma once

namespace landrix {

// The named easing curves of the tween engine. Each maps elapsed time to the fraction of the way
// from the start value to the end value: 0 at the start, 1 at the end, beyond either for the
// overshooting curves (back, elastic).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that sets none.
inline constexpr Ease DefaultEase = Ease::OutQuad;
// The overshoot of the back curves, and the amplitude of the elastic ones, when a tween sets none.
inline constexpr float DefaultOvershoot = 1.70158f;

// The eased fraction after `time` of `duration` seconds. `overshootOrAmplitude` is the back
// curves' overshoot or the elastic curves' amplitude (below 1 counts as 1); `period` is the
// elastic curves' period in seconds, 0 for the default (0.3 of the duration, 0.45 for in-out).
float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude = DefaultOvershoot,
                   float period = 0.0f);

}  // namespace landrix
