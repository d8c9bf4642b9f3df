/*
 * Fills the menu module's container with the objects that run the menu. InstallBindings checks the
 * scene reference, binds the module controller and the map factory, then hands the container to
 * four helpers, one for each group. The camera state provider is an existing scene object, while
 * the other objects are created through the container.
 */
#include "Scripts/MainMenu/Installers/MainMenuInstaller.h"

#include <memory>
#include <stdexcept>

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Camera/CameraFocusController.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "Scripts/MainMenu/Camera/MetaMapCameraStateProvider.h"
#include "Scripts/MainMenu/Gestures/DragGestureCameraMover.h"
#include "Scripts/MainMenu/Gestures/IDragGestureListener.h"
#include "Scripts/MainMenu/Gestures/PinchGestureDetector.h"
#include "Scripts/MainMenu/Gestures/WheelZoomGesture.h"
#include "Scripts/MainMenu/MainMenuCheats.h"
#include "Scripts/MainMenu/MainMenuModuleController.h"
#include "Scripts/MainMenu/MainMenuToken.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/Map/MapsConfig.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Panel.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"

namespace landrix {

void MainMenuInstaller::InstallBindings(Container& container) {
    // Checked before anything is bound, because BindCameraComponents dereferences the pointer.
    if (!_cameraStateProvider) throw std::logic_error("The menu scene's installer lacks its camera state");
    container.BindInterfacesAndSelfTo<MainMenuModuleController>().AsSingle();
    container.Bind<MapView::Factory>().AsSingle();
    BindUtils(container);
    BindGestureControls(container);
    BindCameraComponents(container);
    BindCheats(container);
}

void MainMenuInstaller::BindUtils(Container& container) {
    // A factory is used because the converter needs one particular RectTransform, picked by its
    // id. The lookup sits inside the factory, so it runs when the converter is built.
    container.Bind<WorldToUIConverter>()
        .FromFactory([](Container& c) {
            return std::make_unique<WorldToUIConverter>(c.Resolve<RectTransform>(BaseApp::GAME_POPUPS_ROOT_ID));
        })
        .AsSingle();
}

void MainMenuInstaller::BindGestureControls(Container& container) {
    // The drag mover and the pinch detector are both IDragGestureListener, the type
    // DragGestureDetector takes as a list. Each keeps its own pointer count: at the second finger
    // the mover stops panning and the pinch detector starts to react.
    container.BindInterfacesTo<DragGestureCameraMover>().AsSingle();
    container.BindInterfacesTo<PinchGestureDetector>().AsSingle();
    // The window's mouse wheel stands in for a pinch.
    container.BindInterfacesTo<WheelZoomGesture>().AsSingle();
}

void MainMenuInstaller::BindCameraComponents(Container& container) {
    container.Bind<MetaMapCameraStateProvider>().To<ICameraStateProvider>().FromInstance(*_cameraStateProvider);
    container.BindInterfacesAndSelfTo<MonoPoolsManager>().AsSingle();
}

// The cheats are bound only in builds with LANDRIX_DEBUG_TOOLS; in others the cast to void keeps
// the unused parameter from raising a warning.
void MainMenuInstaller::BindCheats(Container& container) {
#if LANDRIX_DEBUG_TOOLS
    ContainerExtensions::BindCustomClass<MainMenuCheats>(container);
#else
    (void)container;
#endif
}

}  // namespace landrix
