// Every step class of the catalogue, one row each, in the first level without its tutorial: when
// its run ends (in the frame it starts, or on what it waits for and not before), what its run and
// completion leave, and that a waiting run ends when the tutorial's token is cancelled.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/CoreGame/CoreIntegration/WaitBoardProcessingTutorialStep.h"
#include "Scripts/CoreIntegration/Utility/PauseUtility.h"
#include "Scripts/Tutorial/Core/TutorialPauseDisposable.h"
#include "Scripts/Tutorial/Steps/AddCurrenciesTutorialStep.h"
#include "Scripts/Tutorial/Steps/ButtonTutorialSteps.h"
#include "Scripts/Tutorial/Steps/FigureHintTutorialSteps.h"
#include "Scripts/Tutorial/Steps/FiguresDraggingTutorialSteps.h"
#include "Scripts/Tutorial/Steps/PrepareTutorialStepsTutorialStep.h"
#include "Scripts/Tutorial/Steps/ShowVignetteAndWaitAnyClickTutorialStep.h"
#include "Scripts/Tutorial/Steps/ShowVignetteOnBuildingTutorialStep.h"
#include "Scripts/Tutorial/Steps/TimeScaleTutorialSteps.h"
#include "Scripts/Tutorial/Steps/TutorialScreenTutorialSteps.h"
#include "Scripts/Tutorial/Steps/UiInputTutorialSteps.h"
#include "Scripts/Tutorial/Steps/WaitChangeCurrencyBalanceTutorialStep.h"
#include "Scripts/Tutorial/Steps/WaitClickByUiObject.h"
#include "Scripts/Tutorial/Steps/WaitForFigureCorrectPositionTutorialStep.h"
#include "Scripts/Tutorial/Steps/WaitTapToContinueTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialVignette.h"
#include "engine/async/Time.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/game/Tutorial/FirstLevelFixture.h"

