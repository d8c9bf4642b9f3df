#pragma once

#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/scene/Component.h"

namespace landrix {

// The level's world camera; it never blends between views.
class GameCoreCameraStateProvider final : public Component, public ICameraStateProvider {
public:
    LANDRIX_INTERFACES(ICameraStateProvider);

    Camera* _worldCamera = nullptr;

    Camera* WorldCamera() const override { return _worldCamera; }
    bool IsBlending() const override { return false; }
};

}  // namespace landrix
