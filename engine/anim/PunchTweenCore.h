#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/anim/AccessorTweenCore.h"
#include "engine/anim/TweenTraits.h"

namespace landrix::detail {

// The punch's offset from the start value, as a fraction of the punch, at fraction `t` of the
// tween: `vibrato` half-swings (the first towards the punch) under a linear decay, so it ends at
// exactly 0. Swings away from the punch are scaled by `elasticity` (0: none, 1: as far).
inline float PunchAmount(float t, int vibrato, float elasticity) {
    const float swing =
        std::sin(t * static_cast<float>(vibrato < 1 ? 1 : vibrato) * std::numbers::pi_v<float>);
    return (swing < 0.0f ? swing * elasticity : swing) * (1.0f - t);
}

// A decaying oscillation of a value around its start, ending where it began.
template <class T>
class PunchTweenCore final : public AccessorTweenCore<T> {
public:
    PunchTweenCore(std::function<T()> getter, std::function<void(T)> setter, T punch, int vibrato,
                   float elasticity)
        : AccessorTweenCore<T>(std::move(getter), std::move(setter)),
          _punch(std::move(punch)),
          _vibrato(vibrato),
          _elasticity(elasticity) {}

protected:
    void OnStartup() override { this->_start = this->_getter(); }
    void Render(double position, int, bool) override {
        const float t = this->EasedFraction(position);
        this->_setter(
            t >= 1.0f ? this->_start
                      : TweenTraits<T>::Offset(this->_start, _punch, PunchAmount(t, _vibrato, _elasticity)));
    }

private:
    T _punch;
    int _vibrato;
    float _elasticity;
};

}  // namespace landrix::detail
