/*
 * Pauses or unpauses the game's time as a tutorial step that ends without waiting; the template
 * argument picks the direction at compile time. Both final classes act on the
 * TutorialPauseDisposable given to Construct, so an unpause step has to receive the same object as
 * the pause step it undoes.
 */
#pragma once

#include "Scripts/Tutorial/Core/TutorialPauseDisposable.h"
#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"

namespace landrix {

// Pause and unpause the game (time scale 0) when they run; one pause is held at most.
template <bool Pause>
class TimeScaleTutorialStep : public BaseTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   TutorialPauseDisposable& pause) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _pause = &pause;
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken) override {
        if constexpr (Pause) {
            _pause->PauseTimeScale();
        } else {
            _pause->Unpause();
        }
        // Nothing is awaited, so the step is over once the call above returns.
        co_return;
    }

private:
    TutorialPauseDisposable* _pause = nullptr;
};

class PauseTimeScaleGameplayTutorialStep final : public TimeScaleTutorialStep<true> {};
class UnpauseTimeScaleGameplayTutorialStep final : public TimeScaleTutorialStep<false> {};

}  // namespace landrix
