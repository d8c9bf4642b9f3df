#pragma once

#include <optional>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Camera;
class CurrentFigureController;
class Figure;
class ICameraStateProvider;
class IInputHandler;
struct DragAndDropConfig;

// The player's hand on the board: once a frame it ends a drag on release (landing the figure or
// sending it back), moves a held figure after the pointer, and picks up a tray figure the pointer
// goes down on, found by a ray from the world camera against the figures' pick-up boxes. Board
// input turned off mid-drag sends the figure back: it is never read as a release.
class DragAndDropHandler final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    static constexpr float RAYCAST_OBJECT_MAX_DISTANCE = 999.0f;

    // Everything given must outlive the handler.
    DragAndDropHandler(const IInputHandler& inputHandler, const DragAndDropConfig& dragAndDropConfig,
                       const ICameraStateProvider& cameraStateProvider, CurrentFigureController& currentFigureController)
        : _inputHandler(inputHandler), _dragAndDropConfig(dragAndDropConfig), _cameraStateProvider(cameraStateProvider),
          _currentFigureController(currentFigureController) {}

    const IReadOnlyReactiveProperty<bool>& IsDraggingRx() const { return _isDraggingRx; }
    Camera* GetCamera() const;
    Figure* DraggingFigure() const { return _draggingFigure; }

    // Runs the per-frame loop from the next frame's Update on.
    void RunDragDetection();
    // Sends a held figure back and ends the loop.
    void StopDragDetection();
    // From now on every release sends the figure back, until ForceDrop.
    void ForbidLand();
    // Landing allowed again; a held figure stops following and lands where it was last previewed
    // (if it could land there) when released. With no figure held, the next drag is a plain one.
    void ForceDrop();
    void Dispose() override { _customUpdateDisposer.reset(); }

    // One frame of the loop (the loop calls it at Update).
    void CustomUpdate();

private:
    std::optional<Vec3> GetTargetDragPosition() const;
    void ReturnDraggableToOrigin();
    void EndDrag();

    const IInputHandler& _inputHandler;
    const DragAndDropConfig& _dragAndDropConfig;
    const ICameraStateProvider& _cameraStateProvider;
    CurrentFigureController& _currentFigureController;
    ReactiveProperty<bool> _isDraggingRx{false};
    Figure* _draggingFigure = nullptr;
    Vec3 _draggableOriginPosition;
    Vec3 _draggableOriginScale;
    std::optional<Subscription> _customUpdateDisposer;
    bool _isForbiddenLanding = false;
    bool _isForceEndDragging = false;
};

}  // namespace landrix
