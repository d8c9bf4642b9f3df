#pragma once

#include "core/Core/UI/KnownGuids.h"
#include "engine/assets/CatalogRef.h"
#include "engine/di/MonoInstaller.h"

namespace landrix {

// The framework's own screens and popups: one catalog loader each, under its UI root and, where
// code asks for it by name, a container id. Nothing is loaded until a panel is first asked for.
class CorePanelsInstaller : public MonoInstaller {
public:
    // Scene content: the template of each panel. The screens of later parts of the game add
    // their own rows.
    CatalogRef _gdpr{KnownGuids::GDPR};
    CatalogRef _loading{KnownGuids::LOADING};
    CatalogRef _appSplash{KnownGuids::APP_SPLASH};
    CatalogRef _consentBackground{KnownGuids::CONSENT_BACKGROUND};
    CatalogRef _spin{KnownGuids::SPIN};
    CatalogRef _exitPopup{KnownGuids::EXIT_POPUP};
    CatalogRef _updateMe{KnownGuids::UPDATE_ME};
    CatalogRef _noInternet{KnownGuids::NO_INTERNET};
    CatalogRef _purchaseFailed{KnownGuids::PURCHASE_FAILED};
    CatalogRef _purchaseRestored{KnownGuids::PURCHASE_RESTORED};
    CatalogRef _purchaseNothingToRestore{KnownGuids::PURCHASE_NOTHING_TO_RESTORE};
    CatalogRef _purchaseResult{KnownGuids::PURCHASE_RESULT};
    CatalogRef _settingsPopup{KnownGuids::SETTINGS_POPUP};
    CatalogRef _inAppShopPopup{KnownGuids::INAPP_SHOP_POPUP};
    CatalogRef _adTimerPopup{KnownGuids::ADS_TIMER_POPUP};
    CatalogRef _revivePopup{KnownGuids::REVIVE};
    CatalogRef _rechargeEnergyPopup{KnownGuids::ENERGY_RECHARGE};
    CatalogRef _huntRewardPopup{KnownGuids::HUNT_REWARD_POPUP};

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
