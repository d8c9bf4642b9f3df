#pragma once

#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/UI/Panel.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace landrix::testing {

// The scene content the core installer binds (the system camera, the three UI roots, the static
// logo) and the framework's panel bindings the system view needs; install the returned installer
// before the core installer.
inline CorePanelsInstaller& FillCoreSceneContent(CoreInstaller& core) {
    core._systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
    core._gamePopupsRoot = &GameObject::Create("GamePopups").AddComponent<RectTransform>();
    core._systemPopupsRoot = &GameObject::Create("SystemPopups").AddComponent<RectTransform>();
    core._systemOverlay = &GameObject::Create("SystemOverlay").AddComponent<RectTransform>();
    auto& logo = GameObject::Create("StaticSplash", &core._systemPopupsRoot->GetTransform());
    logo.AddComponent<RectTransform>();
    core._staticSplash = &logo.AddComponent<Panel>();
    return GameObject::Create("Panels").AddComponent<CorePanelsInstaller>();
}

}  // namespace landrix::testing
