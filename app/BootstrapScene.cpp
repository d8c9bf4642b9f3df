#include "app/BootstrapScene.h"

#include "core/Core/App/Localization/LocaleSelector.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Bootstrapper.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/Installers/CoreSettingsInstaller.h"
#include "core/Core/UI/Helpers/ScreenSafeArea.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Panel.h"
#include "core/Core/UI/Templates/SplashArt.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// The application object until the game's own takes its place: it reports that start-up ended.
class StartupReportApp : public BaseApp {
public:
    void StartGame() override { Log::Info("landrix: start-up finished, services loaded"); }
};

}  // namespace

void RegisterBootstrapScene(SceneManager& scenes) {
    scenes.RegisterScene("Bootstrap", [](Scene) {
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        auto& installers = GameObject::Create("Installers");
        auto& settings = installers.AddComponent<CoreSettingsInstaller>();
        settings._audioConfig = AudioConfig::Load(AssetCatalog::Main());
        context.Installers().push_back(&settings);
        context.Installers().push_back(&installers.AddComponent<CorePanelsInstaller>());
        auto& core = installers.AddComponent<CoreInstaller>();
        core._systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
        // One overlay canvas holds every UI root, drawn in this order: the game's popups, the
        // system's screens, the overlay (the spinner).
        auto& systemCanvas = GameObject::Create("SystemCanvas");
        systemCanvas.AddComponent<RectTransform>();
        core._uiSystemCanvas = &systemCanvas.AddComponent<Canvas>();
        systemCanvas.AddComponent<CanvasScaler>();
        core._uiSystemGraphicRaycaster = &systemCanvas.AddComponent<GraphicRaycaster>();
        Transform& canvasRoot = systemCanvas.GetTransform();
        auto& safeArea = GameObject::Create("SafeArea", &canvasRoot);
        safeArea.AddComponent<RectTransform>();
        core._safeArea = &safeArea.AddComponent<ScreenSafeArea>();
        core._gamePopupsRoot = &UiKit::Stretch(canvasRoot, "GamePopupsRoot");
        core._systemPopupsRoot = &UiKit::Stretch(canvasRoot, "SystemPopupsRoot");
        core._systemOverlay = &UiKit::Stretch(canvasRoot, "SystemOverlay");
        RectTransform& staticSplash = UiKit::Stretch(*core._systemPopupsRoot, "StaticSplash");
        SplashArt::Draw(staticSplash);
        core._staticSplash = &staticSplash.GetGameObject().AddComponent<Panel>();
        auto& label = GameObject::Create("DevVersionLabel");
        label.SetActive(false);
        GameObject::Create("DevVersionText", &label.GetTransform()).AddComponent<Text>();
        GameObject::Create("LocaleSelector").AddComponent<LocaleSelector>();
        GameObject::Create("App").AddComponent<StartupReportApp>();
        auto& boot = GameObject::Create("Bootstrapper");
        boot.SetActive(false);
        auto& bootstrapper = boot.AddComponent<Bootstrapper>();
        bootstrapper._coreInstaller = &core;
        bootstrapper._debugVersionPanel = &label.GetTransform();
        boot.SetActive(true);
    });
}

}  // namespace landrix
