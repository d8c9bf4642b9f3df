/*
 * Registers a callback that builds the menu scene in code. A build loads the maps on its first
 * run, registers the panel templates, then creates the camera, its controllers and the installers,
 * wiring the references between them by hand. The scene context comes last and receives the
 * finished installers. The loaded maps and the content installer are held by the callback and
 * shared between builds, while the scene objects are made anew.
 */
#include "Scripts/MainMenu/MainMenuScene.h"

#include <memory>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "Scripts/MainMenu/Camera/MetaMapCameraStateProvider.h"
#include "Scripts/MainMenu/Installers/MainMenuCameraInstaller.h"
#include "Scripts/MainMenu/Installers/MainMenuConfigsInstaller.h"
#include "Scripts/MainMenu/Installers/MainMenuInstaller.h"
#include "Scripts/MainMenu/Installers/MainMenuPanelsInstaller.h"
#include "Scripts/MainMenu/Map/IslandMapTemplate.h"
#include "Scripts/MainMenu/Map/MapContentReader.h"
#include "Scripts/MainMenu/UI/MainMenuPanelTemplates.h"
#include "Scripts/Tutorial/Core/TutorialInstallers.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace landrix::MainMenuScene {
namespace {

// How far the camera stands from the point it looks at, along its view.
constexpr float CameraDistance = 12.0f;

// What the menu needs of the board content and the root's tables, from the root when it has
// them, else from the content.
class MainMenuContentInstaller final : public Installer {
public:
    explicit MainMenuContentInstaller(CoreGameContent& content) : _content(content) {}

    // Each type is bound here only when the container has no binding for it yet, so a progress
    // profile supplied by the root stays the one in use instead of being shadowed by a fresh one.
    // The levels and resource views are bound as references into the content, while the currencies
    // table is created here and handed over to the container.
    void InstallBindings(Container& container) override {
        if (!container.HasBinding<LevelsConfig>()) container.Bind<LevelsConfig>().FromInstance(_content.Levels);
        if (!container.HasBinding<ResourcesViewsConfig>())
            container.Bind<ResourcesViewsConfig>().FromInstance(_content.ResourcesViews);
        if (!container.HasBinding<CurrenciesViewsConfig>())
            container.Bind<CurrenciesViewsConfig>().FromInstance(std::make_unique<CurrenciesViewsConfig>(CurrenciesViewsConfig::Shipped()));
        if (!container.HasBinding<PlayerProgressProfile>()) container.Bind<PlayerProgressProfile>().AsSingle();
    }

private:
    CoreGameContent& _content;
};

// The maps content and the templates made from it, read once and kept for every play.
struct MenuAssets {
    MapsContent maps;
    MainMenuConfigsInstaller configs;
    bool loaded = false;

    void Load(const CoreGameContent& content) {
        if (loaded) return;
        // Set before reading, so content that loads with errors is reported once and not read
        // again by later builds. Maps returned along with errors are still used.
        loaded = true;
        std::vector<std::string> errors;
        maps = MapContentReader::Load(AssetCatalog::Main(), content.Levels.Levels.size(), errors);
        for (const auto& error : errors) Log::Error("MainMenu: " + error);
        // Each template keeps the address of its map, so `maps` must not be resized or reassigned
        // after this loop. Iterating by reference matters for the same reason: a copy would be
        // gone by the time the template is used.
        for (const auto& map : maps.Maps) configs._mapsConfig._maps.push_back(IslandMapTemplate::Make(map));
    }
};

}  // namespace

void Register(SceneManager& scenes, CoreGameContent& content) {
    // Both objects are made at registration and captured by shared pointer. The scene context
    // below is given plain pointers to the installer and the configs, so it is these captures that
    // keep them alive.
    auto assets = std::make_shared<MenuAssets>();
    auto contentInstaller = std::make_shared<MainMenuContentInstaller>(content);
    scenes.RegisterScene(Name, [&content, assets, contentInstaller](Scene) {
        assets->Load(content);
        MainMenuPanelTemplates::Register(AssetCatalog::Main());

        auto& cameraObject = GameObject::Create("MapCamera");
        cameraObject.SetTag(Camera::MainCameraTag);
        const Quaternion tilt = Quaternion::Euler(IslandMapTemplate::CameraTilt, 0, 0);
        cameraObject.GetTransform().SetRotation(tilt);
        // Backs the camera away from the world origin along its own view, so the origin sits in
        // the middle of the picture. With a tilt of 50 and a distance of 12 it stands at about (0,
        // 9.19, -7.71).
        cameraObject.GetTransform().SetPosition(tilt * Vec3(0, 0, -CameraDistance));
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographic(false);
        camera.SetFieldOfView(55.0f);
        camera.SetBackgroundColor(Color(0.23f, 0.55f, 0.77f, 1.0f));
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        auto& cameraState = cameraObject.AddComponent<MetaMapCameraStateProvider>();
        cameraState._worldCamera = &camera;

        auto& controllers = GameObject::Create("CameraControllers");
        auto& position = controllers.AddComponent<CameraPositionController>();
        position._targetCamera = &camera;
        auto& zoom = controllers.AddComponent<CameraZoomController>();
        zoom._zoomCamera = &camera;
        zoom._minFrustumWidth = 5.0f;
        zoom._maxFrustumWidth = 12.0f;

        auto& installers = GameObject::Create("Installers");
        auto& menu = installers.AddComponent<MainMenuInstaller>();
        menu._cameraStateProvider = &cameraState;
        auto& cameraInstaller = installers.AddComponent<MainMenuCameraInstaller>();
        cameraInstaller._cameraPositionController = &position;
        cameraInstaller._cameraZoomController = &zoom;
        auto& panels = installers.AddComponent<MainMenuPanelsInstaller>();
        panels._mainMenuScreen = CatalogRef(MainMenuPanelTemplates::MainMenuScreenKey);
        panels._levelStartPopup = CatalogRef(MainMenuPanelTemplates::LevelStartPopupKey);
        auto& tutorials = installers.AddComponent<TutorialCommonInstaller>();
        // Created after the installers because it takes their addresses, and by now their
        // references to the camera parts and panels are filled in.
        GameObject::Create("SceneContext")
            .AddComponent<SceneContext>()
            .SetInstallers({contentInstaller.get(), &assets->configs, &menu, &cameraInstaller, &panels, &tutorials});
    });
}

}  // namespace landrix::MainMenuScene
