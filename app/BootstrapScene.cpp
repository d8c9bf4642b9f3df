#include "app/BootstrapScene.h"

#include "core/Core/App/Localization/LocaleSelector.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Bootstrapper.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/Installers/CoreSettingsInstaller.h"
#include "core/Core/UI/Helpers/ScreenSafeArea.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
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
        core._gamePopupsRoot = &GameObject::Create("GamePopupsRoot").AddComponent<RectTransform>();
        core._systemPopupsRoot = &GameObject::Create("SystemPopupsRoot").AddComponent<RectTransform>();
        core._systemOverlay = &GameObject::Create("SystemOverlay").AddComponent<RectTransform>();
        auto& systemCanvas = GameObject::Create("SystemCanvas");
        core._uiSystemCanvas = &systemCanvas.AddComponent<Canvas>();
        core._uiSystemGraphicRaycaster = &systemCanvas.AddComponent<GraphicRaycaster>();
        auto& safeArea = GameObject::Create("SafeArea", &systemCanvas.GetTransform());
        safeArea.AddComponent<RectTransform>();
        core._safeArea = &safeArea.AddComponent<ScreenSafeArea>();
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
