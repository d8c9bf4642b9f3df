/*
 * Builds a small application around the menu module and lets a test play it by touch. The
 * constructor loads the content, sets up a system scene, runs a root container whose installer
 * binds the world's own members, and subscribes to module loads so that `module` points at the
 * container of the latest one. OpenMenu plays the menu and advances the manual clock; the
 * accessors then resolve out of that container, so they need OpenMenu first. Taps turn a marker or
 * a UI element into a pixel position and feed it to the scripted touch source, with frames run
 * between press and release.
 */
#pragma once

// The menu module played for real through the module switch, headless: the shipped board and
// maps content, a root container with what the menu asks of the application (profiles, the
// panel registry and roots, the currency icons, a loading screen that shows and hides at once, the module history),
// the event system and scripted touches on a 540 x 960 screen (unless given another). Frames are 1/60 s on a manual
// clock. The level module is not played: a test finishes the menu's token and, for a won level,
// raises the passed-levels count as the level does.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Tutorial/Content/MapTutorial.h"
#include "Scripts/Tutorial/Content/TutorialTemplates.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/MainMenu/MainMenuModuleController.h"
#include "Scripts/MainMenu/MainMenuScene.h"
#include "Scripts/MainMenu/MainMenuToken.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/UI/ItemSlot.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Modules/ILoadingScreen.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/System/PlatformNavigationStack.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/ScopedScreen.h"

