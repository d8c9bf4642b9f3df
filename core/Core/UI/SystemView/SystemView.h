#pragma once

#include "core/Core/App/ConsentFlow/IConsentBackground.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Modules/ILoadingScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Panel.h"
#include "engine/di/Id.h"

namespace landrix {

// The screens that cover the whole application rather than one module: the static logo of the
// first frame, the animated splash with the start-up progress, the loading screen of module
// switches, the backdrop behind consent and update prompts, and the full-screen spinner's loader.
// It keeps no state of its own: which screen is up is read from its loaders each time.
class SystemView : public Service, public ILoadingScreen, public IConsentBackground {
public:
    LANDRIX_BASE(Service, ILoadingScreen, IConsentBackground);

    void Construct(Id<"STATIC_SPLASH", IPanelLoaderT<Panel>> staticSplash,
                   Id<"APP_SPLASH", IPanelLoaderT<Panel>> appSplash,
                   Id<"CONSENT_BACKGROUND_ID", IPanelLoaderT<Panel>> consentBackground,
                   Id<"SPIN_ID", IPanelLoaderT<Panel>> spinner, Id<"LOADING", IPanelLoaderT<Panel>> loading);

    IPanelLoaderT<Panel>& StaticSplash() const { return *_staticSplash; }
    IPanelLoaderT<Panel>& AppSplash() const { return *_appSplash; }
    IPanelLoaderT<Panel>& ConsentBackground() const { return *_consentBackground; }
    IPanelLoaderT<Panel>& Spinner() const { return *_spinner; }
    IPanelLoaderT<Panel>& Loading() const { return *_loading; }

    // Puts the animated splash on screen at once, then starts hiding the static logo, so there is
    // no gap between the two.
    Task<> ReleaseStaticLogo();
    // Shows the loading screen, handing it the expected loading time when it is a LoadingPanel.
    Task<> ShowLoading(float averageTime) override;
    // Hides one screen: the splash when it shows (it takes precedence), else the loading screen,
    // each after its minimum time; then lets the engine release assets nothing references.
    Task<> HideLoading() override;
    // The backdrop behind system prompts; showing it while it shows, or hiding it while it does
    // not, does nothing.
    Task<> ShowBackground() override;
    Task<> HideBackground() override;

    std::string LogTag() const override { return "SystemView"; }

private:
    IPanelLoaderT<Panel>* _staticSplash = nullptr;
    IPanelLoaderT<Panel>* _appSplash = nullptr;
    IPanelLoaderT<Panel>* _consentBackground = nullptr;
    IPanelLoaderT<Panel>* _spinner = nullptr;
    IPanelLoaderT<Panel>* _loading = nullptr;
};

}  // namespace landrix
