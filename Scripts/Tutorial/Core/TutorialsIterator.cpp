/*
 * Keeps a queue of tutorials and a single coroutine that drains it, awaiting each tutorial before
 * taking the next. Adding to an idle iterator starts the loop, and adding during play only extends
 * the queue. The cheats act on the same shared state, and disposal cancels the token that the loop
 * and the tutorials receive.
 */
#include "Scripts/Tutorial/Core/TutorialsIterator.h"

#include <exception>
#include <string>

#include "Scripts/Tutorial/Core/ILinearTutorial.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"

namespace landrix {

TutorialsIterator::TutorialsIterator() = default;

TutorialsIterator::~TutorialsIterator() { Dispose(); }

void TutorialsIterator::AddLinearTutorialToQueue(ILinearTutorial& tutorial) {
    Queued queued{&tutorial, {}, false};
    // A tutorial that is not an Object can't be watched for destruction and counts as alive, so it
    // must outlive its place in the queue.
    if (auto* object = dynamic_cast<Object*>(&tutorial)) {
        queued.object = Ref<Object>(*object);
        queued.isObject = true;
    }
    _state->linearTutorials.push_back(std::move(queued));
    // The flag keeps a second loop from starting; the running one finds the new entry when it next
    // tests the queue.
    if (!_state->isTutorialPlaying.Value()) PlayLoop(_state).Forget();
}

Task<> TutorialsIterator::PlayLoop(std::shared_ptr<State> state) {
    if (!state->linearTutorials.empty()) state->isTutorialPlaying.SetValue(true);
    const CancellationToken lifeCycle = state->lifeCycleCancellationTokenSource.Token();
    while (!state->linearTutorials.empty() && !lifeCycle.IsCancellationRequested()) {
        Queued next = state->linearTutorials.front();
        state->linearTutorials.pop_front();
        state->currentDoLinearTutorial = next;
        if (!next.IsAlive()) continue;
        if (next.tutorial->IsFirstMapOnly()) {
            // One such tutorial plays per iterator: with A and B both first-map-only and C
            // ordinary, A and C play and B is dropped. The flag is set before playing, so a failed
            // A still counts.
            if (state->isFirstShopOnlyPlayed) continue;
            state->isFirstShopOnlyPlayed = true;
        }
        // A tutorial that fails ends only itself: the tutorials queued after it still play.
        try {
            // Cancellation ends a tutorial without a log entry. After Dispose the loop condition
            // then stops the rest.
            auto play = next.tutorial->PlayAsync(lifeCycle);
            co_await play;
        } catch (const OperationCanceled&) {
        } catch (const std::exception& error) {
            Log::Error(std::string("A tutorial failed: ") + error.what());
        }
    }
    state->isTutorialPlaying.SetValue(false);
}

void TutorialsIterator::CompletedThisLinearTutorial() {
    const auto& current = _state->currentDoLinearTutorial;
    if (current && current->IsAlive()) current->tutorial->CheatCompleted();
}

// With X playing and Y and Z queued, X is completed first, then Y and Z without ever being played.
void TutorialsIterator::CompletedAllDetectedLinearTutorial() {
    // Taken out first: the current tutorial's end resumes the play loop at once, which must not
    // start the queued ones.
    std::deque<Queued> queued;
    queued.swap(_state->linearTutorials);
    CompletedThisLinearTutorial();
    for (const Queued& next : queued) {
        if (next.IsAlive()) next.tutorial->CheatCompleted();
    }
}

void TutorialsIterator::Dispose() {
    // The destructor calls this again after an explicit Dispose, and the check avoids a second
    // cancel.
    if (!_state->lifeCycleCancellationTokenSource.IsCancellationRequested()) {
        _state->lifeCycleCancellationTokenSource.Cancel();
    }
}

}  // namespace landrix
