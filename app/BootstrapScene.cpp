/*
 * Registers the game's asset templates and scenes, and builds the bootstrap scene in code.
 * Registration only stores the builder; when the scene loads, the builder reads the board content,
 * creates the installers, the system canvas and the app object, and activates the bootstrapper
 * last, once its references are set. Content and configurations live in function-local statics, so
 * the references and pointers handed to scenes and installers stay valid after the builder
 * returns.
 */
#include "app/BootstrapScene.h"

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameScene.h"
#include "Scripts/CoreIntegration/Installers/BootstrapConfigsInstaller.h"
#include "Scripts/CoreIntegration/Installers/BootstrapInstaller.h"
#include "Scripts/CoreIntegration/LandrixApp.h"
#include "Scripts/CoreIntegration/UI/LoadingScreen.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "Scripts/MainMenu/MainMenuScene.h"
#include "Scripts/Tutorial/Content/TutorialTemplates.h"
#include "Scripts/Tutorial/Core/TutorialInstallers.h"

#include "core/Core/App/Localization/LocaleSelector.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Bootstrapper.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/Installers/CoreSettingsInstaller.h"
#include "core/Core/UI/Helpers/ScreenSafeArea.h"
#include "core/Core/UI/Controls/VersionPanel.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Panel.h"
#include "core/Core/UI/Templates/CorePanelTemplates.h"
#include "core/Core/UI/Templates/SplashArt.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#if LANDRIX_DEBUG_TOOLS
#include "core/Core/Installers/DebugInstaller.h"
#include "engine/ui/CanvasGroup.h"
#endif

