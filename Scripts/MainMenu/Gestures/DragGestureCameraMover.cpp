/*
 * Turns drag events into a camera target and moves the camera from a per-frame callback. OnDrag
 * adds up the finger's movement in an unclamped target and derives the clamped one from it; Step
 * then smooths the camera towards the clamped target. Once the last finger lifts, Step moves the
 * camera by a decaying velocity instead. The count of pressed fingers decides when the callback is
 * registered and when it is dropped.
 */
#include "Scripts/MainMenu/Gestures/DragGestureCameraMover.h"

#include <cmath>
#include <limits>

#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace landrix {

void DragGestureCameraMover::Construct(CameraControlsConfig& config, CameraZoomController& camZoomController,
                                       CameraPositionController& camPositionController,
                                       WorldToUIConverter& worldToUIConverter) {
    _config = &config;
    _camZoomController = &camZoomController;
    _camPositionController = &camPositionController;
    _worldToUIConverter = &worldToUIConverter;
}

Vec2 DragGestureCameraMover::PointerPosition() {
    const Input* input = Input::TryMain();
    return input ? input->MousePosition() : Vec2();
}

void DragGestureCameraMover::EnableDragMoving() {
    _camRawTargetPos.reset();
    _camTargetPos.reset();
    _isDragMovingEnabled = true;
    _previousDragPos = PointerPosition();
    _updateDisposable = PlayerLoop::Main().AddCallback(PlayerLoopTiming::Update, [this] { Step(); });
}

void DragGestureCameraMover::DisableDragMoving() {
    _isDragMovingEnabled = false;
    _camRawTargetPos.reset();
    _camTargetPos.reset();
    _previousDragPos = PointerPosition();
    _updateDisposable.Dispose();
}

void DragGestureCameraMover::OnDragStart(PointerEventData& eventData) {
    // Counted even while panning is off, so a third finger must also lift before OnDragEnd turns
    // panning on again.
    ++_activePointers;
    if (!_isDragMovingEnabled) return;
    if (_activePointers >= 2) {
        DisableDragMoving();
        return;
    }
    _previousDragPos = eventData.Position;
    // Both targets restart at the camera's present position, so a touch during a glide catches the
    // camera where it is.
    _camRawTargetPos = _camTargetPos = _camPositionController->CurrentPosition();
    _isInertiaActive = false;
    _swipeVelocity = Vec3::zero;
}

void DragGestureCameraMover::OnDrag(PointerEventData& eventData) {
    if (!_isDragMovingEnabled) return;
    const Vec2 screenDelta = eventData.Position - _previousDragPos;
    _previousDragPos = eventData.Position;
    // The difference of two converted points cancels any constant offset in the conversion and
    // leaves a pure movement.
    const Vec3 viewportDelta = _worldToUIConverter->ScreenToViewport(Vec3(screenDelta.x, screenDelta.y, 0.0f)) -
                               _worldToUIConverter->ScreenToViewport(Vec3::zero);
    const Vec2 frustum = _camZoomController->CurrentFrustumSize();
    // Negated so that the map follows the finger: a drag of 0.1 viewport to the right with a view
    // 10 wide gives -1 along x before TransformVector.
    const Vec3 worldDelta =
        _camPositionController->TransformVector(Vec3(-viewportDelta.x * frustum.x, -viewportDelta.y * frustum.y, 0.0f));
    // A frame without time (time scale 0) moves the target but measures no speed.
    const float deltaTime = Time::DeltaTime();
    if (deltaTime > 0.0f) _swipeVelocity = worldDelta / deltaTime;
    if (_camRawTargetPos) *_camRawTargetPos += worldDelta;
    if (_camRawTargetPos) _camTargetPos = _camPositionController->GetClampedCameraPosition(*_camRawTargetPos);
}

void DragGestureCameraMover::OnDragEnd(PointerEventData& /*eventData*/) {
    if (--_activePointers > 0) return;
    _activePointers = 0;
    // The speed comes from the last drag event that measured one, not from an average over the
    // swipe.
    _dragVelocity = _swipeVelocity * _config->SwipeSpeedMultiplier;
    _isInertiaActive = true;
    if (!_isDragMovingEnabled) EnableDragMoving();
}

void DragGestureCameraMover::Step() {
    const float deltaTime = Time::DeltaTime();
    const Vec3 current = _camPositionController->CurrentPosition();
    if (_camTargetPos && !_isInertiaActive) {
        const Vec3 next = Vec3::SmoothDamp(current, *_camTargetPos, _dragVelocity, _config->CameraDragSmoothTime,
                                           std::numeric_limits<float>::infinity(), deltaTime);
        // The unclamped update is enough here, because the target was already clamped in OnDrag.
        _camPositionController->UpdateCameraPositionUnclamped(next);
        // Only the clamped target is dropped; the raw one stays, so the next drag event continues
        // from it.
        if ((current - *_camTargetPos).sqrMagnitude() < _config->MinVelocityThreshold) _camTargetPos.reset();
        return;
    }
    if (!_camTargetPos) {
        if (_dragVelocity.sqrMagnitude() < _config->MinVelocityThreshold) {
            _isInertiaActive = false;
            _dragVelocity = Vec3::zero;
            return;
        }
        if (!_isInertiaActive) return;
    }
    // The exponential makes the decay independent of the frame rate: with a damping of 5, one step
    // of 0.02 s scales the speed by about 0.905, the same as two steps of 0.01 s.
    _dragVelocity *= std::exp(-_config->InertiaDamping * deltaTime);
    _camPositionController->UpdateCameraPositionClamped(current + _dragVelocity * deltaTime);
}

}  // namespace landrix