namespace landrix::testing {

// StartGame does nothing, so the menu is played by the explicit PlayModule call in OpenMenu.
class MenuTestApp final : public BaseApp {
public:
    void StartGame() override {}
};

// Neither coroutine waits for anything and the float argument is ignored, so a module switch
// spends no frames on the loading screen itself.
class InstantLoadingScreen final : public ILoadingScreen {
public:
    Task<> ShowLoading(float) override { co_return; }
    Task<> HideLoading() override { co_return; }
};

// The amounts the popup's spawned slots show, in order.
inline std::vector<std::string> SlotTexts(const LevelStartPopup& popup) {
    std::vector<std::string> texts;
    // Keeps the spawn order, so entry i belongs to slot i; a popup without spawned slots gives an
    // empty vector.
    for (const Ref<ItemSlot>& slot : popup.SpawnedItems()) texts.push_back(slot->_counter->GetText());
    return texts;
}

class MenuModuleWorld {
public:
    // The localizer is kept by reference, so one passed in must outlive the world. The default one
    // is shared by the worlds that don't pass their own.
    explicit MenuModuleWorld(ILocalizer& localizer = DefaultLocalizer(), int width = 540, int height = 960)
        : screen(width, height), _localizer(localizer) {
        std::vector<std::string> errors;
        content = CoreGameContentReader::Load(catalog, errors);
        // An EXPECT because gtest's ASSERT macros return from the function and can't be used in a
        // constructor; with content errors the construction therefore goes on and the test is
        // marked as failed.
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        MainMenuScene::Register(scenes, content);
        RegisterTutorialTemplates(catalog);
        // The map's tutorial counts as played, unless a test forgets it.
        tutorials.SaveIdAndCompletedStepsLocale[MapTutorial::SaveId] = 1000;
        // The steps, the start time and the completed set are three separate records under one id.
        // A test that wants the tutorial to play has to consider them all.
        tutorials.TutorialsStartTime[MapTutorial::SaveId] = 0;
        tutorials.CompletedTutorials.insert(MapTutorial::SaveId);

        scenes.CreateScene("Bootstrap");
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
        systemCamera->SetCullingMask(LayerMask::GetMask({"UI"}));
        auto& canvasObject = GameObject::Create("SystemCanvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasScaler>();
        // The raycaster is registered outside this object, which is why the destructor has to
        // clear it again.
        InputUtility::SetUiGraphicRaycaster(&canvasObject.AddComponent<GraphicRaycaster>());
        gamePopupsRoot = &UiKit::Stretch(canvasObject.GetTransform(), "GamePopupsRoot");
        systemPopupsRoot = &UiKit::Stretch(canvasObject.GetTransform(), "SystemPopupsRoot");
        overlayRoot = &UiKit::Stretch(canvasObject.GetTransform(), "SystemOverlay");
        app = &GameObject::Create("App").AddComponent<MenuTestApp>();
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        // The installer dereferences systemCamera and the three roots, which are null until the
        // lines above have set them, so the context must run after them.
        context.SetInstallers({&_rootInstaller});
        context.Run();
        root = &context.GetContainer();
        // The app object was made before the container existed, so it is injected by hand; this
        // has to precede PlayModule.
        root->Inject(*app);
        // Each load overwrites the member, which the parameter of the same name hides, hence
        // `this->module`. The lambda holds `this`, one reason why the world can't be copied.
        _loaded = root->Resolve<ModuleHistory>().OnModuleLoaded().Subscribe([this](Container& module) {
            this->module = &module;
        });
    }
    MenuModuleWorld(const MenuModuleWorld&) = delete;
    MenuModuleWorld& operator=(const MenuModuleWorld&) = delete;
    ~MenuModuleWorld() {
        // Closes the scenes in the destructor's body, while the profiles, the content and the
        // container's other instances are still alive; members are destroyed only afterwards.
        scenes.Shutdown();
        InputUtility::SetUiGraphicRaycaster(nullptr);
    }

    static ILocalizer& DefaultLocalizer() {
        static KeyLocalizer keys;
        return keys;
    }

    // Opens the menu and lets it settle; the camera has reached the current level.
    void OpenMenu(int frames = 120) {
        // Cleared first, so that the check below proves a load during this call and not one left
        // from an earlier opening. The default 120 frames are 2 s on the 1/60 s clock.
        module = nullptr;
        playing = app->PlayModule<MainMenuToken>(MainMenuScene::Name);
        loop.Frames(frames);
        // A failed ASSERT leaves only OpenMenu, not the calling test, so code that goes on to use
        // the accessors would meet a null module.
        ASSERT_NE(module, nullptr) << "the menu module did not load";
    }

    MainMenuModuleController& Controller() const { return module->Resolve<MainMenuModuleController>(); }
    LevelArea& Area(int index) const { return *Controller().Map()->Levels().at(static_cast<std::size_t>(index)); }
    IPanelLoaderT<LevelStartPopup>& PopupLoader() const { return module->Resolve<IPanelLoaderT<LevelStartPopup>>(); }
    // The popup when it is showing, else null.
    LevelStartPopup* ShownPopup() const {
        // The loader may hold a panel that is not in the Show state, so a non-null panel alone is
        // not enough.
        LevelStartPopup* popup = PopupLoader().Panel();
        return popup && popup->State().Value() == PanelState::Show ? popup : nullptr;
    }

    // Where the marker's badge is on the screen (pixels from the bottom-left).
    Vec2 ScreenPointOf(const LevelArea& area) const {
        // Projects through the main camera as it stands now, so a point taken before the map moves
        // no longer fits afterwards.
        const Camera* camera = Camera::Main();
        const Vec3 screen = camera->WorldToScreenPoint(area.ClickAreaCollider().center);
        return Vec2(screen.x, screen.y);
    }
    // The centre of a UI element on the screen.
    static Vec2 ScreenPointOf(const RectTransform& element) {
        // Corners 0 and 2 lie diagonally, so their mean is the centre: (100, 200) and (180, 260)
        // give (140, 230). The world corners are used as pixels without a camera.
        const auto corners = element.GetWorldCorners();
        return Vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    }

    void Tap(Vec2 point) {
        // Press and release fall into different frames, so the input sees the finger down before
        // it goes up. The 30 frames after it give the interface half a second to react.
        touches.Press(0, point);
        loop.Frame();
        touches.Release(0, point);
        loop.Frames(30);
    }
    void TapMarker(int index) { Tap(ScreenPointOf(Area(index))); }
    void TapPlay() {
        LevelStartPopup* popup = ShownPopup();
        ASSERT_NE(popup, nullptr) << "no level-start popup is showing";
        // Goes through the touch input instead of calling the button, so something covering the
        // button would show up in the test.
        Tap(ScreenPointOf(*popup->_playButton->GetGameObject().GetComponent<RectTransform>()));
    }

    CommonProfile common;
    PlayerProgressProfile progress;
    StepsCompletedProfile tutorials;
    CurrenciesViewsConfig currencies = CurrenciesViewsConfig::Shipped();
    // Takes its size in the initializer list, so the resolution is in place before the
    // constructor's body creates the canvas.
    ScopedScreen screen;
    // Declared ahead of the input and the scene manager, which are both built on its loop and
    // destroyed before it.
    ManualLoop loop{1.0 / 60.0};
    Input input{loop.loop};
    ScriptedInput touches;
    Subscription source = input.AddSource(touches);
    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    StringTables tables{catalog};
    CoreGameContent content;
    SceneManager scenes{loop.loop};
    // This pointer and those below own nothing: they refer to scene objects or containers and are
    // null until the constructor, or for `module` a module load, sets them.
    Camera* systemCamera = nullptr;
    RectTransform* gamePopupsRoot = nullptr;
    RectTransform* systemPopupsRoot = nullptr;
    RectTransform* overlayRoot = nullptr;
    MenuTestApp* app = nullptr;
    Container* root = nullptr;
    Container* module = nullptr;
    Task<std::shared_ptr<MainMenuToken>> playing;

private:
    // Reads the world only when the bindings are installed, so it can be constructed while the
    // pointers are still null.
    struct RootInstaller final : Installer {
        explicit RootInstaller(MenuModuleWorld& world) : world(world) {}
        void InstallBindings(Container& container) override {
            container.Bind<Camera>().FromInstance(*world.systemCamera).WithId(BaseApp::SYSTEM_CAMERA_ID);
            // Bound under its own type as well as its interfaces, because the constructor resolves
            // the concrete class to subscribe to module loads.
            container.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
            container.Bind<InstantLoadingScreen>().To<ILoadingScreen>().FromInstance(world._loadingScreen);
            container.Bind<ILocalizer>().FromInstance(world._localizer);
            container.BindInterfacesTo<PlatformNavigationStack>().AsSingle();
            container.Bind<PanelHelper>().AsSingle();
            // Three bindings share the type RectTransform, so only the id tells the roots apart.
            container.Bind<RectTransform>().FromInstance(*world.gamePopupsRoot).WithId(BaseApp::GAME_POPUPS_ROOT_ID);
            container.Bind<RectTransform>().FromInstance(*world.systemPopupsRoot).WithId(BaseApp::SYSTEM_POPUPS_ROOT_ID);
            container.Bind<RectTransform>().FromInstance(*world.overlayRoot).WithId(BaseApp::OVERLAY_POPUPS_ROOT_ID);
            container.Bind<CommonProfile>().FromInstance(world.common);
            container.Bind<PlayerProgressProfile>().FromInstance(world.progress);
            container.Bind<CurrenciesViewsConfig>().FromInstance(world.currencies);
            container.Bind<StepsCompletedProfile>().FromInstance(world.tutorials);
        }
        MenuModuleWorld& world;
    };

    ILocalizer& _localizer;
    InstantLoadingScreen _loadingScreen;
    RootInstaller _rootInstaller{*this};
    Subscription _loaded;
};

}  // namespace landrix::testing