namespace landrix {
namespace {

// The board content, read once when the bootstrap scene starts; every play of a level reads it.
CoreGameContent& GameContent() {
    // Created on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static CoreGameContent content;
    return content;
}

void LoadGameContent() {
    std::vector<std::string> errors;
    // Assigns into the existing object instead of replacing it: the scenes took a reference to it
    // at registration and see the loaded content through it.
    GameContent() = CoreGameContentReader::Load(AssetCatalog::Main(), errors);
    // Errors do not stop the start: they are counted in one log entry, together with the levels
    // that can not be played, and the scene goes on building.
    if (!errors.empty()) {
        Log::Error("landrix: the board content has " + std::to_string(errors.size()) + " errors; " +
                   std::to_string(GameContent().BrokenLevels.size()) + " levels can not be played");
    }
}

// The configuration assets of the bootstrap scene that are not part of the board content.
CurrenciesViewsConfig& CurrenciesViews() {
    // Shipped() runs once, on the first call; later calls return the same object.
    static CurrenciesViewsConfig config = CurrenciesViewsConfig::Shipped();
    return config;
}

ResourceWidgetsFlyAnimationManagerConfig& ResourceWidgetsFlyAnimation() {
    static ResourceWidgetsFlyAnimationManagerConfig config;
    return config;
}

// A static object, unlike the other installers, which are components of the "Installers" object.
// Its fields are set again on each call, but always to the same addresses, because the content and
// configurations they point into are statics too.
BootstrapConfigsInstaller& BootstrapConfigs() {
    static BootstrapConfigsInstaller installer;
    installer._levelsConfig = &GameContent().Levels;
    installer._buildingsConfig = &GameContent().Buildings;
    installer._currenciesViewsConfig = &CurrenciesViews();
    installer._resourcesViewsConfig = &GameContent().ResourcesViews;
    installer._resourceWidgetsFlyAnimationManagerConfig = &ResourceWidgetsFlyAnimation();
    return installer;
}

}  // namespace

// The loading template registered here is the one the bootstrap scene names by its key, so this
// has to run before that panel is first created.
void RegisterBootstrapTemplates(AssetCatalog& catalog) {
    RegisterCorePanelTemplates(catalog);
    LoadingScreen::RegisterTemplate(catalog);
    CoreGameScene::RegisterTemplates(catalog);
    RegisterTutorialTemplates(catalog);
}

void RegisterBootstrapScene(SceneManager& scenes) {
    // The content is still empty at this point. Both scenes receive it by reference, and it is
    // filled when the bootstrap scene starts, so that scene has to run before either of them uses
    // it.
    CoreGameScene::Register(scenes, GameContent());
    MainMenuScene::Register(scenes, GameContent());
    scenes.RegisterScene("Bootstrap", [](Scene) {
        // Comes first so that the installers created below point at content that is already
        // filled.
        LoadGameContent();
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        auto& installers = GameObject::Create("Installers");
        auto& settings = installers.AddComponent<CoreSettingsInstaller>();
        settings._audioConfig = AudioConfig::Load(AssetCatalog::Main());
        // The context's list receives plain pointers. The order of these calls is the order of the
        // list: settings, panels, bootstrap, configurations, tutorial profile.
        context.Installers().push_back(&settings);
        auto& panels = installers.AddComponent<CorePanelsInstaller>();
        panels._loading = CatalogRef{LoadingScreen::TemplateKey};
        context.Installers().push_back(&panels);
        context.Installers().push_back(&installers.AddComponent<BootstrapInstaller>());
        context.Installers().push_back(&BootstrapConfigs());
        context.Installers().push_back(&installers.AddComponent<TutorialProfileInstaller>());
        // Not added to the context's list like the installers above; the bootstrapper receives it
        // directly, after its camera, canvas and roots have been set.
        auto& core = installers.AddComponent<CoreInstaller>();
        core._systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
        // It draws the UI only: stacked over a module's world camera it must not draw that world
        // again from where it stands.
        core._systemCamera->SetCullingMask(LayerMask::GetMask({"UI"}));
        // One overlay canvas holds every UI root, drawn in this order: the game's popups, the
        // system's screens, the overlay (the spinner).
        auto& systemCanvas = GameObject::Create("SystemCanvas");
        systemCanvas.AddComponent<RectTransform>();
        core._uiSystemCanvas = &systemCanvas.AddComponent<Canvas>();
        systemCanvas.AddComponent<CanvasScaler>();
        core._uiSystemGraphicRaycaster = &systemCanvas.AddComponent<GraphicRaycaster>();
        Transform& canvasRoot = systemCanvas.GetTransform();
        // The UI roots below are children of the canvas and not of this object, so they stretch
        // over the whole canvas rather than the safe area.
        auto& safeArea = GameObject::Create("SafeArea", &canvasRoot);
        safeArea.AddComponent<RectTransform>();
        core._safeArea = &safeArea.AddComponent<ScreenSafeArea>();
        core._gamePopupsRoot = &UiKit::Stretch(canvasRoot, "GamePopupsRoot");
        core._systemPopupsRoot = &UiKit::Stretch(canvasRoot, "SystemPopupsRoot");
        core._systemOverlay = &UiKit::Stretch(canvasRoot, "SystemOverlay");
#if LANDRIX_DEBUG_TOOLS
        // Above every UI root: while the debug menu is open it dims the game and takes its pointers.
        RectTransform& debugBackground = UiKit::Stretch(canvasRoot, "DebugBackground");
        UiKit::Dimmer(debugBackground);
        // Also kept out of the context's list and passed to the bootstrapper. Its version panel
        // does not exist yet, so that field is filled further down.
        auto& debugInstaller = installers.AddComponent<DebugInstaller>();
        debugInstaller._background = &debugBackground.GetGameObject().AddComponent<CanvasGroup>();
        // Hidden until the menu opens, so it neither dims the game nor takes its pointers.
        debugBackground.GetGameObject().SetActive(false);
        DebugInstaller::RegisterTemplates(AssetCatalog::Main());
#endif
        // As a child of the system popups root, the splash covers the game's popups but stays
        // beneath the system overlay.
        RectTransform& staticSplash = UiKit::Stretch(*core._systemPopupsRoot, "StaticSplash");
        SplashArt::Draw(staticSplash);
        core._staticSplash = &staticSplash.GetGameObject().AddComponent<Panel>();
        // The development label in the bottom-left corner, over everything; its button opens the
        // debug menu.
        RectTransform& labelRect = UiKit::Rect(canvasRoot, "DevVersionLabel", Vec2(0, 0), Vec2(20, 20), Vec2(360, 70));
        GameObject& label = labelRect.GetGameObject();
        // Switched off before the panel is added, so the panel does not become active while its
        // button is still unset. Nothing in this function switches it on again; the bootstrapper
        // is given its transform.
        label.SetActive(false);
        auto& versionPanel = label.AddComponent<VersionPanel>();
        // The button has no text of its own and the label's full 360 by 70 size, so a press
        // anywhere on the label reaches it.
        versionPanel._openDebug = &UiKit::SecondaryButton(labelRect, "", Vec2(0, 0), Vec2(360, 70));
        // Taps and clicks reach the screens of every scene through the one event system.
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject::Create("LocaleSelector").AddComponent<LocaleSelector>();
        auto& app = GameObject::Create("App").AddComponent<LandrixApp>();
        // The app is given the scenes by name, so these have to match the names they are
        // registered under.
        app._menuScene = MainMenuScene::Name;
        app._gameScene = CoreGameScene::Name;
        auto& boot = GameObject::Create("Bootstrapper");
        // Kept inactive while its fields are filled; an active object could start the bootstrapper
        // before it has a core installer.
        boot.SetActive(false);
        auto& bootstrapper = boot.AddComponent<Bootstrapper>();
        bootstrapper._coreInstaller = &core;
#if LANDRIX_DEBUG_TOOLS
        // Both objects exist only from here on, so this is the earliest point at which they can be
        // joined.
        debugInstaller._versionPanel = &versionPanel;
        bootstrapper._debugInstaller = &debugInstaller;
#endif
        bootstrapper._debugVersionPanel = &label.GetTransform();
        // Must stay the last step: activation lets the bootstrapper start, and it relies on the
        // objects wired above.
        boot.SetActive(true);
    });
}

}  // namespace landrix
