/*
 * Copies the configured rotation onto the object's transform; without a config the rotation stays
 * as it is.
 */
#include "Scripts/MainMenu/Camera/LookAtCamera.h"

#include "engine/scene/Transform.h"

namespace landrix {

void LookAtCamera::Apply() {
    if (_config) GetTransform().SetRotation(_config->LookAtCameraRotation);
}

}  // namespace landrix
