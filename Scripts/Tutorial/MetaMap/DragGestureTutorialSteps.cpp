/*
 * Turns the map's drag gesture detection off and on through one static subscription that both
 * steps reach by the same accessor.
 */
#include "Scripts/Tutorial/MetaMap/DragGestureTutorialSteps.h"

#include "Scripts/MainMenu/Gestures/DragGestureDetector.h"

namespace landrix {

Subscription& DisableDragGestureTutorialStep::DisableGestureDisposer() {
    // Never destroyed: it must not release its hold during the program's exit.
    static auto* holder = new Subscription();
    return *holder;
}

void DisableDragGestureTutorialStep::OnCompletedTutorial(bool isAfterSavedCompleted) {
    BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
    // The old hold is released before a new one is taken, so without a detector the step ends with
    // no hold.
    DisableGestureDisposer().Dispose();
    if (_dragGestureDetector) DisableGestureDisposer() = _dragGestureDetector->DisableGestureDetection();
}

void EnableDragGestureTutorialStep::OnCompletedTutorial(bool isAfterSavedCompleted) {
    BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
    DisableDragGestureTutorialStep::DisableGestureDisposer().Dispose();
}

}  // namespace landrix
