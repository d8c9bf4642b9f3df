/*
 * Registers the application's objects in the dependency container, group by group: data sections,
 * the application object, scene objects, framework helpers, backend and services. Scene objects
 * are bound as existing instances and queued for injection where they need it, the desktop SDK
 * objects are made here and handed over, and most of the rest is left for the container to
 * construct. Sections and services go through CoreExtensions, which also binds each under its
 * common base class so that a consumer can receive them all together.
 */
#include "core/Core/Installers/CoreInstaller.h"

#include <memory>
#include <stdexcept>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/AnalyticsProfile.h"
#include "core/Core/Analytics/AnalyticsService.h"
#include "core/Core/Analytics/Drivers/AttributionDriver.h"
#include "core/Core/Analytics/Drivers/CloudAnalyticsDriver.h"
#include "core/Core/Analytics/Drivers/QuenbylyticDriver.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Hunt/Config/HuntConfig.h"
#include "core/Core/App/ConsentFlow/Gdpr.h"
#include "core/Core/App/ConsentFlow/IConsentBackground.h"
#include "core/Core/App/ConsentFlow/UserConsent.h"
#include "core/Core/App/Facade/MonoFacade.h"
#include "core/Core/App/InappShop/InAppShopProfile.h"
#include "core/Core/App/Localization/TableLocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "core/Core/Server/ResourceCommandsHandler.h"
#include "core/Core/BaseApp.h"
#include "core/Core/CloudSdk/CloudSdkInitializer.h"
#include "core/Core/CloudSdk/CrashReportController.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediator.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediatorConfig.h"
#include "core/Core/Monetization/Mediator/Config/SpotsConfig.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/Monetization/Advertisement/AdsInterWithTimerService.h"
#include "core/Core/Monetization/Advertisement/AdsService.h"
#include "core/Core/Server/IAnalyticsEventUploader.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/SupportChat/SupportChatService.h"
#include "core/Core/Network/NetworkService.h"
#include "core/Core/Network/NoInternetService.h"
#include "core/Core/Server/Http/CurlHttpTransport.h"
#include "core/Core/Server/ICrashReporter.h"
#include "core/Core/Server/PermanentAndVolatileStrategy.h"
#include "core/Core/Server/RefreshTokenStrategy.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Server/CommandsHandler.h"
#include "core/Core/Server/IProfileServerDataModel.h"
#include "core/Core/Server/ServerProfileHelper.h"
#include "core/Core/Server/ServerService.h"
#include "core/Core/System/InternetTime.h"
#include "core/Core/System/PlatformNavigationStack.h"
#include "core/Core/UI/ExitPopup/ExitService.h"
#include "core/Core/UI/Helpers/ScreenBlur.h"
#include "core/Core/UI/Helpers/ScreenSafeArea.h"
#include "core/Core/UI/SystemView/FullscreenSpinner.h"
#include "core/Core/UI/SystemView/StaticLogoHider.h"
#include "core/Core/UI/UpdateMe/UpdateMe.h"
#include "core/Core/UI/SystemView/SystemView.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "core/Core/Utility/Timers/TimerWithPeriodUtility.h"
#include "core/Core/Vibration/VibrationService.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/app/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/DesktopAdMediationSdk.h"
#include "engine/sdk/DesktopAttributionSdk.h"
#include "engine/sdk/DesktopCloudSdk.h"
#include "engine/sdk/DesktopSupportChatSdk.h"
#include "engine/sdk/DesktopVibrationPlugin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace landrix {

// The main SceneManager and Application must exist before this runs, as the steps below use both.
// If the scene has no BaseApp, the second step throws after the sections have already been bound.
void CoreInstaller::InstallBindings(Container& container) {
    BindSections(container);
    BindApplication(container);
    BindSharedObjects(container);
    BindFrameworkObjects(container);
    BindBackend(container);
    BindServices(container);
}

// ProfileService and ConfigService work on the sections they receive from the container, so a new
// section has to be bound as well as written. A class that does not derive from ProfileSection or
// ConfigSection respectively stops the build at the static_assert in BindWithParents.
void CoreInstaller::BindSections(Container& container) {
    CoreExtensions::BindProfileSection<CommonProfile>(container);
    CoreExtensions::BindProfileSection<InAppShopProfile>(container);
    CoreExtensions::BindProfileSection<AnalyticsProfile>(container);
    CoreExtensions::BindConfigSection<CommonConfig>(container);
    CoreExtensions::BindConfigSection<AnalyticsConfig>(container);
    CoreExtensions::BindConfigSection<SocialConfig>(container);
    CoreExtensions::BindConfigSection<AdSdkMediatorConfig>(container);
    CoreExtensions::BindConfigSection<SpotsConfig>(container);
    CoreExtensions::BindConfigSection<HuntConfig>(container);
}

