#pragma once

#include "Scripts/CoreGame/StackelGrid/IGridProcessing.h"
#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

// Holds a tutorial until the board is idle: a landing the tutorial caused has been handled. It
// ends quietly with the level, and with the tutorial's own token, so a tutorial completed from
// the debug menu does not hang on it.
class WaitBoardProcessingTutorialStep final : public BaseTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   IGridProcessing& gridProcessing, CancellationToken& cancellationToken) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _gridProcessing = &gridProcessing;
        _cancellationToken = cancellationToken;
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override {
        IGridProcessing* processing = _gridProcessing;
        const auto idle = [processing] { return !processing->IsProcessing().Value(); };
        const CancellationTokenSource either =
            CancellationTokenSource::CreateLinkedTokenSource({_cancellationToken, cancellationToken});
        try {
            auto settled = WaitUntil(idle, PlayerLoopTiming::Update, either.Token());
            co_await settled;
        } catch (const OperationCanceled&) {
        }
    }

private:
    IGridProcessing* _gridProcessing = nullptr;
    CancellationToken _cancellationToken;
};

}  // namespace landrix
