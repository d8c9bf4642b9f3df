/*
 * Moves a tray figure with the pointer, one frame at a time, in the order release, follow,
 * pick-up. _isDraggingRx decides which stages run, and _draggingFigure is the figure they act on.
 * The snapped position and the landing belong to the current figure controller: pick-up hands it
 * the figure, each follow step asks it to refresh, and EndDrag clears it. A figure that does not
 * land is tweened back to the position and scale saved at pick-up.
 */
#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "Scripts/CoreGame/DragAndDrop/DragAndDropConfig.h"
#include "Scripts/CoreGame/FigureControls/CurrentFigureController.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Figures/FigureView.h"
#include "Scripts/CoreGame/Inputs/IInputHandler.h"
#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Time.h"
#include "engine/math/Plane.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"

namespace landrix {

Camera* DragAndDropHandler::GetCamera() const {
    return _cameraStateProvider.WorldCamera();
}

// Dropping the old subscription first means a second call leaves one callback running, not two.
// The callback captures this, so it must be gone before the handler is.
void DragAndDropHandler::RunDragDetection() {
    _customUpdateDisposer.reset();
    _customUpdateDisposer = PlayerLoop::Main().AddCallback(PlayerLoopTiming::Update, [this] { CustomUpdate(); });
}

// The return has to come before EndDrag, which clears _draggingFigure; in the other order the
// figure would stay where it was let go.
void DragAndDropHandler::StopDragDetection() {
    ReturnDraggableToOrigin();
    EndDrag();
    _customUpdateDisposer.reset();
}

void DragAndDropHandler::ForbidLand() {
    _isForbiddenLanding = true;
}

// While the flag is set, the follow stage is skipped whole, including UpdateLandPositionAtMove, so
// the last snapped position and its verdict stay frozen until release.
void DragAndDropHandler::ForceDrop() {
    _isForbiddenLanding = false;
    // Only a figure held now stops following; with none held the next drag follows as usual.
    _isForceEndDragging = _isDraggingRx.Value();
}

void DragAndDropHandler::EndDrag() {
    _currentFigureController.ResetCurrentFigure();
    _draggingFigure = nullptr;
    _isDraggingRx.SetValue(false);
}

// Release is handled first, so a figure let go does not move again in that frame. Pick-up is last,
// so a new figure starts to follow on the next frame.
void DragAndDropHandler::CustomUpdate() {
    // End of drag. Input turned off is no release: the figure goes back.
    if (_isDraggingRx.Value() && !_inputHandler.IsInputEnable()) {
        _isForceEndDragging = false;
        ReturnDraggableToOrigin();
        EndDrag();
    } else if (_isDraggingRx.Value() && (_inputHandler.IsCursorUp() || !_inputHandler.IsCursorPressed())) {
        // Either the up event or a pointer that is simply not pressed leads here, so a drag still
        // ends if the up event itself was not seen. Clearing the flag lets the next drag follow
        // normally.
        _isForceEndDragging = false;
        if (!_currentFigureController.CanLandFigure() || _isForbiddenLanding) {
            ReturnDraggableToOrigin();
        } else {
            // Keeps the figure from being picked up again while its landing animation plays.
            if (_draggingFigure) _draggingFigure->SetIsDraggable(false);
            // Must start before EndDrag below, because LandFigure reads the current figure and
            // position that EndDrag resets. It is not awaited, so the loop goes on during the
            // animation.
            _currentFigureController.LandFigure().Forget();
        }
        EndDrag();
    }
    // Follow.
    if (_isDraggingRx.Value() && !_isForceEndDragging && _draggingFigure) {
        if (const auto target = GetTargetDragPosition()) {
            const Vec3 position = _draggingFigure->DragPosition();
            // With the default speed of 25, a 0.02 s frame covers half the remaining way; from
            // 0.04 s upwards the clamp gives 1, so a slow frame reaches the target without
            // overshooting.
            const float t = std::clamp(_dragAndDropConfig.SpeedLerp * Time::DeltaTime(), 0.0f, 1.0f);
            _draggingFigure->SetDragPosition(position + (*target - position) * t);
        }
        _currentFigureController.UpdateLandPositionAtMove();
    }
    // Pick-up.
    if (!_isDraggingRx.Value() && _inputHandler.IsCursorDown()) {
        Camera* camera = GetCamera();
        if (!camera) return;
        const Vec2 cursor = _inputHandler.CursorPosition();
        const Ray ray = camera->ScreenPointToRay(Vec3(cursor.x, cursor.y, 0.0f));
        if (_dragAndDropConfig.IsDebugRayCastLine) {
            Log::Info(fmt::format("Pick-up ray from ({0}, {1}, {2}) towards ({3}, {4}, {5})", ray.origin.x, ray.origin.y,
                                  ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z));
        }
        RaycastHit hit;
        if (!Physics::Raycast(ray, hit, RAYCAST_OBJECT_MAX_DISTANCE, _dragAndDropConfig.ObjectLayerMask)) return;
        Figure* figure = hit.collider ? FigureView::FigureOf(*hit.collider) : nullptr;
        if (!figure) return;
        // The flag is off while a figure is landing or gliding back, so pressing on it then starts
        // no drag.
        if (!figure->IsDraggable()) {
            _isDraggingRx.SetValue(false);
            _draggingFigure = nullptr;
            return;
        }
        _isDraggingRx.SetValue(true);
        _draggingFigure = figure;
        // Saved before the scale changes below, since ReturnDraggableToOrigin restores exactly
        // these values.
        _draggableOriginPosition = figure->Position();
        _draggableOriginScale = figure->LocalScale();
        figure->SetLocalScale(Vec3::one);
        _currentFigureController.SetCurrentFigure(*figure);
    }
}

std::optional<Vec3> DragAndDropHandler::GetTargetDragPosition() const {
    Camera* camera = GetCamera();
    if (!camera) return std::nullopt;
    const Vec2 cursor = _inputHandler.CursorPosition();
    const Ray ray = camera->ScreenPointToRay(Vec3(cursor.x, cursor.y, 0.0f));
    const Plane board(Vec3::up, Vec3::zero);
    float distance = 0.0f;
    const bool hits = board.Raycast(ray, distance);
    // If the ray misses the plane y = 0 or meets it behind the camera, the ray's origin stands in.
    // With the default offset, a pointer over (2, 0, 3) gives the target (2, 0.8, 4).
    const Vec3 point = hits && distance > 0.0f ? ray.GetPoint(distance) : ray.origin;
    return point + _dragAndDropConfig.FingerOffset;
}

void DragAndDropHandler::ReturnDraggableToOrigin() {
    Figure* figure = _draggingFigure;
    if (!figure) return;
    // Not draggable until the tween completes, otherwise a second pick-up would save a halfway
    // point as the origin.
    figure->SetIsDraggable(false);
    figure->SetLocalScale(_draggableOriginScale);
    // The lambdas capture the local pointer because EndDrag clears the member right after this
    // call. The link ends the tween if the figure is destroyed, so they do not touch a dead
    // figure.
    Tweens::To<Vec3>([figure] { return figure->Position(); }, [figure](Vec3 position) { figure->SetPosition(position); },
                     _draggableOriginPosition, _dragAndDropConfig.ReturnToOriginDuration)
        .SetEase(_dragAndDropConfig.ReturnToOriginEase)
        .SetLink(figure->GetCancellationTokenOnDestroy())
        .OnComplete([figure] { figure->SetIsDraggable(true); });
}

}  // namespace landrix
