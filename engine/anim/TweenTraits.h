#pragma once

#include <random>

#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

namespace detail {
inline float RandomUnit(std::mt19937& random) {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
}
// `strength` scaled by random amounts in -1..1, per component for vectors.
inline float Jitter(float strength, std::mt19937& random) {
    return strength * RandomUnit(random);
}
inline Vec2 Jitter(Vec2 strength, std::mt19937& random) {
    const float x = RandomUnit(random);
    return Vec2(strength.x * x, strength.y * RandomUnit(random));
}
inline Vec3 Jitter(Vec3 strength, std::mt19937& random) {
    const float x = RandomUnit(random);
    const float y = RandomUnit(random);
    return Vec3(strength.x * x, strength.y * y, strength.z * RandomUnit(random));
}
}  // namespace detail

// How the tween engine moves a value of type T. The general form suits every type with `a - b`,
// `a + b` and `a * float` (floats, vectors, colours); rotations specialise it.
template <class T>
struct TweenTraits {
    // The change that takes `from` to `to`.
    static T Difference(const T& from, const T& to) { return to - from; }
    // `value` moved on by `amount` times `change`; amount may lie outside 0..1.
    static T Offset(const T& value, const T& change, float amount) { return value + change * amount; }
    // A random offset within `strength`, for shakes.
    static T Jitter(const T& strength, std::mt19937& random) { return detail::Jitter(strength, random); }
};

// Rotations turn the shortest way; the change is the rotation from the start to the end.
template <>
struct TweenTraits<Quaternion> {
    static Quaternion Difference(Quaternion from, Quaternion to) { return Quaternion::Inverse(from) * to; }
    static Quaternion Offset(Quaternion value, Quaternion change, float amount) {
        return value * Quaternion::SlerpUnclamped(Quaternion::identity, change, amount);
    }
};

}  // namespace landrix
