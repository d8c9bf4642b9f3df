#pragma once

#include <optional>

#include "Scripts/MainMenu/Gestures/IDragGestureListener.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class CameraPositionController;
class CameraZoomController;
class WorldToUIConverter;
struct CameraControlsConfig;

// One-finger panning of the map: the camera follows the finger with a critically damped smoothing
// towards a target kept inside the look zone, and glides on with a decaying speed after the
// release. A second finger stops panning until every finger has lifted.
class DragGestureCameraMover final : public IDragGestureListener, public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IDragGestureListener, IInitializable, IDisposable);

    void Construct(CameraControlsConfig& config, CameraZoomController& camZoomController,
                   CameraPositionController& camPositionController, WorldToUIConverter& worldToUIConverter);

    void Initialize() override { EnableDragMoving(); }
    void Dispose() override { _updateDisposable.Dispose(); }

    void OnDragStart(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnDragEnd(PointerEventData& eventData) override;

    bool IsDragMovingEnabled() const { return _isDragMovingEnabled; }
    bool IsInertiaActive() const { return _isInertiaActive; }
    std::optional<Vec3> TargetPosition() const { return _camTargetPos; }

private:
    void EnableDragMoving();
    void DisableDragMoving();
    void Step();
    static Vec2 PointerPosition();

    CameraControlsConfig* _config = nullptr;
    CameraZoomController* _camZoomController = nullptr;
    CameraPositionController* _camPositionController = nullptr;
    WorldToUIConverter* _worldToUIConverter = nullptr;

    Vec2 _previousDragPos;
    std::optional<Vec3> _camRawTargetPos;
    std::optional<Vec3> _camTargetPos;
    Vec3 _dragVelocity;
    Vec3 _swipeVelocity;
    bool _isDragMovingEnabled = false;
    bool _isInertiaActive = false;
    int _activePointers = 0;
    Subscription _updateDisposable;
};

}  // namespace landrix
