#include "core/Core/UI/SystemView/SystemView.h"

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
    splash->SetInstantShow(true);
    co_await splash->ShowAsync();
    if (Panel* logo = _staticSplash->Panel()) logo->Hide();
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
