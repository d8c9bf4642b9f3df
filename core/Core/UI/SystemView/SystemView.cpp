/*
 * Shows and hides the application-wide panels through their loaders. A show awaits LoadPanel and
 * then the panel's own show, while a hide first asks the loader whether its panel is showing.
 * Construct must run before the other methods, since they use the loader pointers unchecked.
 */
#include "core/Core/UI/SystemView/SystemView.h"

#include "core/Core/UI/SystemView/AppSplash.h"
#include "core/Core/UI/SystemView/LoadingPanel.h"
#include "engine/scene/SceneManager.h"

namespace landrix {

void SystemView::Construct(Id<"STATIC_SPLASH", IPanelLoaderT<Panel>> staticSplash,
                           Id<"APP_SPLASH", IPanelLoaderT<Panel>> appSplash,
                           Id<"CONSENT_BACKGROUND_ID", IPanelLoaderT<Panel>> consentBackground,
                           Id<"SPIN_ID", IPanelLoaderT<Panel>> spinner, Id<"LOADING", IPanelLoaderT<Panel>> loading) {
    _staticSplash = &staticSplash.Get();
    _appSplash = &appSplash.Get();
    _consentBackground = &consentBackground.Get();
    _spinner = &spinner.Get();
    _loading = &loading.Get();
}

Task<> SystemView::ReleaseStaticLogo() {
    Panel* splash = co_await _appSplash->LoadPanel();
    // Set before the show, so the splash covers the screen without an entrance during which the
    // logo's hide could be seen.
    splash->SetInstantShow(true);
    co_await splash->ShowAsync();
    if (Panel* logo = _staticSplash->Panel()) logo->Hide();
}

Task<> SystemView::ShowLoading(float averageTime) {
    Panel* panel = co_await _loading->LoadPanel();
    if (auto* loading = dynamic_cast<LoadingPanel*>(panel)) loading->SetAverageLoadingTime(averageTime);
    co_await panel->ShowAsync();
}

Task<> SystemView::HideLoading() {
    // Get is called again after the minimum-delay wait, so a reference that is empty by then skips
    // the hide.
    Ref<Panel> shown;
    if (_appSplash->State().Value() == PanelLoaderState::Showing) {
        shown = Ref<Panel>(_appSplash->Panel());
        if (auto* splash = dynamic_cast<landrix::AppSplash*>(shown.Get())) co_await splash->WaitMinimumDelay();
    } else if (_loading->State().Value() == PanelLoaderState::Showing) {
        shown = Ref<Panel>(_loading->Panel());
        if (auto* loading = dynamic_cast<LoadingPanel*>(shown.Get())) co_await loading->WaitMinimumDelay();
    }
    if (Panel* panel = shown.Get()) co_await panel->HideAsync();
    // Runs even when neither screen was showing. The result is dropped, so HideLoading ends
    // without waiting for it.
    if (auto* scenes = SceneManager::TryMain()) (void)scenes->UnloadUnusedAssets();
}

Task<> SystemView::ShowBackground() {
    if (_consentBackground->State().Value() == PanelLoaderState::Showing) co_return;
    Panel* background = co_await _consentBackground->LoadPanel();
    co_await background->ShowAsync();
}

Task<> SystemView::HideBackground() {
    if (_consentBackground->State().Value() != PanelLoaderState::Showing) co_return;
    if (Panel* background = _consentBackground->Panel()) co_await background->HideAsync();
}

}  // namespace landrix