void CoreInstaller::BindApplication(Container& container) {
    auto* app = SceneExtension::FindFirstComponentOfType<BaseApp>(SceneManager::Main().GetActiveScene(), true);
    if (!app)
        throw std::runtime_error(
            "There is no BaseApp in the active scene: the application object is missing");
    // The scene made this object, not the container, so it has to be queued to get its
    // dependencies.
    container.QueueForInject(*app);
    // The static type here is BaseApp, so these keys cover only BaseApp and its declared
    // interfaces. The call after it passes the container to the application object for further
    // binding.
    container.Bind<BaseApp>().To<InterfacesOf<BaseApp>, BaseApp>().FromInstance(*app);
    app->BindUnderOwnClass(container);
}

namespace {
// Binds an existing object under its type and an id. The id is part of the key, so several objects
// of one type can be bound side by side. A null object is skipped without an error, and a lookup
// of that id then finds nothing from here.
template <class T>
void BindWithId(Container& container, T* object, const char* id) {
    if (object) container.Bind<T>().FromInstance(*object).WithId(id);
}
}  // namespace

void CoreInstaller::BindSharedObjects(Container& container) {
    if (_staticSplash) {
        // BindPanel queues only the loader it creates, so the panel itself is queued separately.
        container.QueueForInject(*_staticSplash);
        // What gets bound is a scene loader wrapping the panel, under the loader's interfaces both
        // without an id and with this one. The null check above matters, because BindPanel throws
        // std::invalid_argument for a missing panel.
        CoreExtensions::BindPanel<Panel>(container, _staticSplash, PanelOptions::ShowAtStart, BaseApp::STATIC_SPLASH);
    }
    BindWithId(container, _systemCamera, BaseApp::SYSTEM_CAMERA_ID);
    BindWithId(container, _gamePopupsRoot, BaseApp::GAME_POPUPS_ROOT_ID);
    BindWithId(container, _systemPopupsRoot, BaseApp::SYSTEM_POPUPS_ROOT_ID);
    BindWithId(container, _systemOverlay, BaseApp::OVERLAY_POPUPS_ROOT_ID);
    BindWithId(container, _uiSystemCanvas, BaseApp::SYSTEM_UI_CANVAS_ID);
    BindWithId(container, _uiSystemGraphicRaycaster, BaseApp::SYSTEM_UI_GRAPHIC_RAYCASTER_ID);
}

void CoreInstaller::BindFrameworkObjects(Container& container) {
    // InputUtility takes the raycaster through a static call, outside the container, and receives
    // it even when it is null.
    InputUtility::SetUiGraphicRaycaster(_uiSystemGraphicRaycaster);
    // Bound by its interfaces only, so it can't be requested by class; NonLazy has it created even
    // if nothing asks for it.
    container.BindInterfacesTo<PlatformNavigationStack>().AsCached().NonLazy();
    container.BindInterfacesAndSelfTo<PlayedTimeProvider>().AsSingle();
    container.Bind<PanelHelper>().AsSingle();
    container.BindInterfacesAndSelfTo<TimerUtility>().AsSingle();
    container.BindInterfacesAndSelfTo<TimerWithPeriodUtility>().AsSingle();
    container.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
    // A component: made now, on its own object in the bootstrap scene, which owns it.
    auto& facade = GameObject::Create("MonoFacade").AddComponent<MonoFacade>(Application::Main());
    // The component already exists, so the container is given this instance and does not construct
    // another.
    container.BindInterfacesAndSelfTo<MonoFacade>().FromInstance(facade).AsSingle();
    // The safe area is optional. Like the splash it comes from outside the container, hence the
    // queueing, and it is bound by its interfaces only.
    if (_safeArea) {
        container.QueueForInject(*_safeArea);
        container.BindInterfacesTo<ScreenSafeArea>().FromInstance(*_safeArea);
    }
    // The desktop stands in for the phone's haptics.
    container.Bind<DesktopVibrationPlugin>().To<IVibrationPlugin>().AsSingle();
    // And for the vendor SDKs: each writes what it would send under the data directory.
    const auto sdkDirectory = Application::Main().PersistentDataPath() / "sdk";
    // The constructor needs a directory, so the object is made here and passed as a unique_ptr,
    // which gives the container ownership. Only the interface is a key, so consumers never depend
    // on the desktop class. All four SDK objects share one directory: a data path of /data gives
    // /data/sdk.
    container.Bind<DesktopAttributionSdk>().To<IAttributionSdk>().FromInstance(
        std::make_unique<DesktopAttributionSdk>(sdkDirectory));
    container.Bind<DesktopCloudSdk>().To<ICloudSdk>().FromInstance(
        std::make_unique<DesktopCloudSdk>(sdkDirectory));
    container.Bind<DesktopSupportChatSdk>().To<ISupportChatSdk>().FromInstance(
        std::make_unique<DesktopSupportChatSdk>(sdkDirectory));
    container.Bind<DesktopAdMediationSdk>().To<IAdMediationSdk>().FromInstance(
        std::make_unique<DesktopAdMediationSdk>(sdkDirectory));
}

