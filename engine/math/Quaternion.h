#pragma once

#include "engine/math/Vec3.h"

namespace landrix {

// A rotation. Angles are in degrees; Euler(x, y, z) turns about z first, then x, then y (each about
// the fixed world axes), and eulerAngles() gives them back in 0..360. In the left-handed frame a
// positive angle about an axis turns clockwise when looking along the axis: 90 degrees about up maps
// forward to right. == compares rotations approximately (a quaternion and its negation compare
// unequal although they rotate alike; use Angle for that).
struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The identity rotation.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    // The Euler angles in degrees, each in 0..360. Near x = +-90 (gimbal lock) z is 0 and y carries the
    // whole turn about the vertical.
    Vec3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // The angle in degrees and the unit axis of this rotation (axis right for the identity).
    void ToAngleAxis(float& angle, Vec3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vec3 euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, Vec3 axis);
    // The rotation that turns fromDirection onto toDirection along the shortest arc.
    static Quaternion FromToRotation(Vec3 fromDirection, Vec3 toDirection);
    // The rotation whose forward is `forward` and whose up lies in the plane of forward and `upwards`.
    // A zero forward gives the identity; an upwards parallel to forward gives the shortest arc from
    // world forward.
    static Quaternion LookRotation(Vec3 forward, Vec3 upwards = Vec3::up);
    static Quaternion Inverse(Quaternion rotation);
    static Quaternion Normalize(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) * v == a * (b * v).
Quaternion operator*(Quaternion a, Quaternion b);
// Rotates a point or direction.
Vec3 operator*(Quaternion rotation, Vec3 point);
inline bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}

}  // namespace landrix
