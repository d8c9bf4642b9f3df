/*
 * Assembles a playable level step by step and offers helpers to drive and inspect it. The
 * constructor loads the content, creates camera and canvases, builds the board on them, fills the
 * container with the board's parts, and finally hands everything to the level controller. Start
 * then initializes the controller, so a test can still change things between the two. The helpers
 * turn board positions into pixels for the scripted pointer, and each pointer call runs frames so
 * that the level reacts before the test looks.
 */
#pragma once

// The shipped first level played as the level module plays it: the board content read from the
// shipped assets, every board object, the level controller, the real HUD and screens, and the
// tutorial bindings of the level's container (iterator, registers, the tutorial screen loaded from
// its template, hint controllers, the tutorial context), with pointer frames fed through the
// board's camera. The tutorial progress outlives a world, as the profile outlives a level.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelBoard.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelController.h"
#include "Scripts/CoreGame/CoreIntegration/GameCoreCameraStateProvider.h"
#include "Scripts/CoreGame/CoreIntegration/OrderedTutorialsRegister.h"
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"
#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"
#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "Scripts/CoreIntegration/Conditions/GameConditionFactory.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/Tutorial/Content/TutorialTemplates.h"
#include "Scripts/Tutorial/Core/LevelTutorialContext.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialInstallers.h"
#include "Scripts/Tutorial/Core/TutorialsIterator.h"
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Conditions/GameConditionsController.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "support/FakeAdsMediator.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingWallet.h"
#include "tests/core/Core/App/Wallet/WalletRig.h"
#include "support/ScriptedModuleHistory.h"
#include "tests/core/Core/UI/PanelTestSupport.h"

namespace landrix::testing {

// The board's services include a sound player, so this one takes the calls and plays nothing.
class QuietTilesSounds final : public ITilesSoundPlayer {
public:
    void Play(TilesSounds) override {}
};

class FirstLevelWorld {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // Without the tutorial context the level plays as any other, for tests of single steps.
    explicit FirstLevelWorld(StepsCompletedProfile& progress, bool withTutorialContext = true)
        : progress(progress), arguments(0, false) {
        // Set before the canvases and the camera are created, and undone by Screen::Reset in the
        // destructor, since the resolution is not a member of this world.
        Screen::SetResolution(Width, Height);
        // The templates must be in the catalog before the tutorial screen is loaded from it.
        RegisterTutorialTemplates(catalog);
        std::vector<std::string> errors;
        content = CoreGameContentReader::Load(catalog, errors);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        // Overrides the value read from the assets; it has to happen before the board is built
        // from this content.
        content.Queue.AppearAnimationDuration = 0.1f;

        auto& cameraObject = GameObject::Create("WorldCamera");
        // The tag marks this as the main camera for code that looks it up by tag.
        cameraObject.SetTag(Camera::MainCameraTag);
        camera = &cameraObject.AddComponent<Camera>();
        // With a perspective camera a pixel position depends on depth too, so tests should get
        // pointer positions from ScreenOf or PointerFor and not by scaling.
        camera->SetOrthographic(false);
        cameraState = &cameraObject.AddComponent<GameCoreCameraStateProvider>();
        cameraState->_worldCamera = camera;

        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        // The level's canvas with the HUD, below the system canvas with the UI roots.
        auto& levelCanvas = Canvas("LevelCanvas", -1);
        // The level canvas, not the system canvas, is the one registered here; the destructor
        // clears it.
        InputUtility::SetUiGraphicRaycaster(levelCanvas.GetGameObject().GetComponent<GraphicRaycaster>());
        hud = &UiKit::Stretch(levelCanvas.GetTransform(), "Hud");
        auto& systemCanvas = Canvas("SystemCanvas", 0);
        gameRoot = &UiKit::Stretch(systemCanvas.GetTransform(), "GamePopupsRoot");
        systemRoot = &UiKit::Stretch(systemCanvas.GetTransform(), "SystemPopupsRoot");
        overlayRoot = &UiKit::Stretch(systemCanvas.GetTransform(), "SystemOverlay");

        screens = &levelCanvas.GetGameObject().AddComponent<CoreLevelScreens>();
        screens->_root = hud;
        tutorialsRegister = &GameObject::Create("Tutorials").AddComponent<OrderedTutorialsRegister>();

        // Built here and not as a plain member, because the camera state, the HUD root and the
        // screens are dereferenced and exist only from this point on.
        board = std::make_unique<CoreLevelBoard>(CoreLevelBoardServices{
            content, arguments, features, wallet, analytics, localizer, sounds, input, *cameraState, *hud, *screens,
            lifetime.Token(), 11u});
        // Needs the board's size, so it follows the board; screen positions computed earlier would
        // be off.
        PlaceBoardCamera(*camera, board->size);
        // Comes from the same source as the board's token, so a single Cancel reaches the board,
        // the controller and whatever resolves the token. It must be set before Bind, which binds
        // this member.
        moduleEnd = lifetime.Token();
        Bind();
        // Bind has injected the screens by now; initializing them earlier would run them without
        // their dependencies.
        screens->Initialize();
        // The cast is unchecked and relies on the tutorial installers binding this interface to
        // LevelTutorialContext; another implementation there would need a change here.
        tutorialContext = &static_cast<LevelTutorialContext&>(container.Resolve<ILevelTutorialContext>());
        bounds = QueueBounds{board->TrayCenter(), board->TraySize()};
        // Comes last because it takes parts of the board, the container and the screens. Without
        // the tutorial context the controller gets null, though the context itself has still been
        // resolved above.
        controller.Construct(bounds, token, board->grid, &analytics, &board->preview, board->checker, board->queue,
                             common, playerProgress, content.Levels, content.UIGameCore,
                             container.Resolve<GameConditionsController>(), arguments, board->drag, board->initializer,
                             board->field, board->steps, board->disabler, board->gridProcessing, board->collector,
                             *screens, moduleEnd, withTutorialContext ? tutorialContext : nullptr);
    }
    FirstLevelWorld(const FirstLevelWorld&) = delete;
    FirstLevelWorld& operator=(const FirstLevelWorld&) = delete;
    ~FirstLevelWorld() {
        // Cancelled first, so that work waiting on the token is told to stop before the controller
        // and the widgets it may use are disposed. The scenes go later, with the members.
        lifetime.Cancel();
        controller.Dispose();
        currencyWidgets.Dispose();
        InputUtility::SetUiGraphicRaycaster(nullptr);
        Screen::Reset();
    }

