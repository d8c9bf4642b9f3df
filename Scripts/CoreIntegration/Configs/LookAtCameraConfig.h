#pragma once

#include "engine/math/Quaternion.h"

namespace landrix {

// The world rotation board buildings, icons and highlights take so that they face the camera.
struct LookAtCameraConfig {
    Quaternion LookAtCameraRotation;
};

}  // namespace landrix
