/*
 * Describes how the level scene is put together and registers that recipe with the scene manager.
 * The recipe makes the camera, the canvas with its screens, and the installers, and hands each
 * installer pointers to the parts it needs. The scene context comes last, when all of those
 * pointers are set. The template registration is separate and concerns the asset catalog, not the
 * scene.
 */
#include "Scripts/CoreGame/CoreIntegration/CoreGameScene.h"

#include "Scripts/CoreGame/CoreIntegration/CoreGameInstaller.h"
#include "Scripts/CoreGame/CoreIntegration/GameCoreCameraStateProvider.h"
#include "Scripts/CoreGame/Installers/CoreGameConfigsInstaller.h"
#include "Scripts/CoreGame/CoreIntegration/OrderedTutorialsRegister.h"
#include "Scripts/Tutorial/Core/TutorialInstallers.h"
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace landrix::CoreGameScene {

void Register(SceneManager& scenes, CoreGameContent& content) {
    // The recipe holds the content by reference, and it runs after Register has returned.
    scenes.RegisterScene(Name, [&content](Scene) {
        auto& cameraObject = GameObject::Create("WorldCamera");
        cameraObject.SetTag(Camera::MainCameraTag);
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographic(false);
        camera.SetBackgroundColor(Color(0.55f, 0.78f, 0.92f, 1.0f));
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        auto& cameraState = cameraObject.AddComponent<GameCoreCameraStateProvider>();
        cameraState._worldCamera = &camera;

        // Below the system canvas, so the loading screen and the system popups cover the level.
        auto& canvasObject = GameObject::Create("LevelCanvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>().SetSortingOrder(-1);
        canvasObject.AddComponent<CanvasScaler>();
        canvasObject.AddComponent<GraphicRaycaster>();
        // This one rectangle serves as the root of the screens and as the HUD root that the
        // installer passes to the board for its resource hints.
        RectTransform& hud = UiKit::Stretch(canvasObject.GetTransform(), "Hud");
        auto& screens = canvasObject.AddComponent<CoreLevelScreens>();
        screens._root = &hud;

        auto& installers = GameObject::Create("Installers");
        auto& configs = installers.AddComponent<CoreGameConfigsInstaller>();
        configs._content = &content;
        auto& installer = installers.AddComponent<CoreGameInstaller>();
        // CoreGameInstaller throws when any of these four pointers is null, so they are filled in
        // here, before the scene context exists.
        installer._content = &content;
        installer._gameCoreCameraStateProvider = &cameraState;
        installer._screens = &screens;
        installer._hudRoot = &hud;
        auto& tutorialsObject = GameObject::Create("Tutorials");
        auto& tutorialCommon = tutorialsObject.AddComponent<TutorialCommonInstaller>();
        auto& tutorialCore = tutorialsObject.AddComponent<TutorialCoreInstaller>();
        // The register is a component on the same object as the tutorial installers, and the core
        // one gets a pointer to it.
        tutorialCore._tutorialsRegister = &tutorialsObject.AddComponent<OrderedTutorialsRegister>();
        // The context gets the installers as a list, with the configs ahead of the level's own
        // installer.
        GameObject::Create("SceneContext").AddComponent<SceneContext>().SetInstallers(
            {&configs, &installer, &tutorialCommon, &tutorialCore});
    });
}

void RegisterTemplates(AssetCatalog& catalog) {
    // The row goes in under the widget's own key. CoreGameInstaller looks up the key given by the
    // content and throws if the catalog lacks it, so this has to run before a level is opened.
    ReceiptWidgetView::RegisterTemplate(catalog, ReceiptWidgetView::TemplateKey);
}

}  // namespace landrix::CoreGameScene
