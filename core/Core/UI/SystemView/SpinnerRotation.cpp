/*
 * Turns its object about z by Speed times the unscaled frame time, so it keeps spinning while game
 * time is paused.
 */
#include "core/Core/UI/SystemView/SpinnerRotation.h"

#include "engine/async/Time.h"
#include "engine/scene/Transform.h"

namespace landrix {

void SpinnerRotation::Update() {
    Transform& transform = GetTransform();
    Vec3 angles = transform.LocalEulerAngles();
    angles.z -= Speed * Time::UnscaledDeltaTime();
    transform.SetLocalEulerAngles(angles);
}

}  // namespace landrix
