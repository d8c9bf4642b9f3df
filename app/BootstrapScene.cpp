#include "app/BootstrapScene.h"

#include "Scripts/CoreIntegration/Installers/BootstrapInstaller.h"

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
#include "core/Core/UI/Templates/SplashArt.h"
#include "core/Core/Modules/IBeginable.h"
#include "core/Core/Modules/ModuleToken.h"
#include "engine/app/Log.h"
#include "engine/async/Waits.h"
#include "engine/di/MonoInstaller.h"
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
#if LANDRIX_DEBUG_TOOLS
#include "core/Core/Installers/DebugInstaller.h"
#include "engine/ui/CanvasGroup.h"
#endif

namespace landrix {
namespace {

constexpr const char* PlaceholderScene = "Placeholder";

// The token of the placeholder module, which ends itself.
class PlaceholderToken : public ModuleToken<> {
public:
    using ModuleToken<>::Finish;
};

// Ends the placeholder module a few seconds after it begins, so every switch (and its loading
// screen) runs until the game's own modules take its place.
class PlaceholderModule : public IBeginable {
public:
    LANDRIX_INTERFACES(IBeginable);
    static constexpr float Seconds = 3.0f;

    void Construct(PlaceholderToken& token, CancellationToken& moduleEnd) {
        _token = &token;
        _moduleEnd = moduleEnd;
    }
    void Begin() override { EndLater().Forget(); }

private:
    Task<> EndLater() {
        co_await Delay(Seconds, DelayType::DeltaTime, _moduleEnd);
        _token->Finish();
    }

    PlaceholderToken* _token = nullptr;
    CancellationToken _moduleEnd;
};

class PlaceholderInstaller : public MonoInstaller {
public:
    void InstallBindings(Container& container) override {
        container.BindInterfacesAndSelfTo<PlaceholderModule>().AsSingle().NonLazy();
    }
};

// The application object until the game's own takes its place: it reports that start-up ended
// and plays the placeholder module again and again.
class StartupReportApp : public BaseApp {
public:
    void StartGame() override {
        Log::Info("landrix: start-up finished, services loaded");
        PlayPlaceholders().Forget();
    }

private:
    Task<> PlayPlaceholders() {
        const CancellationToken token = GetCancellationTokenOnDestroy();
        while (!token.IsCancellationRequested()) {
            auto playing = PlayModule<PlaceholderToken>(PlaceholderScene);
            co_await playing;
            Log::Info("landrix: the loading screen covers the module switch");
        }
    }
};

}  // namespace

void RegisterBootstrapScene(SceneManager& scenes) {
    scenes.RegisterScene(PlaceholderScene, [](Scene) {
        auto& installer = GameObject::Create("Installers").AddComponent<PlaceholderInstaller>();
        GameObject::Create("SceneContext").AddComponent<SceneContext>().SetInstallers({&installer});
    });
    scenes.RegisterScene("Bootstrap", [](Scene) {
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        auto& installers = GameObject::Create("Installers");
        auto& settings = installers.AddComponent<CoreSettingsInstaller>();
        settings._audioConfig = AudioConfig::Load(AssetCatalog::Main());
        context.Installers().push_back(&settings);
        context.Installers().push_back(&installers.AddComponent<CorePanelsInstaller>());
        context.Installers().push_back(&installers.AddComponent<BootstrapInstaller>());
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
#if LANDRIX_DEBUG_TOOLS
        // Above every UI root: while the debug menu is open it dims the game and takes its pointers.
        RectTransform& debugBackground = UiKit::Stretch(canvasRoot, "DebugBackground");
        UiKit::Dimmer(debugBackground);
        auto& debugInstaller = installers.AddComponent<DebugInstaller>();
        debugInstaller._background = &debugBackground.GetGameObject().AddComponent<CanvasGroup>();
        DebugInstaller::RegisterTemplates(AssetCatalog::Main());
#endif
        RectTransform& staticSplash = UiKit::Stretch(*core._systemPopupsRoot, "StaticSplash");
        SplashArt::Draw(staticSplash);
        core._staticSplash = &staticSplash.GetGameObject().AddComponent<Panel>();
        // The development label in the bottom-left corner, over everything; its button opens the
        // debug menu.
        RectTransform& labelRect = UiKit::Rect(canvasRoot, "DevVersionLabel", Vec2(0, 0), Vec2(20, 20), Vec2(360, 70));
        GameObject& label = labelRect.GetGameObject();
        label.SetActive(false);
        auto& versionPanel = label.AddComponent<VersionPanel>();
        versionPanel._openDebug = &UiKit::SecondaryButton(labelRect, "", Vec2(0, 0), Vec2(360, 70));
        GameObject::Create("LocaleSelector").AddComponent<LocaleSelector>();
        GameObject::Create("App").AddComponent<StartupReportApp>();
        auto& boot = GameObject::Create("Bootstrapper");
        boot.SetActive(false);
        auto& bootstrapper = boot.AddComponent<Bootstrapper>();
        bootstrapper._coreInstaller = &core;
#if LANDRIX_DEBUG_TOOLS
        debugInstaller._versionPanel = &versionPanel;
        bootstrapper._debugInstaller = &debugInstaller;
#endif
        bootstrapper._debugVersionPanel = &label.GetTransform();
        boot.SetActive(true);
    });
}

}  // namespace landrix