    void Start() {
        // Kept out of the constructor so that a test can prepare the world first; the two frames
        // let the level take its first steps.
        controller.Initialize();
        loop.Frames(2);
    }

    // --- what the tests look at -----------------------------------------------------------------
    IPanelLoaderT<TutorialScreen>& ScreenLoader() { return container.Resolve<IPanelLoaderT<TutorialScreen>>(); }
    // The trailing underscore keeps the name apart from the class Screen, which a member called
    // Screen would hide inside this class.
    TutorialScreen* Screen_() { return ScreenLoader().Panel(); }
    // Asks the loader's state, not the panel's own.
    bool ScreenShowing() { return ScreenLoader().State().Value() == PanelLoaderState::Showing; }
    // A null part counts as not shown, and so does an active part under an inactive parent.
    bool Shows(GameObject* part) const { return part && part->ActiveInHierarchy(); }
    Button& PauseButton() const {
        // The `true` includes inactive children, so the button is found while hidden as well. As a
        // reference is returned, a missing button throws instead of giving null.
        for (Button* button : hud->GetGameObject().GetComponentsInChildren<Button>(true))
            if (button->GetGameObject().Name() == "PauseButton") return *button;
        throw std::logic_error("the HUD has no pause button");
    }
    Figure* TrayFigure(FigureType type) const {
        // Takes the first match in queue order; with two figures of the same type the later one is
        // not reachable here. Null means no such figure is in the tray.
        for (Figure* figure : board->queue.ActiveQueueFigures())
            if (figure->FigureType() == type) return figure;
        return nullptr;
    }
    Vec2 ScreenOf(Vec3 point) const {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        return Vec2(screen.x, screen.y);
    }
    // Where the pointer goes for the dragged figure's landing position to be `landing`.
    Vec2 PointerFor(Vec3 landing) const {
        // Undoes the offset that the drag adds between finger and figure. With a landing at (1, 0,
        // 2) and an offset of (0, 0.5, 1) this gives (1, -0.5, 1), and the next line moves it to
        // (1, 0, 1), as the finger points at the board's plane.
        Vec3 onBoard = landing - board->dragConfig.FingerOffset;
        onBoard.y = 0.0f;
        return ScreenOf(onBoard);
    }
    // The landing position of a square whose top-left cell is `cell`.
    Vec3 SquareAt(Vec2Int cell) const {
        // Averages two diagonal cells to get the middle of a 2 x 2 square: for cell (3, 4) that is
        // halfway between (3, 4) and (4, 5). The result only fits figures of that size.
        return (board->grid.GridIndexToWorldPosition(cell, 0.0f) +
                board->grid.GridIndexToWorldPosition(cell + Vec2Int(1, 1), 0.0f)) * 0.5f;
    }
    int Food() const { return board->collector.GetResourceProgress(ResourceType::Food).ToInt32(); }

