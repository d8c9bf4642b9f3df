/*
 * Provides the 2D float vector and its arithmetic, nearly all inline and passed by value. Lengths
 * are compared in squared form where possible, so a square root is taken only when the real length
 * is needed. Functions that divide by a length first test for zero or near-zero vectors and return
 * a fixed result for them. Angles are in degrees, with y pointing up.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace landrix {

// A 2D vector of floats. == is approximate: vectors closer than 1e-5 are equal.
struct Vec2 {
    // Serves both as the shortest length Normalize accepts and as the distance within which ==
    // holds.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static const Vec2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // Index 0 is x; every other index gives y.
    float& operator[](int index) { return index == 0 ? x : y; }
    float operator[](int index) const { return index == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction, or zero for a vector shorter than 1e-5.
    Vec2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Divides by the length, so (3, 4) with length 5 becomes (0.6, 0.8). The threshold avoids
    // dividing by zero or by a length too small to give a useful direction.
    static Vec2 Normalize(Vec2 v) {
        float mag = v.magnitude();
        return mag > kEpsilon ? Vec2(v.x / mag, v.y / mag) : Vec2();
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return Vec2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vec2 Min(Vec2 a, Vec2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vec2 Max(Vec2 a, Vec2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from (0, 0) to (10, 0), 1.5 gives (15, 0). Lerp clamps t
    // first and so stays between the ends.
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistanceDelta) {
        Vec2 to(target.x - current.x, target.y - current.y);
        float sqDist = to.sqrMagnitude();
        // Returning the target when it is within reach prevents overshooting, and the zero test
        // protects the division below. The sign check is needed because squaring hides a negative
        // step, which is meant to move away from the target. From (0, 0) to (3, 4), a step of 5
        // arrives exactly and a step of 1 gives (0.6, 0.8).
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = std::sqrt(sqDist);
        return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta};
    }
    // Shortens without turning: (6, 8) limited to 5 has a squared length of 100, a scale of 0.5
    // and becomes (3, 4). Shorter vectors come back unchanged.
    static Vec2 ClampMagnitude(Vec2 v, float maxLength) {
        float sqr = v.sqrMagnitude();
        if (sqr <= maxLength * maxLength) return v;
        float scale = maxLength / std::sqrt(sqr);
        return {v.x * scale, v.y * scale};
    }
    // Expects a unit normal, since its length is not divided out. Direction (1, -1) with normal
    // (0, 1) has a dot product of -1 and a factor of 2, giving (1, 1).
    static Vec2 Reflect(Vec2 direction, Vec2 normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    // A quarter turn counter-clockwise: right becomes up.
    static Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
    // The unsigned angle between two directions, in degrees (0 when either is zero).
    static float Angle(Vec2 from, Vec2 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // Without this, a zero vector would cause a division by zero.
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the ratio slightly past 1 for parallel vectors, where acos would
        // return NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // The angle from one direction to the other, positive counter-clockwise.
    static float SignedAngle(Vec2 from, Vec2 to) {
        // The 2D cross product is positive when to lies counter-clockwise of from: right to up
        // gives 1, so +90 degrees.
        float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
    // Vec2 form of Mathf::SmoothDamp; the magnitude of the change is limited by maxSpeed * smoothTime.
    static Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& currentVelocity, float smoothTime, float maxSpeed,
                           float deltaTime);
    // The same with the frame's delta time (needs a running frame loop).
    static Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& currentVelocity, float smoothTime,
                           float maxSpeed = Mathf::Infinity);

    Vec2& operator+=(Vec2 o) { return *this = Vec2(x + o.x, y + o.y); }
    Vec2& operator-=(Vec2 o) { return *this = Vec2(x - o.x, y - o.y); }
    Vec2& operator*=(float d) { return *this = Vec2(x * d, y * d); }
    Vec2& operator/=(float d) { return *this = Vec2(x / d, y / d); }
};

// These follow the class because a member of type Vec2 cannot be initialised while Vec2 is
// incomplete.
inline constexpr Vec2 Vec2::zero{0.0f, 0.0f};
inline constexpr Vec2 Vec2::one{1.0f, 1.0f};
inline constexpr Vec2 Vec2::up{0.0f, 1.0f};
inline constexpr Vec2 Vec2::down{0.0f, -1.0f};
inline constexpr Vec2 Vec2::left{-1.0f, 0.0f};
inline constexpr Vec2 Vec2::right{1.0f, 0.0f};
inline constexpr Vec2 Vec2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vec2 Vec2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
// Component-wise product.
inline Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
// Component-wise as well, so a zero in b gives an infinity or NaN in that component only.
inline Vec2 operator/(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
inline Vec2 operator*(Vec2 a, float d) {
    return {a.x * d, a.y * d};
}
inline Vec2 operator*(float d, Vec2 a) {
    return {a.x * d, a.y * d};
}
inline Vec2 operator/(Vec2 a, float d) {
    return {a.x / d, a.y / d};
}
// Compares squared distances to avoid a square root. Closeness does not chain: two vectors that
// each equal a third may still differ from one another.
inline bool operator==(Vec2 a, Vec2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < Vec2::kEpsilon * Vec2::kEpsilon;
}

}  // namespace landrix
