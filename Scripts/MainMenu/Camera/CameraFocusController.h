#pragma once

#include "engine/async/Task.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec3.h"

namespace landrix {

class CameraPositionController;
class CameraZoomController;
struct CameraControlsConfig;

// Moves (and for boxes zooms) the map camera onto a point or a box, at once or animated. A focus
// on a box always holds the UI event-system lock while it runs; one on a point only when asked.
class CameraFocusController {
public:
    void Construct(CameraZoomController& zoomController, CameraPositionController& positionController,
                   CameraControlsConfig& config);

    float FocusTimeSeconds() const;

    Task<> FocusToObjectAsync(Bounds bounds, bool isImmediate);
    Task<> FocusToObjectAsync(Bounds bounds, float frustrumWidth, bool isImmediate);
    Task<> FocusToObjectAsync(Vec3 lookPoint, bool isImmediate, bool isLookInput);
    Task<> FocusToObjectAsync(Vec3 lookPoint, bool isImmediate, float focusTimeSeconds, bool isLookInput);

private:
    CameraZoomController* _zoomController = nullptr;
    CameraPositionController* _positionController = nullptr;
    CameraControlsConfig* _config = nullptr;
};

}  // namespace landrix
