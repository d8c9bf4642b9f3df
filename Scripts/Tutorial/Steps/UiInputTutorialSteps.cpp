/*
 * Switches interface input off and on through one shared subscription that stands for the lock.
 * Both steps act in OnCompletedTutorial, after the base class has handled it.
 */
#include "Scripts/Tutorial/Steps/UiInputTutorialSteps.h"

#include "core/Utilities/Engine/InputUtility.h"

namespace landrix {

Subscription& DisableUiInputTutorialStep::LastUiInputDisposable() {
    // Never destroyed: it must not release its lock during the program's exit.
    static auto* holder = new Subscription();
    return *holder;
}

void DisableUiInputTutorialStep::OnCompletedTutorial(bool isAfterSavedCompleted) {
    BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
    // Released before the new lock is taken, so two disable steps in a row still need just one
    // enable step.
    LastUiInputDisposable().Dispose();
    LastUiInputDisposable() = InputUtility::DisableUiInput();
}

void EnableUiInputTutorialStep::OnCompletedTutorial(bool isAfterSavedCompleted) {
    BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
    DisableUiInputTutorialStep::LastUiInputDisposable().Dispose();
}

}  // namespace landrix
