#pragma once

#include "engine/di/MonoInstaller.h"

namespace landrix {

class CoreLevelScreens;
class GameCoreCameraStateProvider;
class RectTransform;
struct CoreGameContent;

// The level scene's installer: the level's content, its board objects, its camera and screens,
// the goal's conditions, the level controller, which the container makes at once so the level
// starts when the install ends, and the level's rows of the debug menu.
class CoreGameInstaller final : public MonoInstaller {
public:
    CoreGameContent* _content = nullptr;
    GameCoreCameraStateProvider* _gameCoreCameraStateProvider = nullptr;
    CoreLevelScreens* _screens = nullptr;
    RectTransform* _hudRoot = nullptr;

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
