/*
 * Registers the framework's panels through one BindPanel call per template, pairing a catalog
 * reference held in a field with a panel type, a UI parent and, for some rows, an id. The calls
 * pass nothing to one another; a row is told from the next by its type, parent and id. A new panel
 * needs both a CatalogRef field in the header and a row here.
 */
#include "core/Core/Installers/CorePanelsInstaller.h"

#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopup.h"
#include "core/Core/App/Hunt/Popups/HuntRewardPopup.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"
#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/UI/ExitPopup/ExitPopup.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Popups/Popup.h"
#include "core/Core/UI/Purchases/NothingToRestorePopup.h"
#include "core/Core/UI/Purchases/PurchaseFailedPopup.h"
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"
#include "core/Core/UI/Purchases/RestoreCompletedPopup.h"
#include "core/Core/UI/RevivePanel/RevivePopup.h"
#include "core/Core/UI/UpdateMe/UpdateMePanel.h"

namespace landrix {

void CorePanelsInstaller::InstallBindings(Container& container) {
    // The rows all pass the same options, so a single constant serves them.
    constexpr auto none = PanelOptions::None;
    using Root = PanelParentType;
    // The spinner is the one panel placed under the overlay parent. It is bound as plain Panel, a
    // type it shares with the loading, splash and consent background rows, so the id is what tells
    // those four apart.
    CoreExtensions::BindPanel<Panel>(container, _spin, Root::Overlay, none, BaseApp::SPIN_ID);
    CoreExtensions::BindPanel<ExitPopup>(container, _exitPopup, Root::System, none);
    CoreExtensions::BindPanel<UpdateMePanel>(container, _updateMe, Root::System, none);
    CoreExtensions::BindPanel<GdprPanel>(container, _gdpr, Root::System, none);
    CoreExtensions::BindPanel<NoInternetPopup>(container, _noInternet, Root::System, none);
    CoreExtensions::BindPanel<Panel>(container, _loading, Root::System, none, BaseApp::LOADING);
    CoreExtensions::BindPanel<Panel>(container, _appSplash, Root::System, none, BaseApp::APP_SPLASH);
    // Unlike the plain Panel rows, this one has a class of its own and still carries an id, as do
    // the two restore popups below.
    CoreExtensions::BindPanel<PurchaseFailedPopup>(container, _purchaseFailed, Root::System, none, BaseApp::PURCHASE_FAILED_ID);
    CoreExtensions::BindPanel<RestoreCompletedPopup>(container, _purchaseRestored, Root::System, none, BaseApp::SUCCESSFUL_RESTORE_ID);
    CoreExtensions::BindPanel<Panel>(container, _consentBackground, Root::System, none,
                                     BaseApp::CONSENT_BACKGROUND_ID);
    CoreExtensions::BindPanel<NothingToRestorePopup>(container, _purchaseNothingToRestore, Root::System, none,
                                     BaseApp::NOTHING_RESTORE_ID);
    // From here on the rows go under the game parent instead of the system one.
    CoreExtensions::BindPanel<PurchaseResultPopup>(container, _purchaseResult, Root::Game, none);
    // Settings and shop are both bound as Popup, so a request by type alone could not tell them
    // apart; each needs its id.
    CoreExtensions::BindPanel<Popup>(container, _settingsPopup, Root::Game, none, BaseApp::SETTINGS_POPUP);
    CoreExtensions::BindPanel<Popup>(container, _inAppShopPopup, Root::Game, none, BaseApp::INAPP_SHOP_POPUP);
    CoreExtensions::BindPanel<RechargeEnergyPopup>(container, _rechargeEnergyPopup, Root::Game, none);
    CoreExtensions::BindPanel<HuntRewardPopup>(container, _huntRewardPopup, Root::Game, none);
    CoreExtensions::BindPanel<RevivePopup>(container, _revivePopup, Root::Game, none);
    CoreExtensions::BindPanel<AdTimerPopup>(container, _adTimerPopup, Root::Game, none);
}

}  // namespace landrix
