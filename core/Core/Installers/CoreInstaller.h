#pragma once

#include "engine/di/MonoInstaller.h"

namespace landrix {

class Camera;
class Canvas;
class Panel;
class GraphicRaycaster;
class RectTransform;
class ScreenSafeArea;

// The framework's installer of the bootstrap scene: the application object, the shared scene
// objects under their container ids, and every service, in a fixed order.
class CoreInstaller : public MonoInstaller {
public:
    // Scene content.
    Camera* _systemCamera = nullptr;
    RectTransform* _gamePopupsRoot = nullptr;
    RectTransform* _systemPopupsRoot = nullptr;
    RectTransform* _systemOverlay = nullptr;
    Canvas* _uiSystemCanvas = nullptr;
    GraphicRaycaster* _uiSystemGraphicRaycaster = nullptr;
    ScreenSafeArea* _safeArea = nullptr;
    // The static logo, on screen from the start until the animated splash replaces it.
    Panel* _staticSplash = nullptr;

    void InstallBindings(Container& container) override;

private:
    void BindSections(Container& container);
    void BindApplication(Container& container);
    void BindSharedObjects(Container& container);
    void BindFrameworkObjects(Container& container);
    // The backend client: the transport, the server clock and the server service.
    void BindBackend(Container& container);
    void BindServices(Container& container);
};

}  // namespace landrix
