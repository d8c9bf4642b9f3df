#pragma once

#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Switches interface input off, in its completion. The lock is one for the whole application:
// a second disable step replaces it, an enable step releases it.
class DisableUiInputTutorialStep final : public InstantTutorialStep {
public:
    static Subscription& LastUiInputDisposable();
    void OnCompletedTutorial(bool isAfterSavedCompleted) override;
};

class EnableUiInputTutorialStep final : public InstantTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override;
};

}  // namespace landrix
