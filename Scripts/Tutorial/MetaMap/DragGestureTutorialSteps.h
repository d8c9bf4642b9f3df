#pragma once

#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class DragGestureDetector;

// Switches the map's drag gesture off, in its completion. The hold is one for the whole
// application: a second disable step replaces it, an enable step releases it; a hold whose
// detector has gone releases nothing.
class DisableDragGestureTutorialStep final : public InstantTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    DragGestureDetector* _dragGestureDetector = nullptr;

    static Subscription& DisableGestureDisposer();
    void OnCompletedTutorial(bool isAfterSavedCompleted) override;
};

class EnableDragGestureTutorialStep final : public InstantTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override;
};

}  // namespace landrix
