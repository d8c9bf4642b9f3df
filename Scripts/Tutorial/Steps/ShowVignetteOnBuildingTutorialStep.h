#pragma once

#include <optional>

#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Block;
class StackelGridArea;
class WorldToUIConverter;

// Waits for a block of one kind (a building taking its land, say) to leave the board, throws the
// vignette where it stood and lets it appear; the wait ends too when the tutorial is cancelled.
class ShowVignetteOnBuildingTutorialStep final : public BaseTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    ReliefType _reliefType = ReliefType::BuildingWindmill;
    Vec3 _startMaskScale{1, 1, 1};
    Vec3 _endMaskScale{1, 1, 1};
    float _showDuration = 0.5f;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   StackelGridArea& stackelGridArea, WorldToUIConverter& worldToUIConverter,
                   IPanelLoaderT<TutorialScreen>& tutorialScreenLoader);

    void Dispose() override { _blockRemoved.Dispose(); }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override;

private:
    void OnBlockRemoved(Block& block);
    Task<> ShowAndComplete(Vec3 position);

    StackelGridArea* _stackelGridArea = nullptr;
    WorldToUIConverter* _worldToUIConverter = nullptr;
    IPanelLoaderT<TutorialScreen>* _tutorialScreenLoader = nullptr;
    CancellationToken _cancellationToken;
    std::optional<CompletionSource<>> _tutorialCompletionSource;
    Subscription _blockRemoved;
};

}  // namespace landrix
