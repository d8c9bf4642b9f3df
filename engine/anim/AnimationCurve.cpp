/*
 * Keeps keys in time order and evaluates the curve by finding the two keys around a time and
 * blending their values and slopes. Both constructors go through AddKey, so keys may arrive
 * unsorted.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace landrix {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& key : keys) AddKey(key);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                               [](const Keyframe& k, float time) { return k.Time < time; });
    if (at != _keys.end() && at->Time == key.Time) {
        *at = key;
    } else {
        _keys.insert(at, key);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // Past the early returns a numeric time lies strictly between the outer keys, so the key found
    // has a left neighbour and dt is above 0.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    if (std::isinf(k0.OutTangent) || std::isinf(k1.InTangent)) return k0.Value;
    const float dt = k1.Time - k0.Time;
    const float s = (time - k0.Time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time, hence the factor dt. Keys (0, 0) and (2, 10) with flat slopes
    // give 5 at time 1.
    return h00 * k0.Value + h10 * dt * k0.OutTangent + h01 * k1.Value + h11 * dt * k1.InTangent;
}

}  // namespace landrix
