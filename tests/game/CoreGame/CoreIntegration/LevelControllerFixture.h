/*
 * Builds a playable level from a LevelSpec and lets a test drive it step by step. The
 * LevelControllerWorld constructor turns the spec into content, board and controller; the test
 * then calls Start once and Land for each move. Delayed work goes on only while the loop runs
 * frames, so a test has to run them before it looks at a delayed effect. Screen requests end up as
 * counters in RecordingLevelScreens, and a revive stays pending until Answer. Cancelling lifetime
 * stands for the end of the level and cuts waiting flows short.
 */
#pragma once

// One play of a level driven by hand: the shipped board content with a small level of its own,
// every board object a level makes, the level controller over recording fakes of the wallet,
// analytics and screens, and a player who lands tray figures on chosen cells. Frames are 1/60 s
// on a manual clock.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelBoard.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelController.h"
#include "Scripts/CoreGame/CoreIntegration/GameCoreCameraStateProvider.h"
#include "Scripts/CoreIntegration/Conditions/GameConditionFactory.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "core/Core/App/Conditions/GameConditionsController.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingWallet.h"

namespace landrix::testing {

class SilentTilesSounds final : public ITilesSoundPlayer {
public:
    void Play(TilesSounds) override {}
};

// The screens as the controller sees them: every request is counted; a revive waits for the
// test's answer.
class RecordingLevelScreens final : public ILevelScreens, public IResourceHintsParent {
public:
    // Completes at once, so the start of a level is not held up by a HUD.
    Task<> WaitForHudShowing(CancellationToken) override { co_return; }
    Task<> ShowGoalPopup() override {
        ++goalPopups;
        co_return;
    }
    void ShowWinScreen() override { ++winScreens; }
    void ShowLoseScreen() override { ++loseScreens; }
    Task<RevivePopupResult> ShowRevivePopup() override {
        ++revivePopups;
        // Each popup gets a new source, so an earlier answer cannot complete a later request. Only
        // the latest one can be answered.
        revive = std::make_unique<CompletionSource<RevivePopupResult>>();
        return revive->GetTask();
    }
    Transform* ComboHintsContainer() const override { return container; }

    void Answer(RevivePopupResult result) {
        ASSERT_TRUE(revive) << "no revive popup is open";
        // Moved out before it is completed: setting the result may resume the controller, which
        // may ask for another popup and assign the member. It also makes a second Answer without a
        // popup fail the check above.
        auto open = std::move(revive);
        open->TrySetResult(result);
    }

    int goalPopups = 0;
    int winScreens = 0;
    int loseScreens = 0;
    int revivePopups = 0;
    std::unique_ptr<CompletionSource<RevivePopupResult>> revive;
    Transform* container = nullptr;
};

// A 4 x 4 board with a windmill at (1, 1); windmills turn the plain land next to them into food.
// Its queue deals single plain blocks, one a step.
struct LevelSpec {
    // Must be four rows of four characters, as the board size is fixed. The first row is y = 0; w
    // is a windmill, P is plain land and other characters are empty cells.
    std::vector<std::string> rows{"....", ".w..", "....", "...."};
    int goalFood = 1;
    int steps = 1;
    // Figures of the last steps, dealt after the single blocks.
    std::vector<FigureType> lastShapes;
    int revives = 0;
    int reviveSteps = 1;
    int levelIndex = 0;
};

// Puts each figure in a step of its own: two singles and one ShapeO give three steps, with the
// square last. So the number of steps is also the number of figures dealt.
inline std::shared_ptr<const BoardStepsCollectionConfig> StepsOf(int singles, const std::vector<FigureType>& shapes) {
    auto steps = std::make_shared<BoardStepsCollectionConfig>();
    const auto add = [&](FigureType type) {
        BoardStep step;
        step.Figures = {{type, 1, {}}};
        step.Reliefs = {{ReliefType::Plain, 1}};
        steps->Steps.push_back(step);
    };
    for (int i = 0; i < singles; ++i) add(FigureType::SingleBlock);
    for (const auto type : shapes) add(type);
    return steps;
}

class LevelControllerWorld {
public:
    explicit LevelControllerWorld(const LevelSpec& spec) : arguments(spec.levelIndex, false) {
        // The resolution and the UI raycaster set below are static state shared by all tests; the
        // destructor puts both back.
        Screen::SetResolution(540, 960);
        scenes.CreateScene("Level");
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.SetTag(Camera::MainCameraTag);
        camera = &cameraObject.AddComponent<Camera>();
        cameraState = &cameraObject.AddComponent<GameCoreCameraStateProvider>();
        cameraState->_worldCamera = camera;
        auto& hudObject = GameObject::Create("HUD");
        hud = &hudObject.AddComponent<RectTransform>();
        hudObject.AddComponent<Canvas>();
        InputUtility::SetUiGraphicRaycaster(&hudObject.AddComponent<GraphicRaycaster>());
        screens.container = &hud->GetTransform();

        AssetCatalog catalog({LANDRIX_TEST_ASSETS_DIR});
        std::vector<std::string> errors;
        content = CoreGameContentReader::Load(catalog, errors);
        // Not a fatal assertion, because those return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        LevelData level;
        level.BoardSize = Vec2Int(4, 4);
        for (const auto& row : spec.rows) {
            for (const char c : row) {
                level.BoardMatrix.push_back(c == 'w' ? ReliefType::BuildingWindmill
                                                     : c == 'P' ? ReliefType::Plain : ReliefType::None);
            }
        }
        level.BoardStepsCollections = {StepsOf(spec.steps, spec.lastShapes)};
        level.Goal.ResourceToCollect = {{ResourceType::Food, spec.goalFood}};
        level.ReviveAttemptsCount = spec.revives;
        level.ReviveSteps = {StepsOf(spec.reviveSteps, {})};
        // Replaces the shipped levels with equal copies, just enough to make the index valid: a
        // levelIndex of 3 gives four levels, 0 to 3.
        content.Levels.Levels.assign(static_cast<std::size_t>(spec.levelIndex + 1), level);
        // Six frames at 1/60 s, well within the 30 that Land runs by default.
        content.Queue.AppearAnimationDuration = 0.1f;

        board = std::make_unique<CoreLevelBoard>(CoreLevelBoardServices{
            content, arguments, features, wallet, analytics, localizer, sounds, input, *cameraState, *hud, screens,
            lifetime.Token(), 5u});
        // Conditions are bound to the board's own collector, the same object the controller
        // receives below, so both see the same collected resources.
        conditions.Bind<ResourceCollector>().FromInstance(board->collector);
        conditions.Bind<GameConditionFactory>().To<BaseConditionsFactory>().AsSingle();
        conditions.BindInterfacesAndSelfTo<GameConditionsController>().AsCached();
        moduleEnd = lifetime.Token();
        bounds = QueueBounds{board->TrayCenter(), board->TraySize()};
        // The controller is default-constructed as a member and gets its parts only here, once the
        // board and the condition bindings exist. It must not be initialized earlier.
        controller.Construct(bounds, token, board->grid, &analytics, &board->preview, board->checker, board->queue,
                             common, progress, content.Levels, content.UIGameCore,
                             conditions.Resolve<GameConditionsController>(), arguments, board->drag,
                             board->initializer, board->field, board->steps, board->disabler, board->gridProcessing,
                             board->collector, screens, moduleEnd);
    }
    LevelControllerWorld(const LevelControllerWorld&) = delete;
    LevelControllerWorld& operator=(const LevelControllerWorld&) = delete;
    ~LevelControllerWorld() {
        // First ends the flows waiting on the token, then disposes of the controller while the
        // board and the services it works with are still alive.
        lifetime.Cancel();
        controller.Dispose();
        InputUtility::SetUiGraphicRaycaster(nullptr);
        Screen::Reset();
    }

