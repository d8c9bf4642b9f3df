#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/anim/AccessorTweenCore.h"
#include "engine/anim/TweenTraits.h"

namespace landrix::detail {

// A value jolted around its start: straight moves through random offsets within `strength`,
// `vibrato` of them per second (at least one), fading towards the end when asked, and back to
// the start at the end. The offsets are drawn when the tween starts.
template <class T>
class ShakeTweenCore final : public AccessorTweenCore<T> {
public:
    ShakeTweenCore(std::function<T()> getter, std::function<void(T)> setter, T strength, int vibrato,
                   bool fadeOut, std::mt19937& random)
        : AccessorTweenCore<T>(std::move(getter), std::move(setter)),
          _strength(std::move(strength)),
          _vibrato(vibrato),
          _fadeOut(fadeOut),
          _random(random) {}

protected:
    void OnStartup() override {
        this->_start = this->_getter();
        const int segments = std::max(2, static_cast<int>(std::lround(_vibrato * this->duration)));
        _offsets.assign(static_cast<std::size_t>(segments) + 1, T{});
        for (int i = 1; i < segments; ++i) {
            const float fade = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
            _offsets[static_cast<std::size_t>(i)] = TweenTraits<T>::Jitter(_strength, _random) * fade;
        }
    }
    void Render(double position, int, bool) override {
        const float t = std::clamp(this->EasedFraction(position), 0.0f, 1.0f);
        const float at = t * static_cast<float>(_offsets.size() - 1);
        const auto index = std::min(static_cast<std::size_t>(at), _offsets.size() - 2);
        const float within = at - static_cast<float>(index);
        const T& a = _offsets[index];
        const T offset =
            TweenTraits<T>::Offset(a, TweenTraits<T>::Difference(a, _offsets[index + 1]), within);
        this->_setter(TweenTraits<T>::Offset(this->_start, offset, 1.0f));
    }

private:
    T _strength;
    int _vibrato;
    bool _fadeOut;
    std::mt19937& _random;
    std::vector<T> _offsets;
};

}  // namespace landrix::detail
