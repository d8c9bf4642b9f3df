/*
 * Holds the tutorial until the dragged figure's landing position matches the centre of a target
 * box on the grid. The target is computed once at the start, an optional highlight is placed
 * there, and a subscription to the landing position completes the wait on the first close enough
 * value.
 */
#include "Scripts/Tutorial/Steps/WaitForFigureCorrectPositionTutorialStep.h"

#include <optional>

#include "Scripts/CoreGame/FigureControls/IFigureLandController.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace landrix {

Vec3 WaitForFigureCorrectPositionTutorialStep::TargetPosition() const {
    // Content cells count from 1 and grid indices from 0. Corner (3, 4) with size (2, 3) gives
    // first (2, 3) and last (3, 5), and the midpoint of those two cells is the centre of the box.
    const Vec2Int first = _desiredTopLeftCornerPosition - Vec2Int(1, 1);
    const Vec2Int last = _desiredTopLeftCornerPosition + _figureSize - Vec2Int(2, 2);
    return (_gridArea->GridIndexToWorldPosition(first, 0.0f) + _gridArea->GridIndexToWorldPosition(last, 0.0f)) * 0.5f;
}

Task<> WaitForFigureCorrectPositionTutorialStep::DoAndWaitProtectedAsync(CancellationToken cancellationToken) {
    const Vec3 center = TargetPosition();
    // The snapped landing position and this midpoint come from different arithmetic; a small
    // share of a cell keeps rounding from holding the tutorial for ever.
    const float cell = (_gridArea->GridIndexToWorldPosition(Vec2Int(1, 0), 0.0f) -
                        _gridArea->GridIndexToWorldPosition(Vec2Int(0, 0), 0.0f)).magnitude();
    // For cells 2 units apart the tolerance is 0.02 units.
    const float tolerance = PositionTolerance * cell;
    Ref<GameObject> highlight;
    if (_highlightObjectTemplate) {
        // The highlight is made a child of this step's transform.
        highlight = Ref<GameObject>(_highlightObjectTemplate->Instantiate(center, Quaternion::identity, &GetTransform()));
    }
    const CompletionSource<> reached;
    const Subscription onCancel = cancellationToken.Register([reached] { reached.TrySetCanceled(); });
    const Subscription onPosition = _figureLandController->CurrentLandPosition().Subscribe(
        [reached, center, tolerance](const std::optional<Vec3>& position) {
            // An empty position is passed over. Comparing squares avoids a root: a tolerance of
            // 0.02 becomes a limit of 0.0004.
            if (position && (*position - center).sqrMagnitude() <= tolerance * tolerance) reached.TrySetResult();
        });
    auto wait = reached.GetTask();
    co_await wait;
    // Null when no template was set, so there is then nothing to destroy.
    if (GameObject* shown = highlight.Get()) Object::Destroy(shown);
}

}  // namespace landrix
