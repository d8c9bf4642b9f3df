#pragma once

#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

// The menu's answer: its map camera, which never blends.
class MetaMapCameraStateProvider final : public Component, public ICameraStateProvider {
public:
    LANDRIX_INTERFACES(ICameraStateProvider);

    // Scene content.
    Ref<Camera> _worldCamera;

    Camera* WorldCamera() const override { return _worldCamera.Get(); }
    bool IsBlending() const override { return false; }
};

}  // namespace landrix
