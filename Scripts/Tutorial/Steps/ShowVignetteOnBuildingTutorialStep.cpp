/*
 * Runs a tutorial step that listens for removed blocks and, at the first one of the configured
 * relief type, shows the vignette at that block's interface position. The waiting coroutine and
 * the removal handler meet in one completion source: DoAndWaitProtectedAsync creates it and awaits
 * its task, and ShowAndComplete settles it after the show time. Construct has to run before the
 * wait, because it sets the pointers both sides use.
 */
#include "Scripts/Tutorial/Steps/ShowVignetteOnBuildingTutorialStep.h"

#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

void ShowVignetteOnBuildingTutorialStep::Construct(PlayedTimeProvider* playedTimeProvider,
                                                   ProfilesMediator* profilesMediator,
                                                   StackelGridArea& stackelGridArea,
                                                   WorldToUIConverter& worldToUIConverter,
                                                   IPanelLoaderT<TutorialScreen>& tutorialScreenLoader) {
    BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
    _stackelGridArea = &stackelGridArea;
    _worldToUIConverter = &worldToUIConverter;
    _tutorialScreenLoader = &tutorialScreenLoader;
}

Task<> ShowVignetteOnBuildingTutorialStep::DoAndWaitProtectedAsync(CancellationToken cancellationToken) {
    _cancellationToken = cancellationToken;
    _tutorialCompletionSource.emplace();
    // Copies of the source share one completion, so cancelling through the captured copy ends the
    // task awaited below.
    const CompletionSource<> done = *_tutorialCompletionSource;
    const Subscription onCancel = cancellationToken.Register([done] { done.TrySetCanceled(); });
    // Subscribed only after the source exists, because a matching block leads to ShowAndComplete,
    // which reads it.
    _blockRemoved = _stackelGridArea->BlockRemoved().Subscribe([this](Block& block) { OnBlockRemoved(block); });
    auto completed = done.GetTask();
    co_await completed;
}

void ShowVignetteOnBuildingTutorialStep::OnBlockRemoved(Block& block) {
    if (block.ReliefType() != _reliefType) return;
    // Unsubscribing first makes one matching block count; a second one removed during the show
    // would otherwise start it again.
    _blockRemoved.Dispose();
    ShowAndComplete(_worldToUIConverter->WorldToUIPosition(block.Position())).Forget();
}

Task<> ShowVignetteOnBuildingTutorialStep::ShowAndComplete(Vec3 position) {
    const CompletionSource<> done = *_tutorialCompletionSource;
    // With no screen loaded the vignette is skipped, but the delay still runs and the step still
    // completes.
    if (TutorialScreen* screen = _tutorialScreenLoader->Panel()) {
        screen->ShowVignette(position, _startMaskScale, _endMaskScale, _showDuration);
    }
    try {
        // Unscaled time lets the delay run out even while the game is paused at time scale 0.
        auto appear = Delay(_showDuration, DelayType::UnscaledDeltaTime, _cancellationToken);
        co_await appear;
    } catch (const OperationCanceled&) {
        done.TrySetCanceled();
        co_return;
    }
    done.TrySetResult();
}

}  // namespace landrix