void CoreInstaller::BindBackend(Container& container) {
    // One transport for every request, driven by the frame loop, and the server clock with its
    // offset kept in the preferences.
    container.Bind<CurlHttpTransport>().To<IHttpTransport>().AsSingle();
    // The constructor needs a pointer to the preferences, so a factory supplies it. The lambda
    // captures nothing and looks up Application::Main() when it runs, so the application must
    // still exist at that moment.
    container.Bind<InternetTime>()
        .To<InterfacesOf<InternetTime>, InternetTime>()
        .FromFactory([] { return std::make_unique<InternetTime>(&Application::Main().Preferences()); })
        .AsSingle();
    // CommandsHandler and ServerProfileHelper are bound under their interfaces and own class but
    // not as Service, so code that collects every Service does not receive them. ServerService,
    // bound between them, is included.
    container.BindInterfacesAndSelfTo<CommandsHandler>().AsCached();
    CoreExtensions::BindService<ServerService>(container);
    container.BindInterfacesAndSelfTo<ServerProfileHelper>().AsCached();
}

// Each BindService call gives one eager instance that answers for its interfaces, its class, its
// declared bases and Service. A new service needs one line here and must derive from Service, or
// the static_assert in BindWithParents stops the build.
void CoreInstaller::BindServices(Container& container) {
    CoreExtensions::BindService<SystemView>(container);
    CoreExtensions::BindService<UserInfo>(container);
    CoreExtensions::BindService<ConfigService>(container);
    CoreExtensions::BindService<AnalyticsService>(container);
    CoreExtensions::BindService<StaticLogoHider>(container);
    CoreExtensions::BindService<ProfileService>(container);
    CoreExtensions::BindService<ProfileSaverService>(container);
    CoreExtensions::BindService<UserConsent>(container);
    CoreExtensions::BindService<AudioService>(container);
    CoreExtensions::BindService<NetworkService>(container);
    CoreExtensions::BindService<FullscreenSpinner>(container);
    CoreExtensions::BindService<Wallet>(container);
    // Bound apart from the services around it: it answers only for its interfaces, not for its own
    // class or Service.
    container.BindInterfacesTo<ResourceCommandsHandler>().AsCached();
    CoreExtensions::BindService<TableLocalizer>(container);
    CoreExtensions::BindService<ExitService>(container);
    CoreExtensions::BindService<Gdpr>(container);
    CoreExtensions::BindService<UpdateMe>(container);
    CoreExtensions::BindService<NoInternetService>(container);
    CoreExtensions::BindService<QuenbylyticDriver>(container);
    CoreExtensions::BindService<AttributionDriver>(container);
    CoreExtensions::BindService<CloudSdkInitializer>(container);
    CoreExtensions::BindService<CrashReportController>(container);
    CoreExtensions::BindService<CloudAnalyticsDriver>(container);
    CoreExtensions::BindService<VibrationService>(container);
    CoreExtensions::BindService<SupportChatService>(container);
    CoreExtensions::BindService<ScreenBlur>(container);
    // Monetization comes last.
    CoreExtensions::BindService<AdsService>(container);
    CoreExtensions::BindService<AdsInterWithTimerService>(container);
    CoreExtensions::BindService<MonetizationMediatorService>(container);
    CoreExtensions::BindService<AdSdkMediator>(container);
}

}  // namespace landrix
