#pragma once

#include "Scripts/MainMenu/Gestures/IDragGestureListener.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

class CameraZoomController;
struct CameraControlsConfig;

// Two-finger zoom: each drag event while exactly two pointers are down changes the view width by
// the change of distance between the first two touches since the last frame; spreading the fingers
// zooms in. A full sweep of the zoom range takes the configured share of the reference diagonal.
class PinchGestureDetector final : public IDragGestureListener {
public:
    LANDRIX_INTERFACES(IDragGestureListener);

    void Construct(CameraControlsConfig& config, CameraZoomController& cameraZoomController);

    void OnDragStart(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnDragEnd(PointerEventData& eventData) override;

private:
    CameraZoomController* _cameraZoomController = nullptr;
    float _pixelsAmountForFullZoomRange = 1.0f;
    int _activePointers = 0;
};

}  // namespace landrix
