#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"

namespace landrix {

// A 3D vector of floats in the left-handed frame: x right, y up, z forward. == is approximate:
// vectors closer than 1e-5 are equal. Converts implicitly to and from Vec2 (z dropped / zero).
struct Vec3 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr operator Vec2() const { return {x, y}; }

    static const Vec3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction, or zero for a vector shorter than 1e-5.
    Vec3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ) { *this = Vec3(newX, newY, newZ); }

    static Vec3 Normalize(Vec3 v) {
        float mag = v.magnitude();
        return mag > kEpsilon ? Vec3(v.x / mag, v.y / mag, v.z / mag) : Vec3();
    }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward.
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return Vec3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static float Magnitude(Vec3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vec3 v) { return v.sqrMagnitude(); }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 Min(Vec3 a, Vec3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vec3 Max(Vec3 a, Vec3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
    static Vec3 ClampMagnitude(Vec3 v, float maxLength);
    static Vec3 Project(Vec3 v, Vec3 onNormal);
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
    static Vec3 Reflect(Vec3 direction, Vec3 normal);
    // The unsigned angle between two directions, in degrees (0 when either is zero).
    static float Angle(Vec3 from, Vec3 to);
    // Angle with the sign of the rotation about axis (positive clockwise looking along the axis).
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
    // Vec3 form of Mathf::SmoothDamp; the magnitude of the change is limited by maxSpeed * smoothTime.
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& currentVelocity, float smoothTime, float maxSpeed,
                           float deltaTime);
    // The same with the frame's delta time (needs a running frame loop).
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& currentVelocity, float smoothTime,
                           float maxSpeed = Mathf::Infinity);

    Vec3& operator+=(Vec3 o) { return *this = Vec3(x + o.x, y + o.y, z + o.z); }
    Vec3& operator-=(Vec3 o) { return *this = Vec3(x - o.x, y - o.y, z - o.z); }
    Vec3& operator*=(float d) { return *this = Vec3(x * d, y * d, z * d); }
    Vec3& operator/=(float d) { return *this = Vec3(x / d, y / d, z / d); }
};

inline constexpr Vec3 Vec3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Vec3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Vec3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 Vec3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Vec3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 Vec3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vec3 Vec3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                             Mathf::NegativeInfinity};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(Vec3 a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vec3 operator*(float d, Vec3 a) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vec3 operator/(Vec3 a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
inline bool operator==(Vec3 a, Vec3 b) {
    return (a - b).sqrMagnitude() < Vec3::kEpsilon * Vec3::kEpsilon;
}

}  // namespace landrix
