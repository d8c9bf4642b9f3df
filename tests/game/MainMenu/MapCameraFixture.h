#pragma once

// A map scene: a camera above the ground looking down (straight down, or tilted at 45 degrees),
// a look zone of 20 x 20 around the origin on the ground, and the three camera controllers.

#include <gtest/gtest.h>

#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Camera/CameraFocusController.h"
#include "Scripts/MainMenu/Camera/CameraLookZone.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace landrix::testing {

struct MapCamera {
    Camera* camera = nullptr;
    Camera* sync = nullptr;
    CameraLookZone* zone = nullptr;
    CameraPositionController* position = nullptr;
    CameraZoomController* zoom = nullptr;
    CameraControlsConfig config;
    CameraFocusController focus;

    // Tilted: at (0, 10, -10) looking at the origin; else at (0, 10, 0) looking straight down.
    void Build(bool tilted, bool orthographic) {
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition(tilted ? Vec3(0, 10, -10) : Vec3(0, 10, 0));
        cameraObject.GetTransform().SetRotation(Quaternion::Euler(tilted ? 45.0f : 90.0f, 0, 0));
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetAspect(1.0f);
        camera->SetOrthographicSize(4.0f);  // an 8 wide view, inside [5, 15]
        sync = &GameObject::Create("Sync Camera").AddComponent<Camera>();
        sync->SetOrthographic(orthographic);

        auto& zoneObject = GameObject::Create("Look Zone");
        zone = &zoneObject.AddComponent<CameraLookZone>();
        zone->_localBounds = Bounds(Vec3::zero, Vec3(20, 0, 20));

        auto& controllers = GameObject::Create("Camera Controllers");
        position = &controllers.AddComponent<CameraPositionController>();
        position->_targetCamera = camera;
        zoom = &controllers.AddComponent<CameraZoomController>();
        zoom->_zoomCamera = camera;
        zoom->_syncCameras = {sync};
        config.FocusTimeSeconds = 0.5f;
        focus.Construct(*zoom, *position, config);
    }
    void Initialize() {
        zoom->Initialize(*zone);
        position->Initialize(*zone);
    }
    Transform& CameraTransform() const { return camera->GetTransform(); }
};

}  // namespace landrix::testing
