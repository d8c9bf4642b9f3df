/*
 * Plays a list of steps in order and records how far it got. RegisterTutorial gathers the steps
 * and joins the iterator's queue; PlayAsync then replays the completions of saved steps and runs
 * the rest, passing each finished one to CompleteStep for its events, saving and release.
 * CheatCompleted uses the same CompleteStep, and _lastCompletedStep keeps the two paths from
 * completing a step twice. Cancellation reaches a running step through _playingCts, whichever side
 * asks for it.
 */
#include "Scripts/Tutorial/Core/LinearTutorial.h"

#include <algorithm>

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"
#include "core/Core/Analytics/Events/TutorialFinishEvent.h"
#include "core/Core/Analytics/Events/TutorialStartEvent.h"
#include "core/Core/Analytics/Events/TutorialStepCompleteEvent.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace landrix {

LinearTutorial::LinearTutorial() = default;

LinearTutorial::~LinearTutorial() { *_alive = false; }

void LinearTutorial::Construct(ITutorialsIterator* tutorialsIterator,
                               TutorialLinearIdCheckerRegister* idCheckerRegister,
                               StepsCompletedProfile& stepsCompletedProfile, IAnalyticsService* analyticsService,
                               PlayedTimeProvider* playedTimeProvider) {
    _tutorialsIterator = tutorialsIterator;
    _tutorialLinearIdCheckerRegister = idCheckerRegister;
    _stepsCompletedProfile = &stepsCompletedProfile;
    _analyticsService = analyticsService;
    _playedTimeProvider = playedTimeProvider;
}

void LinearTutorial::RegisterTutorial() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    Transform& root = _rootSteps ? *_rootSteps : GetTransform();
    _tutorialSteps = root.GetGameObject().GetComponentsInChildren<BaseTutorialStep>();
    if (!_tutorialsIterator) return;
    if (_tutorialLinearIdCheckerRegister) _tutorialLinearIdCheckerRegister->RegisterId(this);
    _tutorialsIterator->AddLinearTutorialToQueue(*this);
}

Task<> LinearTutorial::PlayAsync(CancellationToken cancellationToken) {
    // The object can be destroyed while a step is awaited; this copy lets the coroutine find that
    // out afterwards without touching the object.
    const auto alive = _alive;
    const std::string id = SaveId();
    const int stepCount = static_cast<int>(_tutorialSteps.size());
    const auto& saved = _stepsCompletedProfile->SaveIdAndCompletedSteps();
    // A tutorial shortened by an update replays no more steps than it has, and is then finished.
    if (const auto found = saved.find(id); found != saved.end()) {
        // The saved index names the last completed step, so play starts one after it: in a
        // tutorial of 18 steps, 4 gives 5, while 17 or a stale 30 gives 18.
        _startFromSaveSteps = std::clamp(found->second + 1, 0, stepCount);
    }
    _lastCompletedStep = _startFromSaveSteps - 1;
    // The start is stored and logged once per id, so a resumed tutorial still measures from its
    // first play.
    if (!_stepsCompletedProfile->TutorialsStartTime.contains(id)) {
        _stepsCompletedProfile->TutorialsStartTime[id] = PlayedTime();
        if (_analyticsService) _analyticsService->LogEvent(TutorialStartEvent(id));
    }
    _playingCts = CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    const CancellationToken playing = _playingCts->Token();
    for (int i = 0; i < _startFromSaveSteps; ++i) _tutorialSteps[static_cast<std::size_t>(i)]->OnCompletedTutorial(true);
    for (int i = _startFromSaveSteps; i < stepCount; ++i) {
        // Held through a Ref because the step may be gone by the time its run ends.
        const Ref<BaseTutorialStep> step(*_tutorialSteps[static_cast<std::size_t>(i)]);
        auto run = step.Get()->DoAndWaitAsync(playing);
        co_await run;
        // Has to come before any use of members, which are gone if the tutorial was destroyed
        // during the wait.
        if (!*alive) co_return;
        if (playing.IsCancellationRequested()) {
            if (BaseTutorialStep* waiting = step.Get()) waiting->Dispose();
            co_return;
        }
        // Set before the completion work, so that a CheatCompleted call made from within it
        // continues with the next step.
        _lastCompletedStep = i;
        CompleteStep(static_cast<std::size_t>(i));
    }
}

void LinearTutorial::CompleteStep(std::size_t index) {
    BaseTutorialStep& step = *_tutorialSteps[index];
    const std::string id = SaveId();
    // Completion comes first because it sets the duration that the event below reports.
    step.OnCompletedTutorial(false);
    if (step.IsSendAnalytic() && _analyticsService) {
        _analyticsService->LogEvent(
            TutorialStepCompleteEvent(id, step.AnalyticEventId(), step.StepCompletionDurationInSeconds));
    }
    if (step.IsSaveStep()) {
        _stepsCompletedProfile->SetCompletedStep(*this, static_cast<std::int32_t>(index));
        _stepsCompletedProfile->Save();
    }
    if (index + 1 == _tutorialSteps.size() && !_stepsCompletedProfile->CompletedTutorials.contains(id)) {
        // A tutorial completed by the debug menu before it ever started has no start to measure from.
        const auto started = _stepsCompletedProfile->TutorialsStartTime.find(id);
        if (started != _stepsCompletedProfile->TutorialsStartTime.end()) {
            _stepsCompletedProfile->CompletedTutorials.insert(id);
            if (_analyticsService) _analyticsService->LogEvent(TutorialFinishEvent(id, (PlayedTime() - started->second) / 1000));
        }
    }
    step.Dispose();
}

void LinearTutorial::CheatCompleted() {
    for (int i = _lastCompletedStep + 1; i < static_cast<int>(_tutorialSteps.size()); ++i) {
        _lastCompletedStep = i;
        CompleteStep(static_cast<std::size_t>(i));
    }
    // Cancelled last, because PlayAsync may return once its step is cancelled, and the iterator
    // could then move on before the remaining steps are complete. PlayAsync disposes the waiting
    // step again, which the base class allows.
    if (_playingCts) _playingCts->Cancel();
}

void LinearTutorial::OnDestroy() {
    if (_playingCts) _playingCts->Cancel();
}

std::int64_t LinearTutorial::PlayedTime() const {
    return _playedTimeProvider ? _playedTimeProvider->GetPlayedTime() : 0;
}

}  // namespace landrix