namespace landrix::testing {
namespace {

using World = FirstLevelWorld;

// Each row is a small script that the two parameterised tests below play. SetUp starts the world,
// shows the screen if the row wants it and calls arrange; NewStep then calls make and injects the
// result, so arrange can never reach the step under test. The first test runs the step, fires
// trigger if there is one, completes the step and only then calls expect, which therefore sees the
// effects of the run and of the completion together. The second test replays the waiting rows with
// a cancelled token in place of trigger.
struct StepCase {
    const char* name;
    // Adds the step, set up, to the object; the test injects it.
    std::function<BaseTutorialStep&(World&, GameObject&)> make;
    // What the world needs before the run.
    std::function<void(World&)> arrange;
    // Null: the run ends in the frame it starts. Otherwise what ends it, done after 30 frames in
    // which it must not end by itself.
    std::function<void(World&, BaseTutorialStep&)> trigger;
    // What the run and the completion leave.
    std::function<void(World&, BaseTutorialStep&)> expect;
    // The tutorial screen is loaded and shown before the run.
    bool screenShown = true;
    // What a cancelled run leaves.
    std::function<void(World&)> afterCancel = {};
};

// Returns a factory instead of a step, because the rows are built before any world exists. The
// set-up function is captured by value and so lives as long as the row. It runs before NewStep
// injects the object, so it should only fill in the step's own settings.
template <class TStep>
std::function<BaseTutorialStep&(World&, GameObject&)> Make(std::function<void(TStep&)> setUp = {}) {
    return [setUp](World&, GameObject& object) -> BaseTutorialStep& {
        TStep& step = AddInjectedComponent<TStep>(object);
        // Calling an empty std::function throws, and rows without settings pass none.
        if (setUp) setUp(step);
        return step;
    };
}

// Dereferences without a check, so it is for rows whose screen is already loaded. It is not the
// world's own ScreenOf, which the rows use to turn a figure's position into a pointer position.
TutorialScreen& ScreenOf(World& world) { return *world.Screen_(); }

// Calls the button's click handler directly, so nothing lying over the button, such as the
// vignette, can swallow the click.
void ClickPause(World& world) {
    PointerEventData click;
    world.PauseButton().OnPointerClick(click);
}

// Press and release share one point, which keeps this a tap and not a drag.
void Tap(World& world) {
    world.Press(Vec2(100, 300));
    world.Release(Vec2(100, 300));
}

// Searches the tray anew on each call and dereferences the result. A row that may land the square
// therefore takes a reference first and works with that.
Figure& Square(World& world) { return *world.TrayFigure(FigureType::ShapeO); }

// The fields follow the order of StepCase, and {} leaves a callback empty. The place matters: an
// empty fourth field says that the run ends at once, an empty fifth that nothing is checked
// afterwards. Each call builds a fresh list, which lets WaitingCases move rows out of its own
// copy.
std::vector<StepCase> Cases() {
    return {
        {"AddCurrencies",
         Make<AddCurrenciesTutorialStep>([](auto& step) {
             // The id has to come back as the SourceId of the additions, under the source type
             // Tutorial.
             step._analyticEventId = "gift";
             step._addCurrencies = {{ConsumableCurrencyType::Money, 30}, {ConsumableCurrencyType::Crystals, 2}};
         }),
         {}, {},
         [](World& world, BaseTutorialStep&) {
             // A fatal check, because the lines below index into the list. The additions are
             // expected in the order in which the step lists them.
             ASSERT_EQ(world.wallet.Additions.size(), 2u);
             EXPECT_EQ(world.wallet.Additions[0].Currency, "Money");
             EXPECT_EQ(world.wallet.Additions[0].Value, 30.0);
             EXPECT_EQ(world.wallet.Additions[0].Source.SourceType, "Tutorial");
             EXPECT_EQ(world.wallet.Additions[0].Source.SourceId, "gift");
             EXPECT_EQ(world.wallet.Additions[1].Currency, "Crystals");
         }},
        {"DisableButton", Make<DisableButtonTutorialStep>([](auto& step) { step._buttonId = "PauseButton"; }), {}, {},
         [](World& world, BaseTutorialStep&) { EXPECT_FALSE(world.PauseButton().Interactable()); }},
        {"EnableButton", Make<EnableButtonTutorialStep>([](auto& step) { step._buttonId = "PauseButton"; }),
         [](World& world) { world.PauseButton().SetInteractable(false); }, {},
         [](World& world, BaseTutorialStep&) { EXPECT_TRUE(world.PauseButton().Interactable()); }},
        {"EnableShowDragOnFigure",
         Make<EnableShowDragOnFigureTutorialStep>([](auto& step) { step._targetFigureType = FigureType::ShapeO; }), {}, {},
         [](World& world, BaseTutorialStep&) {
             EXPECT_TRUE(world.Shows(ScreenOf(world)._pointerRoot));
             // The hint narrows the choice to its target: the square stays draggable and every
             // other figure in the queue is locked.
             for (Figure* figure : world.board->queue.ActiveQueueFigures())
                 EXPECT_EQ(figure->IsDraggable(), figure == &Square(world));
         }},
        {"DisableShowDragOnFigure", Make<DisableShowDragOnFigureTutorialStep>(),
         [](World& world) {
             // Switches the hint on through its controller, so that the step has a hand to hide
             // and locked figures to free.
             auto& hint = world.container.Resolve<TutorialFigureSelectHintController>();
             hint.EnableSelectHint(ReliefType::Plain, FigureType::ShapeO);
         },
         {},
         [](World& world, BaseTutorialStep&) {
             EXPECT_FALSE(world.Shows(ScreenOf(world)._pointerRoot));
             for (Figure* figure : world.board->queue.ActiveQueueFigures()) EXPECT_TRUE(figure->IsDraggable());
         }},
        {"EnableFigureDragHint", Make<EnableFigureDragHintTutorialStep>(), {}, {},
         [](World& world, BaseTutorialStep&) {
             // Hidden while nothing is dragged, shown while the square is.
             EXPECT_FALSE(world.Shows(ScreenOf(world)._figureDragTutorial));
             world.Press(world.ScreenOf(Square(world).Position()));
             // The position is read again after the press, so the goal is 60 above wherever the
             // square is by then.
             world.MoveTo(world.ScreenOf(Square(world).Position()) + Vec2(0, 60), 4);
             EXPECT_TRUE(world.Shows(ScreenOf(world)._figureDragTutorial));
         }},
        {"DisableFigureDragHint", Make<DisableFigureDragHintTutorialStep>(),
         [](World& world) { world.container.Resolve<TutorialFigureDragHintController>().EnableDragHint(0.0f); }, {},
         [](World& world, BaseTutorialStep&) {
             world.Press(world.ScreenOf(Square(world).Position()));
             world.MoveTo(world.ScreenOf(Square(world).Position()) + Vec2(0, 60), 4);
             // Shows that a drag really is under way. Without this the next check would also pass
             // when nothing is being dragged, since the hint is hidden then anyway.
             EXPECT_TRUE(world.board->drag.IsDraggingRx().Value());
             EXPECT_FALSE(world.Shows(ScreenOf(world)._figureDragTutorial));
         }},
        {"DisableFiguresDragging", Make<DisableFiguresDraggingTutorialStep>(), {}, {},
         [](World& world, BaseTutorialStep&) {
             // The same press and the same two frames start a drag in the EnableFiguresDragging
             // row, so they are enough to show that none starts here.
             world.Press(world.ScreenOf(Square(world).Position()));
             world.loop.Frames(2);
             EXPECT_FALSE(world.board->drag.IsDraggingRx().Value());
         }},
        {"EnableFiguresDragging", Make<EnableFiguresDraggingTutorialStep>(),
         [](World& world) { world.board->drag.StopDragDetection(); }, {},
         [](World& world, BaseTutorialStep&) {
             world.Press(world.ScreenOf(Square(world).Position()));
             world.loop.Frames(2);
             EXPECT_TRUE(world.board->drag.IsDraggingRx().Value());
         }},
        {"ForbidLandFigure", Make<ForbidLandFigureTutorialStep>(), {}, {},
         [](World& world, BaseTutorialStep&) {
             Figure& square = Square(world);
             world.Drag(world.ScreenOf(square.Position()), world.PointerFor(world.SquareAt(Vec2Int(4, 3))));
             world.loop.Frames(60);
             // Compares addresses, so a new square dealt into the tray would not pass for the old
             // one that stayed.
             EXPECT_EQ(world.TrayFigure(FigureType::ShapeO), &square);
         }},
        {"DropFigure", Make<DropFigureTutorialStep>(), [](World& world) { world.board->drag.ForbidLand(); }, {},
         [](World& world, BaseTutorialStep&) {
             // Read before the frames below run, right after the completion. Landing was forbidden
             // in arrange, so the landing checked further down also shows that the step lifted the
             // ban.
             EXPECT_TRUE(world.board->gridProcessing.IsProcessing().Value());
             // With no figure held, the next drag is a plain one and lands.
             Figure& square = Square(world);
             world.Drag(world.ScreenOf(square.Position()), world.PointerFor(world.SquareAt(Vec2Int(4, 3))));
             world.loop.Frames(60);
             const auto& tray = world.board->queue.ActiveQueueFigures();
             // Looks for the address alone, through the reference taken before the drag, because
             // the square is no longer expected to be found in the tray.
             EXPECT_EQ(std::find(tray.begin(), tray.end(), &square), tray.end());
         }},
        {"DisableUiInput", Make<DisableUiInputTutorialStep>(), {}, {},
         [](World& world, BaseTutorialStep&) {
             EXPECT_FALSE(world.hud->GetGameObject().GetComponentInParent<GraphicRaycaster>()->Enabled());
             // Gives the input back through the static handle, the same one that TearDown disposes
             // of again, so disposing twice has to work.
             DisableUiInputTutorialStep::LastUiInputDisposable().Dispose();
         }},
        {"EnableUiInput", Make<EnableUiInputTutorialStep>(),
         [](World& world) {
             // The disabling step sits on an object of its own, which has to be injected here
             // because NewStep only handles the step under test.
             GameObject& other = GameObject::Create("Disable");
             auto& disable = AddInjectedComponent<DisableUiInputTutorialStep>(other);
             InjectGameObject(world.container, other);
             // Completing the step is enough to disable the input, without running it. It is done
             // twice so that a single enabling step must undo both.
             disable.OnCompletedTutorial(false);
             disable.OnCompletedTutorial(false);
         },
         {},
         [](World& world, BaseTutorialStep&) {
             EXPECT_TRUE(world.hud->GetGameObject().GetComponentInParent<GraphicRaycaster>()->Enabled());
         }},
        {"ShowTutorialMessage", Make<ShowTutorialMessageTutorialStep>([](auto& step) { step._messageKey = "pause.title"; }),
         {}, {},
         [](World& world, BaseTutorialStep&) {
             EXPECT_TRUE(world.Shows(ScreenOf(world)._messageRoot));
             // The text expected on the screen is the key itself, so this row does not depend on
             // any translation.
             EXPECT_EQ(ScreenOf(world)._messageText->GetText(), "pause.title");
         }},
        {"HideTutorialMessage", Make<HideTutorialMessageTutorialStep>(),
         [](World& world) { ScreenOf(world).ShowMessage("pause.title"); }, {},
         [](World& world, BaseTutorialStep&) { EXPECT_FALSE(world.Shows(ScreenOf(world)._messageRoot)); }},
        {"ShowTutorialJoystick", Make<ShowTutorialJoystickTutorialStep>(), {}, {},
         [](World& world, BaseTutorialStep&) { EXPECT_TRUE(world.Shows(ScreenOf(world)._tutorialJoystick)); }},
        {"HideTutorialJoystick", Make<HideTutorialJoystickTutorialStep>(),
         [](World& world) { ScreenOf(world).ShowTutorialJoystick(); }, {},
         [](World& world, BaseTutorialStep&) { EXPECT_FALSE(world.Shows(ScreenOf(world)._tutorialJoystick)); }},
        {"HideVignette", Make<HideVignetteTutorialStep>(),
         [](World& world) { ScreenOf(world).ShowVignette(Vec3(200, 200, 0), Vec3(2, 2, 1), Vec3(1, 1, 1), 0.3f); }, {},
         [](World& world, BaseTutorialStep&) { EXPECT_FALSE(world.Shows(&ScreenOf(world)._vignette->GetGameObject())); }},
        {"PauseTimeScaleGameplay", Make<PauseTimeScaleGameplayTutorialStep>(), {}, {},
         [](World& world, BaseTutorialStep&) {
             // Both signs of a pause are checked, the time scale and the flag, since other code
             // may follow either one.
             EXPECT_EQ(Time::TimeScale(), 0.0f);
             EXPECT_TRUE(PauseUtility::IsPaused().Value());
             world.container.Resolve<TutorialPauseDisposable>().Unpause();
         }},
        {"UnpauseTimeScaleGameplay", Make<UnpauseTimeScaleGameplayTutorialStep>(),
         [](World& world) {
             auto& pause = world.container.Resolve<TutorialPauseDisposable>();
             // Two pauses against one unpausing step: pauses are not counted, and a single release
             // must bring the scale back to 1.
             pause.PauseTimeScale();
             pause.PauseTimeScale();
         },
         {},
         [](World&, BaseTutorialStep&) {
             EXPECT_EQ(Time::TimeScale(), 1.0f);
             EXPECT_FALSE(PauseUtility::IsPaused().Value());
         }},
        {"PrepareTutorialSteps", Make<PrepareTutorialStepsTutorialStep>(), {},
         // The screen loads on a later frame; the run ends once it shows.
         [](World&, BaseTutorialStep&) {}, [](World& world, BaseTutorialStep&) { EXPECT_TRUE(world.ScreenShowing()); },
         false},
        {"WaitTapToContinue", Make<WaitTapToContinueTutorialStep>(), {}, [](World& world, BaseTutorialStep&) { Tap(world); },
         {}},
        {"WaitChangeCurrencyBalanceAtOnce",
         Make<WaitChangeCurrencyBalanceTutorialStep>([](auto& step) {
             // The balance of 150 already meets "at least 100" when the run starts, so the row has
             // no trigger and the run must end without waiting for a change.
             step._comparisonData = {ComparisonType::GreaterThanOrEqualTo, 100};
         }),
         [](World& world) { world.wallet.Balances["Money"] = 150; }, {}, {}},
        {"WaitChangeCurrencyBalance",
         Make<WaitChangeCurrencyBalanceTutorialStep>([](auto& step) {
             step._comparisonData = {ComparisonType::GreaterThanOrEqualTo, 100};
         }),
         [](World& world) { world.wallet.Balances["Money"] = 40; },
         [](World& world, BaseTutorialStep&) {
             // The balance goes from 40 to 99, which is still too little, and then to exactly 100,
             // which is enough because the comparison includes equality.
             world.wallet.Balances["Money"] = 99;
             world.loop.Frames(3);
             world.wallet.Balances["Money"] = 100;
         },
         {}},
        {"ShowVignetteAndWaitAnyClick",
         Make<ShowVignetteAndWaitAnyClickTutorialStep>([](auto& step) {
             step._tutorialObjectId = "PauseButton";
             // One second is longer than the 30 frames that pass before the trigger, so the first
             // tap falls while the vignette is still growing.
             step._showDuration = 1.0f;
         }),
         {},
         [](World& world, BaseTutorialStep& step) {
             EXPECT_TRUE(world.Shows(&ScreenOf(world)._vignette->GetGameObject()));
             // A release while the vignette still appears does not count.
             Tap(world);
             world.loop.Frames(2);
             // The trigger is not given the task, so the step's object still being active stands
             // for the run still going on. The two frames before it give a wrongly counted tap
             // time to show.
             EXPECT_TRUE(step.GetGameObject().ActiveSelf());
             // By the second tap 72 frames have passed since the start, 30 + 2 + 40, and the
             // vignette has finished appearing.
             world.loop.Frames(40);
             Tap(world);
         },
         [](World& world, BaseTutorialStep&) { EXPECT_TRUE(world.Shows(&ScreenOf(world)._vignette->GetGameObject())); }},
        {"WaitClickByUiObject",
         Make<WaitClickByUiObject>([](auto& step) {
             step._tutorialObjectId = "PauseButton";
             step._isShowPointer = true;
         }),
         {},
         [](World& world, BaseTutorialStep&) {
             // The hand must be there during the wait; expect then checks that the click took it
             // away.
             EXPECT_TRUE(world.Shows(ScreenOf(world)._pointerRoot));
             ClickPause(world);
         },
         [](World& world, BaseTutorialStep&) { EXPECT_FALSE(world.Shows(ScreenOf(world)._pointerRoot)); }, true,
         // A cancelled wait takes its hand and its press limit with it.
         [](World& world) {
             EXPECT_FALSE(world.Shows(ScreenOf(world)._pointerRoot));
             // False means that the screen does not claim a press at (10, 10), so it falls through
             // to whatever lies below.
             EXPECT_FALSE(ScreenOf(world).IsRaycastLocationValid(Vec2(10, 10), nullptr));
         }},
        {"ShowVignetteAndWaitForClickOnTutorialUiObject",
         Make<ShowVignetteAndWaitForClickOnTutorialUiObjectStep>([](auto& step) {
             step._tutorialObjectId = "PauseButton";
             step._delay = 1.0f;
         }),
         {},
         [](World& world, BaseTutorialStep&) {
             // 30 frames have passed; the vignette comes after a second of hesitation.
             EXPECT_FALSE(world.Shows(&ScreenOf(world)._vignette->GetGameObject()));
             // This makes 70 frames since the start, enough for the delay of one second to run
             // out. Only then is the button clicked, so the run ends with a vignette to clear
             // away.
             world.loop.Frames(40);
             EXPECT_TRUE(world.Shows(&ScreenOf(world)._vignette->GetGameObject()));
             ClickPause(world);
         },
         [](World& world, BaseTutorialStep&) {
             EXPECT_FALSE(world.Shows(&ScreenOf(world)._vignette->GetGameObject()));
         }},
        {"ShowVignetteOnBuilding",
         Make<ShowVignetteOnBuildingTutorialStep>([](auto& step) { step._reliefType = ReliefType::BuildingWindmill; }),
         {},
         [](World& world, BaseTutorialStep&) {
             EXPECT_FALSE(world.Shows(&ScreenOf(world)._vignette->GetGameObject()));
             // Taking this block off the grid is the event the run waits for. The vignette is
             // absent before it and must still be up once the run has ended.
             world.board->grid.RemoveBlockAtIndex(Vec2Int(1, 1));
         },
         [](World& world, BaseTutorialStep&) { EXPECT_TRUE(world.Shows(&ScreenOf(world)._vignette->GetGameObject())); }},
        {"WaitForFigureCorrectPosition",
         Make<WaitForFigureCorrectPositionTutorialStep>([](auto& step) {
             // For this corner and a size of 2 × 2 the step's TargetPosition must be the position
             // of grid square (2, 1), as checked in expect.
             step._desiredTopLeftCornerPosition = Vec2Int(3, 2);
             step._figureSize = Vec2Int(2, 2);
         }),
         {},
         [](World& world, BaseTutorialStep&) {
             // The square is carried over (4, 3) and on to (2, 1) and is never released, so the
             // run has to end on the position of the held figure and not on a landing.
             world.Press(world.ScreenOf(Square(world).Position()));
             world.MoveTo(world.PointerFor(world.SquareAt(Vec2Int(4, 3))), 12);
             world.MoveTo(world.PointerFor(world.SquareAt(Vec2Int(2, 1))), 12);
         },
         [](World& world, BaseTutorialStep& step) {
             // The cast holds because this row's own make created the step as exactly this type.
             auto& wait = static_cast<WaitForFigureCorrectPositionTutorialStep&>(step);
             EXPECT_EQ(wait.TargetPosition(), world.SquareAt(Vec2Int(2, 1)));
         }},
        {"WaitBoardProcessing", Make<WaitBoardProcessingTutorialStep>(),
         [](World& world) { world.board->gridProcessing.SetLandingStatus(true); },
         [](World& world, BaseTutorialStep&) { world.board->gridProcessing.SetLandingStatus(false); }, {}},
    };
}

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }

// Both tests share this fixture, the second through an alias, so every row starts from a world of
// its own. The progress is declared before the world because the world is built with it.
class TutorialStepCatalogueTest : public ::testing::TestWithParam<StepCase> {
protected:
    void SetUp() override {
        world.Start();
        if (GetParam().screenShown) {
            // The load is only started here; the frames that follow let it finish before the
            // screen is fetched.
            auto load = world.ScreenLoader().LoadPanel();
            world.loop.Frames(3);
            // A fatal failure in SetUp also keeps the test body from running, so no row gets to
            // work on a missing screen.
            ASSERT_NE(world.Screen_(), nullptr);
            world.Screen_()->Show();
            world.loop.Frames(3);
        }
        // Comes after the screen is shown, because several arrange functions call it to put up a
        // message, a joystick or a vignette.
        if (GetParam().arrange) GetParam().arrange(world);
    }
    // Disabled input and a stopped time scale are reached through static state and would spill
    // into the next test. Both are undone for every row, also when a failed check cut the row
    // short, so the two calls must do no harm when there is nothing to undo.
    void TearDown() override {
        DisableUiInputTutorialStep::LastUiInputDisposable().Dispose();
        world.container.Resolve<TutorialPauseDisposable>().Unpause();
    }

