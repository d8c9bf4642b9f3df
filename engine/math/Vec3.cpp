/*
 * Implements the longer Vec3 operations: stepping, projection, reflection, angles and smoothing.
 * Those that divide by a length handle the zero case first.
 */
#include "engine/math/Vec3.h"

#include "engine/async/Time.h"
#include "engine/math/detail/SmoothDampVector.h"

namespace landrix {

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    Vec3 to = target - current;
    float sqDist = to.sqrMagnitude();
    // The step is squared for this test, so a negative one has to be excluded separately; it moves
    // away from the target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vec3 Vec3::ClampMagnitude(Vec3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vec3 Vec3::Project(Vec3 v, Vec3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (0,
    // 2, 0) gives 6 / 4 = 1.5 and so (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vec3 Vec3::ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    // A near-zero normal defines no plane, so v stays whole, matching the zero that Project
    // returns.
    if (sqrMag < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vec3 Vec3::Reflect(Vec3 direction, Vec3 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

float Vec3::Angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float angle = Angle(from, to);
    // The cross product of right and up is forward, so that turn about forward is +90 degrees.
    return angle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

}  // namespace landrix