    // --- pointer frames -------------------------------------------------------------------------
    void Press(Vec2 at) {
        // The event is queued first and the frame then consumes it; without the frame a following
        // call could land in the same one.
        pointer.Press(0, at);
        loop.Frame();
    }
    void MoveTo(Vec2 at, int frames = 1) {
        // Sends one move and then runs the frames with the pointer resting there, so extra frames
        // give the figure time to follow.
        pointer.Move(0, at);
        loop.Frames(frames);
    }
    void Release(Vec2 at) {
        pointer.Release(0, at);
        loop.Frame();
    }
    // A press, moves there in a few steps, and a release.
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        // From (100, 100) to (160, 220) in 6 steps the first move goes to (110, 120) and the sixth
        // to the target. That takes 1 frame for the press, 12 for the steps, 6 resting at the
        // target and 1 for the release, 20 in all. The rest before the release lets the dragged
        // figure settle over its landing place.
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), 2);
        MoveTo(to, 6);
        Release(to);
    }

    // The HUD's money counter reads a real wallet; the level pays into the recording one. Before
    // the scenes: the counter leaves the manager when the level's objects go.
    WalletRig hudWallet;
    CurrencyWidgetsManager currencyWidgets;
    // The input and the scene manager run on this loop, so it is declared before them.
    ManualLoop loop{1.0 / 60.0};
    SceneManager scenes{loop.loop};
    // Created with the members, so the scene exists when the constructor's body makes its first
    // object.
    Scene scene = scenes.CreateScene("CoreGame");
    Input input{loop.loop};
    ScriptedInput pointer;
    Subscription source = input.AddSource(pointer);
    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    // Belongs to the caller and must outlive the world; two worlds given the same object continue
    // one tutorial history.
    StepsCompletedProfile& progress;
    CoreGameContent content;
    CoreModuleArguments arguments;
    FeaturesConfig features;
    RecordingWallet wallet;
    RecordingAnalytics analytics;
    KeyLocalizer localizer;
    QuietTilesSounds sounds;
    ScriptedNavigationStack navigation;
    ScriptedModuleHistory history;
    FakeAdsMediator ads;
    GrantedFreeReviveSpot freeSpot;
    CurrenciesViewsConfig currencies = CurrenciesViewsConfig::Shipped();
    // Holds the loaded prefab for the receipt factory, which is given a reference to it. Declared
    // before the container, it is also destroyed after it.
    AssetHandle<Prefab> receiptRow;
    ResourceWidgetsFlyAnimationManagerConfig flyConfig;
    ResourceWidgetsAnimationController goalAnimations;
    CommonProfile common;
    PlayerProgressProfile playerProgress;
    CancellationTokenSource lifetime;
    CancellationToken moduleEnd;
    CoreGameToken token;
    Camera* camera = nullptr;
    GameCoreCameraStateProvider* cameraState = nullptr;
    RectTransform* hud = nullptr;
    RectTransform* gameRoot = nullptr;
    RectTransform* systemRoot = nullptr;
    RectTransform* overlayRoot = nullptr;
    CoreLevelScreens* screens = nullptr;
    OrderedTutorialsRegister* tutorialsRegister = nullptr;
    // Declared before the container and the controller, so both are destroyed while the board
    // parts they were given still exist.
    std::unique_ptr<CoreLevelBoard> board;
    TutorialCommonInstaller common_;
    TutorialCoreInstaller core_;
    Container container;
    LevelTutorialContext* tutorialContext = nullptr;
    QueueBounds bounds;
    CoreLevelController controller;

