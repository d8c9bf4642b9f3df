#pragma once

#include <cstdint>
#include <string>

#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace landrix {

// One step of a tutorial. Its run (DoAndWaitProtectedAsync) holds the tutorial until it is done;
// its completion (OnCompletedTutorial) follows the run and is replayed for every saved step when
// a tutorial resumes on a later run, so lasting switches belong there. Steps that need more than
// the base's services take them in a Construct of their own that hands these two on.
class BaseTutorialStep : public Component {
public:
    // --- content --------------------------------------------------------------------------------
    // The tutorial logs a step event when this step completes.
    bool _isSendAnalytic = false;
    // The step's id in that event; also the source id of currency grants.
    std::string _analyticEventId;
    // The tutorial records this step's index in its progress when it completes.
    bool _isSaveStep = false;
    // Completing the step saves every profile and starts the auto-save timer.
    bool _isWriteProfilesToDisk = false;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator);

    // Runs the step; true when the run ended by cancellation. Other errors pass through.
    Task<bool> DoAndWaitAsync(CancellationToken cancellationToken);
    // `isAfterSavedCompleted` is true when a resumed tutorial replays a saved step.
    virtual void OnCompletedTutorial(bool isAfterSavedCompleted);
    // Releases what the run subscribed to; safe to call more than once.
    virtual void Dispose() {}

    const std::string& AnalyticEventId() const { return _analyticEventId; }
    bool IsSendAnalytic() const { return _isSendAnalytic; }
    bool IsSaveStep() const { return _isSaveStep; }
    // -1 until the step has completed, then its duration in whole seconds of played time.
    std::int32_t StepCompletionDurationInSeconds = -1;

protected:
    virtual Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) = 0;
    void StepCompleted();

private:
    std::int64_t PlayedTime() const;

    PlayedTimeProvider* _playedTimeProvider = nullptr;
    ProfilesMediator* _profilesMediator = nullptr;
    std::int64_t _startTimeStep = 0;
};

}  // namespace landrix
