/*
 * Times a step and carries out its shared completion work. DoAndWaitAsync notes the played time
 * and runs the derived step; OnCompletedTutorial later turns the difference into whole seconds
 * and, where the step asks for it, saves the profiles.
 */
#include "Scripts/Tutorial/Core/BaseTutorialStep.h"

#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "engine/async/OperationCanceled.h"

namespace landrix {

void BaseTutorialStep::Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator) {
    _playedTimeProvider = playedTimeProvider;
    _profilesMediator = profilesMediator;
}

Task<bool> BaseTutorialStep::DoAndWaitAsync(CancellationToken cancellationToken) {
    _startTimeStep = PlayedTime();
    try {
        auto run = DoAndWaitProtectedAsync(cancellationToken);
        co_await run;
    } catch (const OperationCanceled&) {
        // Cancellation is an ordinary end for a step, so it becomes a return value that the caller
        // need not catch.
        co_return true;
    }
    co_return false;
}

void BaseTutorialStep::OnCompletedTutorial(bool) { StepCompleted(); }

void BaseTutorialStep::StepCompleted() {
    // The difference is taken whole before it turns to single precision, so long plays keep their
    // milliseconds.
    const std::int64_t elapsed = PlayedTime() - _startTimeStep;
    // Fractions are cut, not rounded: 2999 milliseconds give 2.
    StepCompletionDurationInSeconds = static_cast<std::int32_t>(static_cast<float>(elapsed) / 1000.0f);
    if (_isWriteProfilesToDisk && _profilesMediator) {
        _profilesMediator->Save();
        _profilesMediator->TryStartTimer();
    }
}

std::int64_t BaseTutorialStep::PlayedTime() const {
    return _playedTimeProvider ? _playedTimeProvider->GetPlayedTime() : 0;
}

}  // namespace landrix
