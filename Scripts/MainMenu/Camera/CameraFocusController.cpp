/*
 * Focuses the map camera by handing the look point to the position controller and, for boxes, the
 * target width to the zoom controller. Immediate calls apply both in turn, while animated ones
 * wait for both tweens, which share one duration and so belong to a single movement. The input
 * lock is a local of the coroutine, so it lasts until the task ends, whichever way it returns.
 */
#include "Scripts/MainMenu/Camera/CameraFocusController.h"

#include <optional>

#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/async/WhenAll.h"

namespace landrix {

void CameraFocusController::Construct(CameraZoomController& zoomController,
                                      CameraPositionController& positionController, CameraControlsConfig& config) {
    _zoomController = &zoomController;
    _positionController = &positionController;
    _config = &config;
}

float CameraFocusController::FocusTimeSeconds() const { return _config->FocusTimeSeconds; }

Task<> CameraFocusController::FocusToObjectAsync(Bounds bounds, bool isImmediate) {
    const Subscription inputLock = InputUtility::DisableEventSystem();
    if (isImmediate) {
        // The position goes first because a perspective zoom derives its angle from the camera's
        // current distance to the look plane, which the move may change.
        _positionController->UpdateCameraPositionToLookAt(bounds.center);
        _zoomController->UpdateCameraZoom(_zoomController->GetObjectWidth(bounds));
        co_return;
    }
    Task<> zoom = _zoomController->ZoomToObjectAsync(bounds, FocusTimeSeconds(), _config->FocusZoomEase);
    Task<> move = _positionController->UpdateCameraPositionToLookAtAsync(bounds.center, FocusTimeSeconds(),
                                                                          _config->FocusMoveEase);
    co_await WhenAll(zoom, move);
}

Task<> CameraFocusController::FocusToObjectAsync(Bounds bounds, float frustrumWidth, bool isImmediate) {
    const Subscription inputLock = InputUtility::DisableEventSystem();
    if (isImmediate) {
        _positionController->UpdateCameraPositionToLookAt(bounds.center);
        // UpdateCameraZoom does not clamp, so a width given by the caller is limited here. The
        // animated path clamps inside ChangeZoomByWidthAsync.
        _zoomController->UpdateCameraZoom(_zoomController->ClampWidth(frustrumWidth));
        co_return;
    }
    Task<> zoom = _zoomController->ChangeZoomByWidthAsync(frustrumWidth, FocusTimeSeconds(), _config->FocusZoomEase);
    Task<> move = _positionController->UpdateCameraPositionToLookAtAsync(bounds.center, FocusTimeSeconds(),
                                                                          _config->FocusMoveEase);
    co_await WhenAll(zoom, move);
}

Task<> CameraFocusController::FocusToObjectAsync(Vec3 lookPoint, bool isImmediate, bool isLookInput) {
    return FocusToObjectAsync(lookPoint, isImmediate, FocusTimeSeconds(), isLookInput);
}

Task<> CameraFocusController::FocusToObjectAsync(Vec3 lookPoint, bool isImmediate, float focusTimeSeconds,
                                                 bool isLookInput) {
    // Optional so that the lock can be taken conditionally yet still live as long as the
    // coroutine; declared inside the if, it would be released at once.
    std::optional<Subscription> inputLock;
    if (isLookInput) inputLock.emplace(InputUtility::DisableEventSystem());
    if (isImmediate) {
        _positionController->UpdateCameraPositionToLookAt(lookPoint);
        co_return;
    }
    co_await _positionController->UpdateCameraPositionToLookAtAsync(lookPoint, focusTimeSeconds, _config->FocusMoveEase);
}

}  // namespace landrix
