#pragma once

#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/UI/Panel.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/GameStateModel.h"

namespace landrix::testing {

// The framework's panel bindings and, in the game's place, the framework's own game-state model.
class CoreSceneInstaller final : public CorePanelsInstaller {
public:
    void InstallBindings(Container& container) override {
        CorePanelsInstaller::InstallBindings(container);
        container.BindInterfacesTo<GameStateModel>().AsCached();
    }
};

// The scene content the core installer binds (the system camera, the three UI roots, the static
// logo) and the installer of what the game's installers would bind first; install the returned
// installer before the core installer.
inline CorePanelsInstaller& FillCoreSceneContent(CoreInstaller& core) {
    core._systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
    core._gamePopupsRoot = &GameObject::Create("GamePopups").AddComponent<RectTransform>();
    core._systemPopupsRoot = &GameObject::Create("SystemPopups").AddComponent<RectTransform>();
    core._systemOverlay = &GameObject::Create("SystemOverlay").AddComponent<RectTransform>();
    auto& logo = GameObject::Create("StaticSplash", &core._systemPopupsRoot->GetTransform());
    logo.AddComponent<RectTransform>();
    core._staticSplash = &logo.AddComponent<Panel>();
    return GameObject::Create("Panels").AddComponent<CoreSceneInstaller>();
}

}  // namespace landrix::testing
