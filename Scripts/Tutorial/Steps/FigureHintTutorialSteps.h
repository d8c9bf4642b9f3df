/*
 * Connects tutorial steps to the two figure hint controllers: a shared template stores the
 * controller, and each concrete step calls it after the base completion. The steps keep no hint
 * state of their own, so a hint started by one step lives on in the controller until another step
 * disables it.
 */
#pragma once

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "Scripts/Tutorial/Hints/TutorialFigureDragHintController.h"
#include "Scripts/Tutorial/Hints/TutorialFigureSelectHintController.h"
#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"

namespace landrix {

// Switch the figure hints of the level (shown while a figure is dragged, and the hand on the
// figure to take) on and off, in their completion.
template <class TController>
class FigureHintTutorialStep : public InstantTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   TController& controller) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _controller = &controller;
    }

protected:
    // Not owned, and dereferenced in the completions without a check, so Construct must run before
    // a step completes.
    TController* _controller = nullptr;
};

class EnableFigureDragHintTutorialStep final : public FigureHintTutorialStep<TutorialFigureDragHintController> {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        // The completion is not a coroutine, so the task is let go and the step does not wait for
        // the screen to load.
        _controller->ShowDragHint().Forget();
    }
};

class DisableFigureDragHintTutorialStep final : public FigureHintTutorialStep<TutorialFigureDragHintController> {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        _controller->DisableDragHint();
    }
};

class EnableShowDragOnFigureTutorialStep final : public FigureHintTutorialStep<TutorialFigureSelectHintController> {
public:
    // --- content --------------------------------------------------------------------------------
    ReliefType _targetFigureRelief = ReliefType::Plain;
    FigureType _targetFigureType = FigureType::SingleBlock;

    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        // The target has to be set before the show, which searches the tray for it; the other way
        // round the search could use the previous target.
        _controller->SetTarget(_targetFigureRelief, _targetFigureType);
        _controller->ShowSelectHint().Forget();
    }
};

class DisableShowDragOnFigureTutorialStep final : public FigureHintTutorialStep<TutorialFigureSelectHintController> {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        // This also lifts the drag lock that the show put on the other tray figures.
        _controller->DisableSelectHint();
    }
};

}  // namespace landrix
