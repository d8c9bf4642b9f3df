/*
 * Plays the game end to end through taps and drags, against a test backend and a temporary data
 * directory. The helpers look up live objects in the loaded module's container, turn board
 * positions into screen points, send the gesture, then run the game until its effect shows or a
 * limit is reached. Most of them return a text naming the step that failed, which the tests
 * compare with an empty one so that a failure prints it. The order matters: the tutorial is
 * followed before the level is played out, and the map is used only after a win.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Buildings/ILandedBuildingsInfoProvider.h"
#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameScene.h"
#include "Scripts/CoreGame/CoreIntegration/GameCoreCameraStateProvider.h"
#include "Scripts/CoreGame/DragAndDrop/DragAndDropConfig.h"
#include "Scripts/CoreGame/GameResources/ICollectedResourceProvider.h"
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "Scripts/CoreGame/StackelGrid/IGridProcessing.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "Scripts/MainMenu/MainMenuModuleController.h"
#include "Scripts/MainMenu/MainMenuScene.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "Scripts/Tutorial/Core/LevelTutorialContext.h"
#include "Scripts/Tutorial/Core/TutorialsIterator.h"
#include "Scripts/Tutorial/Steps/WaitForFigureCorrectPositionTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "Scripts/Tutorial/UI/TutorialVignette.h"
#include "app/GameRun.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "simulation/BoardPointer.h"
#include "simulation/SearchPlayer.h"
#include "support/StartUpBackend.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// The limit for waits that include a whole start-up, 3600 against the 600 given to most single
// steps.
constexpr int StartUpFrames = 60 * 60;

// Plays the level that is loaded to its end with the finger: the search player picks each landing
// and the finger drags that tray figure from the tray onto its cell; the win screen is left by its
// button. Empty when the level was won and left; else what went wrong.
std::string WinLevelByFinger(testing::GameRun& game, int level) {
    Container* module = game.Module(CoreGameScene::Name);
    if (!module) return "no level is loaded";
    Container& root = *game.Root();
    auto& screens = module->Resolve<CoreLevelScreens>();
    auto& grid = module->Resolve<StackelGridArea>();
    auto& queue = module->Resolve<IFigureQueueProvider>();
    // The input and processing states are kept as observables and read with Value() inside the
    // waits, so each check sees the state of that moment, not the one at the start of the level.
    const auto& input = module->Resolve<GameInputDisabler>().IsInputEnabledRx();
    const auto& processing = module->Resolve<IGridProcessing>().IsProcessing();
    const Camera& camera = *module->Resolve<ICameraStateProvider>().WorldCamera();
    const DragAndDropConfig dragConfig;
    const simulation::BoardPointer finger{camera, grid, dragConfig};
    // The player is given the goal of the level passed in, not one read from the loaded module.
    // The caller must pass the index of the level that is running, or moves are chosen for the
    // wrong goal.
    const simulation::SearchPlayer player(grid, module->Resolve<ILandedBuildingsInfoProvider>(),
                                          module->Resolve<ICollectedResourceProvider>(),
                                          root.Resolve<LevelsConfig>().Levels.at(static_cast<std::size_t>(level)).Goal,
                                          root.Resolve<BuildingsConfig>());
    // The cap turns a level that never finishes into a failure text instead of an endless test.
    for (int landing = 0; landing < 200; ++landing) {
        // Waits for either outcome of the previous turn. An open screen counts by itself, because
        // the level may have ended with input off or the tray empty. Otherwise input must be on,
        // the grid idle and a figure in the tray, since a drag made earlier could be ignored or
        // planned on a board still changing.
        const bool settled = game.RunUntil(
            [&] { return screens.OpenScreen() || (input.Value() && !processing.Value() && !queue.ActiveQueueFigures().empty()); },
            1200);
        if (!settled) return "the level neither takes input nor shows a screen";
        // The screen is looked at before a move is chosen, so a level that has ended gets no
        // further drag. Any screen other than the win screen is a failure and is reported by its
        // name.
        if (GameObject* open = screens.OpenScreen()) {
            if (open->Name() != "WinScreen") return "the level ended on " + open->Name();
            Button* leave = screens.FindButton("MainMenuButton");
            if (!leave) return "the win screen has no way out";
            // The screen takes taps once it has come in.
            game.RunUntil([&] { return leave->IsInteractable(); }, 600);
            game.Tap(testing::GameRun::ScreenCenterOf(*leave->GetComponent<RectTransform>()));
            // Leaving is recognised by the module pointer changing, whether to none or to another
            // module. The pointer is only compared here; what was resolved from the old module
            // must not be used after this.
            return game.RunUntil([&] { return game.Module(CoreGameScene::Name) != module; }, 600)
                       ? ""
                       : "the win screen's button did not end the level";
        }
        const auto move = player.Choose(queue.ActiveQueueFigures());
        if (!move) return "no tray figure fits";
        // Taken before the drag, as the wait below needs the earlier count: with 12 figures left,
        // a landing is seen when the count reads 11.
        const int figuresLeft = queue.TotalFiguresLeftRx().Value();
        game.Drag(finger.ScreenOf(move->figure->Position()), finger.PointerForCell(*move->figure, move->cell), 20, 30);
        const bool landed = game.RunUntil(
            [&] {
                // A fall in the count is the plain sign of a landing. Input going off or a screen
                // opening also counts, so a drop that starts a long turn or ends the level is not
                // taken for a miss.
                return queue.TotalFiguresLeftRx().Value() < figuresLeft || !input.Value() || screens.OpenScreen();
            },
            120);
        if (!landed) return "the dragged figure did not land";
        // The turn resolves over the next frames.
        game.Frames(5);
    }
    return "the level did not end";
}

// Follows the first level's tutorial with the finger: the square dragged onto the cells it marks,
// then a tap once the windmill has taken that land. Empty when the tutorial ended; else what went
// wrong.
std::string FollowFirstLevelTutorial(testing::GameRun& game) {
    Container* module = game.Module(CoreGameScene::Name);
    if (!module) return "no level is loaded";
    auto& screenLoader = module->Resolve<IPanelLoaderT<TutorialScreen>>();
    auto& tutorials = module->Resolve<TutorialsIterator>();
    auto& context = module->Resolve<LevelTutorialContext>();
    auto& queue = module->Resolve<IFigureQueueProvider>();
    const Camera& camera = *module->Resolve<ICameraStateProvider>().WorldCamera();
    const DragAndDropConfig dragConfig;
    const simulation::BoardPointer finger{camera, module->Resolve<StackelGridArea>(), dragConfig};
    // The panel is tested first because the loader may have none yet. It must also be in the
    // Showing state with its pointer active, so the drag does not start before the tutorial asks
    // for it.
    const auto pointing = [&] {
        TutorialScreen* screen = screenLoader.Panel();
        return screen && screenLoader.State().Value() == PanelLoaderState::Showing &&
               screen->_pointerRoot->ActiveInHierarchy();
    };
    if (!game.RunUntil(pointing, 600)) return "the tutorial's hand did not show";
    // There is no break, so if several figures can be dragged the last one is used; if none can,
    // the pointer stays null and the check below reports it.
    Figure* square = nullptr;
    for (Figure* figure : queue.ActiveQueueFigures())
        if (figure->IsDraggable()) square = figure;
    if (!square || !context.Instance()) return "the hand points at no figure";
    // The finger has to stop short of the target by the drag offset, because the figure is held
    // away from the finger. With a target of (4, 0, 6) and an offset of (0, 1, 2), the difference
    // is (4, -1, 4), and clearing y puts the finger over (4, 0, 4) on the board plane.
    Vec3 target = context.Instance()->GetComponentInChildren<WaitForFigureCorrectPositionTutorialStep>()->TargetPosition() -
                  dragConfig.FingerOffset;
    target.y = 0.0f;
    game.Drag(finger.ScreenOf(square->Position()), finger.ScreenOf(target), 20, 30);
    // The vignette on the windmill, with the message that explains it.
    const auto explained = [&] {
        TutorialScreen& screen = *screenLoader.Panel();
        return screen._vignette->GetGameObject().ActiveInHierarchy() && screen._messageRoot->ActiveInHierarchy();
    };
    // The tap must wait for both the vignette and its message; sent sooner, it would not answer
    // the explanation.
    if (!game.RunUntil(explained, 600)) return "the square's landing was not explained";
    game.Tap(Vec2(270, 480));
    return game.RunUntil([&] { return !tutorials.IsTutorialPlaying().Value(); }, 600) ? "" : "the tutorial did not end";
}

// The menu's controller once its map is laid out, else null.
MainMenuModuleController* ShownMap(testing::GameRun& game) {
    // The module is looked up afresh on each call, so this can be polled while modules are being
    // swapped: it gives null with no menu module, no controller or no map yet.
    Container* module = game.Module(MainMenuScene::Name);
    auto* controller = module ? module->TryResolve<MainMenuModuleController>() : nullptr;
    return controller && controller->Map() ? controller : nullptr;
}

// Taps the current level's marker on the map, then the level-start popup's play button. Empty
// when the level's module began; else what went wrong.
std::string StartCurrentLevelFromTheMap(testing::GameRun& game) {
    Container* module = game.Module(MainMenuScene::Name);
    if (!module) return "the map is not shown";
    auto& controller = module->Resolve<MainMenuModuleController>();
    const Camera& camera = *module->Resolve<ICameraStateProvider>().WorldCamera();
    LevelArea& current = *controller.Map()->Levels().at(static_cast<std::size_t>(controller.LastActiveLevelIndex()));
    // The camera glides to the current level first.
    game.Frames(120);
    // Projected only after the camera has had its frames to move, since a screen point computed
    // earlier would no longer lie on the marker.
    const Vec3 marker = camera.WorldToScreenPoint(current.ClickAreaCollider().center);
    game.Tap(Vec2(marker.x, marker.y));
    auto& popups = module->Resolve<IPanelLoaderT<LevelStartPopup>>();
    // The panel can exist before it is fully in, so its state is checked too; the play button's
    // place is read only after that.
    const auto shown = [&] { return popups.Panel() && popups.Panel()->State().Value() == PanelState::Show; };
    if (!game.RunUntil(shown, 600)) return "the marker's tap showed no level-start popup";
    game.Tap(testing::GameRun::ScreenCenterOf(*popups.Panel()->_playButton->GetComponent<RectTransform>()));
    // Any level module satisfies this wait. Which level began is left to the caller, who checks
    // the log.
    return game.RunUntil([&] { return game.Module(CoreGameScene::Name) != nullptr; }, 600)
               ? ""
               : "the popup's play button started no level";
}

// The backend and the directory are declared before the game, so they are destroyed after it and
// stay available until it has shut down.
TEST(GameFlowTest, AFreshPlayerStartsUpStraightIntoTheFirstLevel) {
    testing::StartUpBackend backend;
    testing::TempDir data;
    testing::GameRun game(data.Path());
    ASSERT_TRUE(game.RunUntil([&] { return game.Logs().Contains("landrix: level 0 began"); }, StartUpFrames));
    // Checked without a further wait: the services must already have loaded by the time the level
    // begins.
    EXPECT_TRUE(game.Logs().Contains("landrix: start-up finished, services loaded"));
    EXPECT_EQ(game.Logs().Count(LogType::Error), 0u);
}

// Both runs share one backend and one data directory, so the second can only know of the win
// through what the first left there.
TEST(GameFlowTest, TheFirstLevelIsWonWithTheFingerThenTheMapHasTheNextLevelCurrentAlsoAfterARestart) {
    testing::StartUpBackend backend;
    testing::TempDir data;
    {
        // The inner scope destroys the first game before the second opens the same directory.
        testing::GameRun game(data.Path());
        ASSERT_TRUE(game.RunUntil([&] { return game.Logs().Contains("landrix: level 0 began"); }, StartUpFrames));
        // These steps are asserted, not just expected, because each starts from the state the one
        // before it left.
        ASSERT_EQ(FollowFirstLevelTutorial(game), "");
        ASSERT_EQ(WinLevelByFinger(game, 0), "");
        // Asserting here also guarantees that the controller dereferenced in the next check was
        // there.
        ASSERT_TRUE(game.RunUntil([&] { return ShownMap(game) != nullptr; }, 600)) << "the map did not follow the win";
        EXPECT_EQ(ShownMap(game)->LastActiveLevelIndex(), 1);
        EXPECT_EQ(game.Root()->Resolve<CommonProfile>().LevelsPassedCount.Value(), 1);
        game.Quit();
    }
    testing::GameRun again(data.Path());
    // This start-up must lead to the map, where the fresh player's led straight into level 0.
    ASSERT_TRUE(again.RunUntil([&] { return ShownMap(again) != nullptr; }, StartUpFrames))
        << "a player with a passed level starts on the map";
    EXPECT_EQ(ShownMap(again)->LastActiveLevelIndex(), 1);
    EXPECT_EQ(StartCurrentLevelFromTheMap(again), "");
    // Confirms that the marker tapped was that of level 1, the one after the level won in the
    // first run.
    EXPECT_TRUE(again.RunUntil([&] { return again.Logs().Contains("landrix: level 1 began"); }, 600));
    EXPECT_EQ(again.Logs().Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace landrix
