/*
 * Ties the menu's tab bar and settings button to the screen. The tab bar reports whether its
 * active tab wants the header and the header object is switched to match, while a click loads the
 * settings popup and shows it once it has arrived. Both subscriptions live from Initialize to
 * DeInitialize.
 */
#include "Scripts/MainMenu/UI/MainMenuScreen.h"

#include "Scripts/MainMenu/UI/Navigation/NavigationView.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Popups/Popup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace landrix {

void MainMenuScreen::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                               IPlatformNavigationStack& navigationStack,
                               Id<"SETTINGS_POPUP", IPanelLoaderT<Popup>*> settingsPopupLoader) {
    Panel::Construct(localizer, audioService, navigationStack);
    _settingsPopupLoader = settingsPopupLoader.Get();
}

void MainMenuScreen::Initialize() {
    Panel::Initialize();
    if (_navigationView) {
        // The view's Initialize already reports the tab whose toggle starts on, so this
        // subscription has to exist first; otherwise the header would keep its initial state until
        // the next switch.
        _activeTabDisposable =
            _navigationView->ActiveTabChanged().Subscribe([this](bool isShowHeader) { OnActiveTabChanged(isShowHeader); });
        _navigationView->Initialize();
    }
    if (_settingsButton) {
        _settingsDisposable = _settingsButton->OnClick().Subscribe([this] { OnSettingsButtonClicked().Forget(); });
    }
}

void MainMenuScreen::OnActiveTabChanged(bool isShowHeader) {
    if (GameObject* header = _header.Get()) header->SetActive(isShowHeader);
}

Task<> MainMenuScreen::OnSettingsButtonClicked() {
    IPanelLoaderT<Popup>* loader = _settingsPopupLoader;
    if (!loader) co_return;
    Popup* popup = co_await loader->LoadPanel();
    if (popup) popup->Show();
}

void MainMenuScreen::DeInitialize() {
    Panel::DeInitialize();
    _activeTabDisposable.Dispose();
    if (_navigationView) _navigationView->Dispose();
    _settingsDisposable.Dispose();
}

}  // namespace landrix
