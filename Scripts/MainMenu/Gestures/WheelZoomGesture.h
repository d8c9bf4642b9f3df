#pragma once

#include "engine/di/ClassDeclaration.h"
#include "engine/di/ITickable.h"

namespace landrix {

class CameraZoomController;

// In the window, the mouse wheel zooms the map: each notch away from the player a tenth of the
// zoom range in, each notch towards the player a tenth out.
class WheelZoomGesture final : public ITickable {
public:
    LANDRIX_INTERFACES(ITickable);

    static constexpr float RangePerNotch = 0.1f;

    void Construct(CameraZoomController& cameraZoomController) { _cameraZoomController = &cameraZoomController; }

    void Tick() override;

private:
    CameraZoomController* _cameraZoomController = nullptr;
};

}  // namespace landrix
