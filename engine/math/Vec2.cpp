/*
 * Forwards both SmoothDamp overloads to the shared vector template, the shorter one by way of the
 * longer with the frame's time step. Living here keeps the Time dependency out of the header.
 */
#include "engine/math/Vec2.h"

#include "engine/async/Time.h"
#include "engine/math/detail/SmoothDampVector.h"

namespace landrix {

Vec2 Vec2::SmoothDamp(Vec2 current, Vec2 target, Vec2& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vec2 Vec2::SmoothDamp(Vec2 current, Vec2 target, Vec2& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

}  // namespace landrix
