#pragma once

#include "core/Core/UI/Panel.h"
#include "engine/di/Id.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class GameObject;
class NavigationView;
class Popup;
template <class TPanel>
class IPanelLoaderT;

// The menu's screen over the map: the tab bar, the header its tab asks for, and the settings
// button.
class MainMenuScreen final : public Panel {
public:
    // --- content ---------------------------------------------------------------------------------
    NavigationView* _navigationView = nullptr;
    Ref<GameObject> _header;
    Button* _settingsButton = nullptr;

    // The settings popup's loader is optional: without one the button does nothing.
    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   Id<"SETTINGS_POPUP", IPanelLoaderT<Popup>*> settingsPopupLoader);

protected:
    void Initialize() override;
    void DeInitialize() override;

private:
    void OnActiveTabChanged(bool isShowHeader);
    Task<> OnSettingsButtonClicked();

    IPanelLoaderT<Popup>* _settingsPopupLoader = nullptr;
    Subscription _settingsDisposable;
    Subscription _activeTabDisposable;
};

}  // namespace landrix