    // The component is added first and the whole object injected afterwards, since injection can
    // only reach what is already on it. The step belongs to the object, which is why a plain
    // reference is returned.
    BaseTutorialStep& NewStep() {
        GameObject& object = GameObject::Create(std::string(GetParam().name) + "Step");
        BaseTutorialStep& step = GetParam().make(world, object);
        InjectGameObject(world.container, object);
        return step;
    }

    StepsCompletedProfile progress;
    World world{progress, false};
};

TEST_P(TutorialStepCatalogueTest, EndsWhenItsRuleSaysAndLeavesItsEffect) {
    const StepCase& row = GetParam();
    BaseTutorialStep& step = NewStep();
    CancellationTokenSource tutorial;
    // For a row without a trigger no frame runs after this call, so the task must already be
    // complete when it returns.
    Task<bool> run = step.DoAndWaitAsync(tutorial.Token());
    if (row.trigger) {
        world.loop.Frames(30);
        // The preparation, which shows the screen itself, ends by itself once it shows.
        if (row.screenShown) {
            ASSERT_FALSE(run.IsCompleted()) << "ended before what it waits for";
        }
        row.trigger(world, step);
        // Leaves time for the run to notice its trigger, which may need several frames to take
        // effect.
        world.loop.Frames(40);
    }
    ASSERT_TRUE(run.IsCompleted());
    // The same false is passed on to OnCompletedTutorial below.
    EXPECT_FALSE(run.GetResult());
    step.OnCompletedTutorial(false);
    EXPECT_GE(step.StepCompletionDurationInSeconds, 0);
    if (row.expect) row.expect(world, step);
    // Disposed of only after expect, so that what the step cleans up cannot be mistaken for what
    // it left behind.
    step.Dispose();
}

// The rows whose run waits for the player or the board.
std::vector<StepCase> WaitingCases() {
    std::vector<StepCase> waiting;
    for (auto& row : Cases()) {
        // The preparation row has a trigger as well, but an empty one, and it starts without the
        // screen; the second condition keeps it out. Moving the row is fine because the list is a
        // temporary that lives until the loop ends.
        if (row.trigger && row.screenShown) waiting.push_back(std::move(row));
    }
    return waiting;
}

using TutorialWaitingStepTest = TutorialStepCatalogueTest;

// The trigger is never fired, so the cancelled token is the only thing that can end the run.
TEST_P(TutorialWaitingStepTest, EndsWhenTheTutorialIsCancelled) {
    const StepCase& row = GetParam();
    BaseTutorialStep& step = NewStep();
    CancellationTokenSource tutorial;
    Task<bool> run = step.DoAndWaitAsync(tutorial.Token());
    world.loop.Frames(5);
    // Guards the check below: a run that had already ended by itself would prove nothing about the
    // cancelling.
    ASSERT_FALSE(run.IsCompleted());
    tutorial.Cancel();
    world.loop.Frames(2);
    ASSERT_TRUE(run.IsCompleted());
    // Cancelling counts as an ordinary end, so code awaiting the run does not get an exception
    // from it.
    EXPECT_FALSE(run.IsFaulted());
    // The step is disposed of without being completed, and afterCancel looks at the world only
    // then, so the clean-up may happen in the cancelled run or in Dispose.
    step.Dispose();
    if (row.afterCancel) row.afterCancel(world);
}

// The row's name becomes the last part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialStepCatalogueTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });
// The prefix Steps can be used again because the suite name differs. A waiting row therefore
// appears under both suites, with the same ending.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialWaitingStepTest, ::testing::ValuesIn(WaitingCases()),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace landrix::testing
