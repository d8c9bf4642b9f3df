/*
 * Brings up the tutorial screen and finishes only when the screen has reached its Show state, so
 * that later steps can get it from the loader without a load of their own.
 */
#pragma once

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"

namespace landrix {

// Loads and shows the tutorial screen, for the steps after it that address the screen.
class PrepareTutorialStepsTutorialStep final : public BaseTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   IPanelLoaderT<TutorialScreen>& tutorialScreenPanelLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _tutorialScreenPanelLoader = &tutorialScreenPanelLoader;
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken) override {
        auto load = _tutorialScreenPanelLoader->LoadPanel();
        TutorialScreen* screen = co_await load;
        // A load that yields no screen ends the step here, so it does not hold up the tutorial.
        if (!screen) co_return;
        screen->Show();
        auto shown = screen->WaitForState(Panel::PanelState::Show);
        co_await shown;
    }

private:
    IPanelLoaderT<TutorialScreen>* _tutorialScreenPanelLoader = nullptr;
};

}  // namespace landrix