private:
    ::landrix::Canvas& Canvas(const std::string& name, int order) {
        // The method's name hides the component class inside this world, hence the qualified
        // ::landrix::Canvas. The scaler and the raycaster are added to both canvases, and a lower
        // order places one behind the other.
        auto& object = GameObject::Create(name);
        object.AddComponent<RectTransform>();
        auto& canvas = object.AddComponent<::landrix::Canvas>();
        canvas.SetSortingOrder(order);
        object.AddComponent<CanvasScaler>();
        object.AddComponent<GraphicRaycaster>();
        return canvas;
    }

    void Bind() {
        // Requires the UI roots, the board, moduleEnd and the tutorials register to be set, as
        // they are dereferenced or bound here.
        Container& c = container;
        c.Bind<ILocalizer>().FromInstance(localizer);
        c.Bind<IPlatformNavigationStack>().FromInstance(navigation);
        c.Bind<IModuleHistory>().FromInstance(history);
        c.Bind<IAdsMediator>().FromInstance(ads);
        c.Bind<PanelHelper>().AsSingle();
        // The roots share one type, so the ids alone keep them apart.
        c.Bind<RectTransform>().FromInstance(*gameRoot).WithId(BaseApp::GAME_POPUPS_ROOT_ID);
        c.Bind<RectTransform>().FromInstance(*systemRoot).WithId(BaseApp::SYSTEM_POPUPS_ROOT_ID);
        c.Bind<RectTransform>().FromInstance(*overlayRoot).WithId(BaseApp::OVERLAY_POPUPS_ROOT_ID);
        c.Bind<StepsCompletedProfile>().FromInstance(progress);
        c.Bind<IAnalyticsService>().FromInstance(analytics);
        c.Bind<IWallet>().FromInstance(wallet);
        c.Bind<CommonProfile>().FromInstance(common);
        c.Bind<PlayerProgressProfile>().FromInstance(playerProgress);
        c.Bind<CoreGameToken>().FromInstance(token);
        c.Bind<CoreGameContent>().FromInstance(content);
        c.Bind<CoreModuleArguments>().FromInstance(arguments);
        c.Bind<LevelsConfig>().FromInstance(content.Levels);
        c.Bind<CancellationToken>().FromInstance(moduleEnd);
        // The board's own objects are bound, so the tutorial watches and steers the level that is
        // being played.
        c.Bind<ITurnsLeftCountProvider>().FromInstance(board->turnsLeft);
        c.Bind<ICollectedResourceProvider>().FromInstance(board->collector);
        c.Bind<IFreeReviveSpot>().FromInstance(freeSpot);
        c.Bind<GameInputDisabler>().FromInstance(board->disabler);
        c.Bind<CurrenciesViewsConfig>().FromInstance(currencies);
        // Wired by hand in dependency order: the currency widgets take these animations, so the
        // animations are constructed first and the widgets initialized after that.
        goalAnimations.Construct(flyConfig, board->converter, board->pools, nullptr);
        c.Bind<ResourceWidgetsAnimationController>().FromInstance(goalAnimations);
        currencyWidgets.Construct(hudWallet.wallet, goalAnimations);
        currencyWidgets.Initialize();
        c.Bind<CurrencyWidgetsManager>().FromInstance(currencyWidgets);
        // The template has to be registered under the key before the load below asks for it, and
        // the factory then needs the loaded result.
        ReceiptWidgetView::RegisterTemplate(catalog, ReceiptWidgetView::TemplateKey);
        receiptRow = catalog.LoadAsset<Prefab>(ReceiptWidgetView::TemplateKey);
        c.Bind<ReceiptWidgetView::Factory>().FromInstance(
            std::make_unique<ReceiptWidgetView::Factory>(content.UIGameCore, *receiptRow.Result()));
        c.Bind<StackelGridArea>().FromInstance(board->grid);
        // Exposes the concrete queue through its interface for the tutorial's consumers.
        c.Bind<FigureQueue>().To<IFigureQueueProvider>().FromInstance(board->queue);
        c.Bind<DragAndDropHandler>().FromInstance(board->drag);
        c.BindInterfacesTo<GridProcessingStatusProvider>().FromInstance(board->gridProcessing);
        c.Bind<CurrentFigureController>().To<IFigureLandController>().FromInstance(board->controller);
        c.Bind<WorldToUIConverter>().FromInstance(board->converter);
        c.Bind<ResourceCollector>().FromInstance(board->collector);
        c.Bind<GameConditionFactory>().To<BaseConditionsFactory>().AsSingle();
        c.BindInterfacesAndSelfTo<GameConditionsController>().AsCached();
        // The installer needs its register before Install runs it.
        core_._tutorialsRegister = tutorialsRegister;
        c.Install(std::vector<Installer*>{&common_, &core_});
        // The screens are a scene component that the container didn't create, so they are injected
        // by hand, once the bindings they may ask for are there.
        c.Inject(*screens);
        // Stays last, so that objects created at this point find the full set of bindings.
        c.ResolveRoots();
    }
};

}  // namespace landrix::testing
