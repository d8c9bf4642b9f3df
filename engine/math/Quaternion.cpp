/*
 * Builds rotations from angles, axes and directions, composes and applies them, reads them back as
 * angles, and blends between them. Euler multiplies three AngleAxis turns, and eulerAngles undoes
 * exactly that order, so the two must change together. LookRotation makes three perpendicular axes
 * and hands them to FromBasis. Slerp and RotateTowards end in SlerpUnclamped, which falls back to
 * LerpUnclamped for close rotations. The two operators do not normalise, so they rely on unit
 * quaternions from their callers.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace landrix {

namespace {

// Degrees folded into 0..360.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-10 becomes 359.9999999999, which rounds to 360 as a float;
    // returning 0 keeps the range half open.
    return result >= 360.0f ? 0.0f : result;
}

// The rotation whose basis vectors (the columns of its matrix) are right, up and forward.
Quaternion FromBasis(Vec3 r, Vec3 u, Vec3 f) {
    float trace = r.x + u.y + f.z;
    // Each branch computes s as four times one component and divides by it, so that component must
    // not be near zero. A positive trace means w is above 0.5 in size; otherwise the largest
    // diagonal element picks x, y or z. Half a turn about up has the diagonal -1, 1, -1, so the y
    // branch gets s = 4 and gives (0, 1, 0, 0).
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quaternion q, Vec3 p) {
    // These are the terms of the rotation matrix for a unit q; any other length would distort the
    // vector, not just turn it.
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

Quaternion Quaternion::AngleAxis(float angle, Vec3 axis) {
    Vec3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    double half = angle * 0.5 * (3.14159265358979323846 / 180.0);
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}

Vec3 Quaternion::eulerAngles() const {
    // Normalised in double, so the matrix below is a rotation to double precision even near the
    // poles, where yaw and roll are read from elements of the size of cos(pitch).
    double qx = x, qy = y, qz = z, qw = w;
    const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm < Mathf::Epsilon) return {};
    qx /= norm, qy /= norm, qz /= norm, qw /= norm;
    // Elements of the rotation matrix Ry * Rx * Rz.
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m02 = 2.0 * (qx * qz + qw * qy), m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz), m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // cos(pitch) from the yaw elements rather than asin(m12): asin loses half the digits near +-1.
    const double cosPitch = std::hypot(m02, m22);
    // cosPitch is never negative, so pitch stays within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as (80, 180, 180), the same rotation.
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw, roll;
    // Only where cos(pitch) is float noise (the pitch within about 1e-4 degrees of +-90) are yaw and
    // roll one turn; ignoring roll there moves the rotation by less than 1e-3 degrees.
    if (cosPitch > 2e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // m02 and m22 vanish here, so yaw comes from the x column, which is (cos yaw, 0, -sin yaw)
        // when roll is 0. Euler(90, 30, 10) reads back as (90, 20, 0).
        yaw = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        roll = 0.0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angle, Vec3& axis) const {
    Quaternion q = normalized();
    // q and -q are the same rotation; making w non-negative keeps the angle in 0..180. A turn of
    // 270 degrees about up becomes 90 about down.
    if (q.w < 0.0f) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
    angle = 2.0f * std::acos(std::min(q.w, 1.0f)) * Mathf::Rad2Deg;
    // This is the sine of the half angle. Near zero the axis cannot be recovered by division, so a
    // fixed one is returned.
    float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    axis = s < 0.000001f ? Vec3::right : Vec3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::FromToRotation(Vec3 fromDirection, Vec3 toDirection) {
    Vec3 from = fromDirection.normalized(), to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity;
    float d = Vec3::Dot(from, to);
    if (d >= 1.0f - kEpsilon) return identity;
    if (d <= -1.0f + kEpsilon) {
        // Opposite directions: half a turn about any axis across `from`.
        Vec3 axis = Vec3::Cross(Vec3::right, from);
        // The first cross product vanishes when `from` lies along the x axis.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::Cross(Vec3::up, from);
        return AngleAxis(180.0f, axis);
    }
    Vec3 axis = Vec3::Cross(from, to);
    // s is twice the cosine of the half angle, and the cross product has the length of the full
    // sine, so dividing leaves the half sine. For perpendicular directions d = 0, s = 1.414 and w
    // = 0.707, a 90 degree turn.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Quaternion(axis.x / s, axis.y / s, axis.z / s, s * 0.5f).normalized();
}

Quaternion Quaternion::LookRotation(Vec3 forward, Vec3 upwards) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vec3 r = Vec3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vec3::forward, f);
    r = r.normalized();
    // Already a unit vector, since f and r are perpendicular unit vectors.
    Vec3 u = Vec3::Cross(f, r);
    return FromBasis(r, u, f).normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing by the squared length gives a true inverse for non-unit input too: (0, 0, 0, 2)
    // becomes (0, 0, 0, 0.5).
    float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return identity;
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as equal, and the cap keeps acos in its domain.
    // Rotations closer than about 0.16 degrees report 0.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Take the shorter way round.
    if (dot < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        dot = -dot;
    }
    // Close to parallel, sinTheta approaches zero and the weights below lose precision, while a
    // straight blend is nearly the same arc.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(dot);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    float s = 1.0f - t;
    return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle gives 0 for nearly equal rotations, so the last small step lands exactly on `to`, and
    // the division below has a non-zero divisor.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a
    // negative limit turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace landrix