    void Start() {
        controller.Initialize();
        // One frame lets the flow that Initialize began move on before the test acts.
        loop.Frame();
    }

    // Lands the tray figure (by its place in the tray) with its first block on the cell, as a
    // release over that cell does, then lets the turn's flow run.
    void Land(std::size_t trayIndex, Vec2Int cell, int frames = 30) {
        const auto& tray = board->queue.ActiveQueueFigures();
        // A failed fatal check returns from Land only; the test itself goes on with its next line.
        ASSERT_LT(trayIndex, tray.size());
        Figure& figure = *tray[trayIndex];
        // Done before the blocks are measured, since their world positions depend on the figure's
        // scale.
        figure.SetLocalScale(Vec3(1, 1, 1));
        const Vec3 target = board->grid.GridIndexToWorldPosition(cell, 0.0f);
        // Moves the whole figure by the distance from its first block to the target. With the
        // block at x = 2 and the target at x = 0.5 the figure shifts by -1.5, and its other blocks
        // keep their places relative to the first.
        Vec3 position = figure.Position() + (target - figure.Blocks()[0]->Position());
        position.y = 0;
        figure.SetPosition(position);
        ASSERT_TRUE(board->grid.AddFigureToLandedBlocks(figure)) << "the grid refused the landing";
        // The default is half a second; a test that times a delay starting with the landing passes
        // 1.
        loop.Frames(frames);
    }

    int LevelEnds() const { return static_cast<int>(EndEvents().size()); }
    // The pointers lead into analytics.Events, so an element stays usable after the returned
    // vector is gone, but should be read before more events are logged.
    std::vector<const RecordingAnalytics::Logged*> EndEvents() const {
        std::vector<const RecordingAnalytics::Logged*> ends;
        for (const auto& logged : analytics.Events) {
            if (logged.Name == "Level End") ends.push_back(&logged);
        }
        return ends;
    }
    // The parameter must exist and hold text, as both results are dereferenced directly.
    std::string Text(const RecordingAnalytics::Logged& logged, const char* name) const {
        return *logged.Parameters.Find(name)->AsText();
    }

    // Members are built in this order and destroyed in reverse. The loop comes first because
    // scenes and input are built on it; the controller comes last so that it goes before the board
    // and the services handed to it.
    ManualLoop loop{1.0 / 60.0};
    SceneManager scenes{loop.loop};
    Input input{loop.loop};
    Camera* camera = nullptr;
    GameCoreCameraStateProvider* cameraState = nullptr;
    RectTransform* hud = nullptr;
    RecordingLevelScreens screens;
    CoreGameContent content;
    CoreModuleArguments arguments;
    FeaturesConfig features;
    RecordingWallet wallet;
    RecordingAnalytics analytics;
    KeyLocalizer localizer;
    SilentTilesSounds sounds;
    CancellationTokenSource lifetime;
    CancellationToken moduleEnd;
    std::unique_ptr<CoreLevelBoard> board;
    Container conditions;
    QueueBounds bounds;
    CoreGameToken token;
    CommonProfile common;
    PlayerProgressProfile progress;
    CoreLevelController controller;
};

}  // namespace landrix::testing
