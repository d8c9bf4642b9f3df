/*
 * Gathers the steps below a root when injected and queues itself, then runs them one by one when
 * played. After each step finishes it is completed and disposed before the next starts; a
 * cancelled run stops without doing either for the step it was waiting on.
 */
#include "Scripts/Tutorial/Core/PrepareLinearTutorial.h"

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace landrix {

PrepareLinearTutorial::PrepareLinearTutorial() = default;

PrepareLinearTutorial::~PrepareLinearTutorial() { *_alive = false; }

void PrepareLinearTutorial::Construct(ITutorialsIterator* tutorialsIterator) {
    Transform& root = _prepareTutorialStepsRoot ? *_prepareTutorialStepsRoot : GetTransform();
    _prepareTutorialSteps = root.GetGameObject().GetComponentsInChildren<BaseTutorialStep>();
    if (tutorialsIterator) tutorialsIterator->AddLinearTutorialToQueue(*this);
}

Task<> PrepareLinearTutorial::PlayAsync(CancellationToken cancellationToken) {
    // Copied into the coroutine, because the component may be destroyed during a wait and its
    // members can't be read afterwards.
    const auto alive = _alive;
    _playingCts = CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    const CancellationToken playing = _playingCts->Token();
    // A local copy for the same reason: the loop must not walk a member vector that may be gone.
    const std::vector<BaseTutorialStep*> steps = _prepareTutorialSteps;
    for (BaseTutorialStep* each : steps) {
        // Taken before the wait, so a step destroyed meanwhile reads as null.
        const Ref<BaseTutorialStep> step(*each);
        auto run = each->DoAndWaitAsync(playing);
        co_await run;
        if (!*alive || playing.IsCancellationRequested() || !step.Get()) co_return;
        each->OnCompletedTutorial(false);
        each->Dispose();
    }
}

void PrepareLinearTutorial::OnDestroy() {
    if (_playingCts) _playingCts->Cancel();
}

}  // namespace landrix
