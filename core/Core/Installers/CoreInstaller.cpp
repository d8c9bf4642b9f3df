#include "core/Core/Installers/CoreInstaller.h"

#include <stdexcept>

#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigService.h"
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
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/System/PlatformNavigationStack.h"
#include "core/Core/UI/ExitPopup/ExitService.h"
#include "core/Core/UI/Helpers/ScreenBlur.h"
#include "core/Core/UI/Helpers/ScreenSafeArea.h"
#include "core/Core/UI/SystemView/FullscreenSpinner.h"
#include "core/Core/UI/SystemView/StaticLogoHider.h"
#include "core/Core/UI/UpdateMe/UpdateMe.h"
#include "core/Core/UI/SystemView/SystemView.h"
#include "core/Core/Vibration/VibrationService.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/app/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/DesktopVibrationPlugin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace landrix {

void CoreInstaller::InstallBindings(Container& container) {
    BindSections(container);
    BindApplication(container);
    BindSharedObjects(container);
    BindFrameworkObjects(container);
    BindServices(container);
}

void CoreInstaller::BindSections(Container& container) {
    CoreExtensions::BindProfileSection<CommonProfile>(container);
    CoreExtensions::BindProfileSection<InAppShopProfile>(container);
    CoreExtensions::BindConfigSection<CommonConfig>(container);
    CoreExtensions::BindConfigSection<SocialConfig>(container);
}

void CoreInstaller::BindApplication(Container& container) {
    auto* app = SceneExtension::FindFirstComponentOfType<BaseApp>(SceneManager::Main().GetActiveScene(), true);
    if (!app)
        throw std::runtime_error(
            "There is no BaseApp in the active scene: the application object is missing");
    container.QueueForInject(*app);
    container.Bind<BaseApp>().To<InterfacesOf<BaseApp>, BaseApp>().FromInstance(*app);
    app->BindUnderOwnClass(container);
}

namespace {
template <class T>
void BindWithId(Container& container, T* object, const char* id) {
    if (object) container.Bind<T>().FromInstance(*object).WithId(id);
}
}  // namespace

void CoreInstaller::BindSharedObjects(Container& container) {
    if (_staticSplash) {
        container.QueueForInject(*_staticSplash);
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
    InputUtility::SetUiGraphicRaycaster(_uiSystemGraphicRaycaster);
    container.BindInterfacesTo<PlatformNavigationStack>().AsCached().NonLazy();
    container.BindInterfacesAndSelfTo<PlayedTimeProvider>().AsSingle();
    container.Bind<PanelHelper>().AsSingle();
    container.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
    // A component: made now, on its own object in the bootstrap scene, which owns it.
    auto& facade = GameObject::Create("MonoFacade").AddComponent<MonoFacade>(Application::Main());
    container.BindInterfacesAndSelfTo<MonoFacade>().FromInstance(facade).AsSingle();
    if (_safeArea) {
        container.QueueForInject(*_safeArea);
        container.BindInterfacesTo<ScreenSafeArea>().FromInstance(*_safeArea);
    }
    // The desktop stands in for the phone's haptics.
    container.Bind<DesktopVibrationPlugin>().To<IVibrationPlugin>().AsSingle();
}

void CoreInstaller::BindServices(Container& container) {
    CoreExtensions::BindService<SystemView>(container);
    CoreExtensions::BindService<UserInfo>(container);
    CoreExtensions::BindService<ConfigService>(container);
    CoreExtensions::BindService<StaticLogoHider>(container);
    CoreExtensions::BindService<ProfileService>(container);
    CoreExtensions::BindService<ProfileSaverService>(container);
    CoreExtensions::BindService<AudioService>(container);
    CoreExtensions::BindService<FullscreenSpinner>(container);
    CoreExtensions::BindService<Wallet>(container);
    container.BindInterfacesTo<ResourceCommandsHandler>().AsCached();
    CoreExtensions::BindService<TableLocalizer>(container);
    CoreExtensions::BindService<ExitService>(container);
    CoreExtensions::BindService<UpdateMe>(container);
    CoreExtensions::BindService<VibrationService>(container);
    CoreExtensions::BindService<ScreenBlur>(container);
}

}  // namespace landrix
