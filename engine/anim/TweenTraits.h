#pragma once

#include <random>

namespace landrix {

// How the tween engine moves a value of type T. The general form suits every type with `a - b`,
// `a + b` and `a * float` (floats, vectors, colours); types that need another rule (rotations)
// specialise it.
template <class T>
struct TweenTraits {
    // The change that takes `from` to `to`.
    static T Difference(const T& from, const T& to) { return to - from; }
    // `value` moved on by `amount` times `change`; amount may lie outside 0..1.
    static T Offset(const T& value, const T& change, float amount) { return value + change * amount; }
    // `strength` scaled by a random amount in -1..1 (per component for vectors), for shakes.
    static T Jitter(const T& strength, std::mt19937& random) {
        return strength * std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
    }
};

}  // namespace landrix
