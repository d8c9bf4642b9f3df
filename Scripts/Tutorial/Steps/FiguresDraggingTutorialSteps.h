#pragma once

#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/CoreGame/StackelGrid/IGridProcessing.h"
#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"

namespace landrix {

// The level's drag rules, set in the completion so a resumed tutorial sets them again.
class DragRuleTutorialStep : public InstantTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   DragAndDropHandler& dragAndDropHandler) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _dragAndDropHandler = &dragAndDropHandler;
    }

protected:
    DragAndDropHandler* _dragAndDropHandler = nullptr;
};

// A figure being dragged goes back to its slot and figures can no longer be picked.
class DisableFiguresDraggingTutorialStep final : public DragRuleTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        _dragAndDropHandler->StopDragDetection();
    }
};

class EnableFiguresDraggingTutorialStep final : public DragRuleTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        _dragAndDropHandler->RunDragDetection();
    }
};

// A released figure goes back to its slot even where it could land, until a drop step.
class ForbidLandFigureTutorialStep final : public DragRuleTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        _dragAndDropHandler->ForbidLand();
    }
};

// Landing is allowed again and the dragged figure stays where it is until the pointer lifts;
// the board counts as busy until that landing has been handled. Replayed on resume there is no
// such landing, so the board is not marked busy then.
class DropFigureTutorialStep final : public InstantTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   DragAndDropHandler& dragAndDropHandler, IGridProcessing& gridProcessing) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _dragAndDropHandler = &dragAndDropHandler;
        _gridProcessing = &gridProcessing;
    }
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        if (!isAfterSavedCompleted) _gridProcessing->SetLandingStatus(true);
        _dragAndDropHandler->ForceDrop();
    }

private:
    DragAndDropHandler* _dragAndDropHandler = nullptr;
    IGridProcessing* _gridProcessing = nullptr;
};

}  // namespace landrix
