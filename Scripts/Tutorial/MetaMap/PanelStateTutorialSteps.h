#pragma once

#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "Scripts/MainMenu/UI/MainMenuScreen.h"
#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "core/Core/BaseApp.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Panel.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/di/Id.h"

namespace landrix {

// Holds the tutorial until a screen's loader is Showing (or, with `WhenShowing` false, is not);
// at once when it already is, quietly ended with the tutorial.
template <class TPanel, bool WhenShowing>
class WaitPanelStateTutorialStep : public BaseTutorialStep {
protected:
    // Without a loader the step has nothing to wait for and ends at once.
    void SetLoader(IPanelLoaderT<TPanel>* loader) { _loader = loader; }

    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override {
        if (!_loader) co_return;
        const CompletionSource<> reached;
        const Subscription onCancel = cancellationToken.Register([reached] { reached.TrySetCanceled(); });
        const Subscription onState = _loader->State().Subscribe([reached](PanelLoaderState state) {
            if ((state == PanelLoaderState::Showing) == WhenShowing) reached.TrySetResult();
        });
        try {
            auto wait = reached.GetTask();
            co_await wait;
        } catch (const OperationCanceled&) {
        }
    }

private:
    IPanelLoaderT<TPanel>* _loader = nullptr;
};

// The start-up splash has gone.
class WaitHideAppSplashTutorialStep final : public WaitPanelStateTutorialStep<Panel, false> {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   Id<"APP_SPLASH", IPanelLoaderT<Panel>*> appSplashPanelLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        SetLoader(appSplashPanelLoader);
    }
};

// The loading screen of a module switch has gone.
class WaitHideLoadingPanelTutorialStep final : public WaitPanelStateTutorialStep<Panel, false> {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   Id<"LOADING", IPanelLoaderT<Panel>*> loadingPanelLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        SetLoader(loadingPanelLoader);
    }
};

// The level-start popup shows (its loading states pass by).
class WaitOpenLevelStartPopupTutorialStep final : public WaitPanelStateTutorialStep<LevelStartPopup, true> {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   IPanelLoaderT<LevelStartPopup>& levelStartPopupLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        SetLoader(&levelStartPopupLoader);
    }
};

// The main menu's screen shows.
class WaitOpenMenuScreenTutorialStep final : public WaitPanelStateTutorialStep<MainMenuScreen, true> {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   IPanelLoaderT<MainMenuScreen>& mainMenuScreenPanelLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        SetLoader(&mainMenuScreenPanelLoader);
    }
};

}  // namespace landrix
