#pragma once

#include <optional>
#include <string>

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"

namespace landrix {

// Throws the vignette around a marked object, lets it appear, then holds the tutorial until the
// next release of the pointer anywhere. The vignette stays until a step hides it.
class ShowVignetteAndWaitAnyClickTutorialStep final : public BaseTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    std::string _tutorialObjectId = TutorialObjectsRegister::NONE_TUTORIAL_OBJECT_ID;
    Vec3 _startMaskScale{1, 1, 1};
    Vec3 _endMaskScale{1, 1, 1};
    float _showDuration = 0.5f;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   TutorialObjectsRegister& tutorialObjectsRegister, IPanelLoaderT<TutorialScreen>& tutorialScreenLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _tutorialObjectsRegister = &tutorialObjectsRegister;
        _tutorialScreenLoader = &tutorialScreenLoader;
    }

    void Dispose() override {
        if (_vignetteTokenSource) _vignetteTokenSource->Cancel();
        _vignetteTokenSource.reset();
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override;

private:
    TutorialObjectsRegister* _tutorialObjectsRegister = nullptr;
    IPanelLoaderT<TutorialScreen>* _tutorialScreenLoader = nullptr;
    std::optional<CancellationTokenSource> _vignetteTokenSource;
};

}  // namespace landrix
