/*
 * Runs resource changes through the animation controller and checks which route each takes: a hint
 * flying to the counter, a bounce of the counter, both in turn, or an immediate update. Time moves
 * only through the manual loop, so the number of frames tells how long a route lasts. Tests set
 * the settings, make a counter, call UpdateResourceWidget with the signed change and the new
 * value, and then watch the counter's text, the hint and the completion callback.
 */
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Scripts/CoreIntegration/Tweens/ScaleAnimation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "tests/game/CoreIntegration/Widgets/CounterScene.h"
#include "support/ScopedScreen.h"

namespace landrix {
namespace {

// Builds a fresh animation on each call that grows to 1.3 times the size and, through
// _scaleBackAtEnd, returns. Without the way back a counter would stay enlarged after its change.
std::shared_ptr<ScaleAnimation> Bounce(float seconds) {
    auto bounce = std::make_shared<ScaleAnimation>();
    bounce->_duration = seconds;
    bounce->_scaleTo = 1.3f;
    bounce->_scaleBackAtEnd = true;
    return bounce;
}

// Tenth-of-a-second frames. The regular flight: 0.2 s growing in, 0.1 s waiting, 0.5 s flying.
class ResourceWidgetsAnimationControllerTest : public ::testing::Test {
protected:
    testing::ScopedScreen scopedScreen;
    testing::ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Level");
    testing::CounterScene ui;
    ResourceWidgetSettings settings;
    // A count rather than a flag, so a callback that runs twice is noticed as well as one that
    // never runs.
    int completions = 0;

    void SetUp() override { ui.Build(); }
    // The mid-flight test has already disposed the controller by this point, so Dispose must stand
    // being called twice.
    void TearDown() override { ui.animations.Dispose(); }

    // The callback captures the fixture and may run frames later, from inside the loop.
    std::function<void()> Completed() {
        return [this] { ++completions; };
    }
    static std::string Shown(const BaseResourceWidget& counter) { return counter.ValueText()->GetText(); }
    // Gives the first spawned hint under the popups root, or null when none is in flight.
    ResourceWidgetHintView* FlyingHint() const {
        for (auto* hint : ui.popupsRoot->GetComponentsInChildren<ResourceWidgetHintView>())
            if (hint->IsSpawned()) return hint;
        return nullptr;
    }
};

TEST_F(ResourceWidgetsAnimationControllerTest, AGainFliesFromWhereItHappenedAndTheCountChangesOnArrival) {
    settings.FlyToWidget = true;
    auto& counter = ui.MakeCounter("Money", settings, 10);
    const Vec3 board(2, 0, 1);
    // The change and the new value are separate arguments: 5 becomes the hint's "+5", while 15 is
    // what the counter shows on arrival.
    ui.animations.UpdateResourceWidget(counter, 5, 15, board, Completed());

    ResourceWidgetHintView* hint = FlyingHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->_text->GetText(), "+5");
    EXPECT_EQ(hint->_icon->GetSprite(), counter.Icon());
    EXPECT_EQ(hint->GetTransform().Position(), ui.converter->WorldToUIPosition(board)) << "starts over the cell";
    EXPECT_EQ(hint->GetTransform().Parent(), counter.GetTransform().Parent());

    // At 0.5 s the hint has spent 0.3 s growing and waiting and is 0.2 s into its flight, so it
    // has moved but not arrived.
    loop.Frames(5);
    EXPECT_EQ(Shown(counter), "10") << "not before the hint arrives";
    const Vec3 halfway = hint->GetTransform().Position();
    EXPECT_NE(halfway, ui.converter->WorldToUIPosition(board));
    // Nine frames in all make 0.9 s, past the 0.8 s of growing, waiting and flying.
    loop.Frames(4);
    EXPECT_EQ(Shown(counter), "15");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(hint->IsSpawned()) << "back in its pool";
    EXPECT_EQ(FlyingHint(), nullptr);
}

TEST_F(ResourceWidgetsAnimationControllerTest, AGainWithoutAPlaceStartsAtTheScreenCentreAndMayRestThere) {
    settings.FlyToWidget = true;
    settings.FlyToCenterScreenMidStep = true;
    auto& counter = ui.MakeCounter("Money", settings, 0);
    // No world position is given, so the flight starts at the middle of the viewport.
    ui.animations.UpdateResourceWidget(counter, 3, 3, std::nullopt, Completed());
    const Vec3 centre = ui.converter->ViewportToUIPosition(Vec2(0.5f, 0.5f));
    ResourceWidgetHintView* hint = FlyingHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetTransform().Position(), centre);
    // Six frames are 0.6 s, which falls inside the rest between 0.4 s and 0.7 s.
    loop.Frames(6);  // 0.4 s to the centre, then 0.3 s at rest
    EXPECT_EQ(hint->GetTransform().Position(), centre);
    EXPECT_NEAR(hint->GetTransform().LocalScale().x, 1.4f, 1e-3f);
    // After 1.4 s in all, the second leg to the counter is over too.
    loop.Frames(8);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shown(counter), "3");
}

// What one change does to a counter with these settings.
struct ChangeCase {
    const char* name;
    bool fly, animate, hideWhenZero, flyModeOff;
    // The signed change and the balance after it. Each counter starts with the text "5", so the
    // shown number must come from value and not from adding delta to the old text: the first case
    // goes from "5" to "7" with a delta of 0.
    int delta, value;
    bool fliesAHint;
    int framesUntilDone;  // 0: at once
    bool visibleAfter;
};

TEST_F(ResourceWidgetsAnimationControllerTest, EachChangeTakesTheWayItsSettingsAndSignGive) {
    // A hint needs a gain, FlyToWidget and fly mode all at once. The counter bounces when
    // AnimateWidget is on and the amount has changed, after the hint if there is one: the bounce
    // alone takes 4 frames, and the 0.8 s flight before it adds 8 to make 12.
    const ChangeCase cases[] = {
        {"no change", true, true, false, false, 0, 7, false, 0, true},
        {"a spend never flies", true, false, false, false, -4, 3, false, 0, true},
        {"a spend plays the remove animation", true, true, false, false, -4, 3, false, 4, true},
        {"a gain without flying animates", false, true, false, false, 2, 9, false, 4, true},
        {"a gain with neither is at once", false, false, false, false, 2, 9, false, 0, true},
        {"fly mode off", true, false, false, true, 2, 9, false, 0, true},
        {"fly then animate", true, true, false, false, 2, 9, true, 12, true},
        {"down to zero hides", false, false, true, false, -9, 0, false, 0, false},
    };
    for (const auto& run : cases) {
        ResourceWidgetSettings these;
        these.FlyToWidget = run.fly;
        these.AnimateWidget = run.animate;
        these.HideWhenZero = run.hideWhenZero;
        // Both animations are present in each case, so only AnimateWidget and the sign of the
        // change decide whether one plays.
        these.WidgetAddAnimation = Bounce(0.15f);
        these.WidgetRemoveAnimation = Bounce(0.15f);
        auto& counter = ui.MakeCounter(run.name, these, 5);
        // The hold ends with the iteration, when flyOff is destroyed. The case after "fly mode
        // off" expects a hint and would fail if the hold lasted longer.
        std::optional<Subscription> flyOff;
        if (run.flyModeOff) flyOff.emplace(ui.animations.DisableFlyMode());
        completions = 0;
        ui.animations.UpdateResourceWidget(counter, run.delta, run.value, Vec3::zero, Completed());
        EXPECT_EQ(FlyingHint() != nullptr, run.fliesAHint) << run.name;
        int frames = 0;
        // Changes done at once leave frames at 0. The limit of 30 turns a callback that never
        // comes into a failed check instead of an endless loop.
        while (completions == 0 && frames < 30) {
            loop.Frame();
            ++frames;
        }
        EXPECT_EQ(completions, 1) << run.name;
        EXPECT_EQ(frames, run.framesUntilDone) << run.name;
        EXPECT_EQ(Shown(counter), std::to_string(run.value)) << run.name;
        EXPECT_EQ(counter.GetGameObject().ActiveSelf(), run.visibleAfter) << run.name;
        // Destruction takes effect with the frame that follows, which runs here while the settings
        // local to this iteration still exist.
        Object::Destroy(&counter.GetGameObject());
        loop.Frame();
    }
}

TEST_F(ResourceWidgetsAnimationControllerTest, AHiddenCounterComesBackWithItsNextValue) {
    settings.HideWhenZero = true;
    auto& counter = ui.MakeCounter("Money", settings, 0);
    ui.animations.UpdateResourceWidgetImmediately(counter, 0);
    EXPECT_FALSE(counter.GetGameObject().ActiveSelf());
    // A value above zero reactivates the object, and 1500 is shown in its shortened form.
    ui.animations.UpdateResourceWidgetImmediately(counter, 1500);
    EXPECT_TRUE(counter.GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown(counter), "1.5K");
}

TEST_F(ResourceWidgetsAnimationControllerTest, ASecondAnimationOfACounterForcesTheFirstToItsEnd) {
    settings.AnimateWidget = true;
    settings.WidgetAddAnimation = Bounce(0.5f);
    settings.TextUpdateAnimationPosition = 1.0f;
    auto& counter = ui.MakeCounter("Money", settings, 0);
    int first = 0, second = 0;
    ui.animations.UpdateResourceWidget(counter, 1, 1, std::nullopt, [&] { ++first; });
    loop.Frames(2);
    EXPECT_GT(counter.GetTransform().LocalScale().x, 1.0f);
    // Starts while the counter is still enlarged by the first bounce. Had the second taken that
    // size as its base, the counter would not end at a scale of one.
    ui.animations.UpdateResourceWidget(counter, 1, 2, std::nullopt, [&] { ++second; });
    EXPECT_EQ(first, 0) << "cut short without its callbacks";
    loop.Frames(12);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Shown(counter), "2");
    EXPECT_EQ(counter.GetTransform().LocalScale(), Vec3::one);
}

TEST_F(ResourceWidgetsAnimationControllerTest, FlyModeHoldsReleaseOnceEach) {
    auto a = ui.animations.DisableFlyMode();
    auto b = ui.animations.DisableFlyMode();
    a.Dispose();
    // Releasing the same hold again must not use up the one b still has, so fly mode stays off
    // until b is released.
    a.Dispose();
    EXPECT_FALSE(ui.animations.IsFlyModeEnabled());
    b.Dispose();
    EXPECT_TRUE(ui.animations.IsFlyModeEnabled());
}

TEST_F(ResourceWidgetsAnimationControllerTest, DisposingMidFlightReturnsTheHintAndCallsNothing) {
    settings.FlyToWidget = true;
    auto& counter = ui.MakeCounter("Money", settings, 1);
    ui.animations.UpdateResourceWidget(counter, 4, 5, std::nullopt, Completed());
    // Three frames are 0.3 s of a 0.8 s flight, so the hint is still out.
    loop.Frames(3);
    ResourceWidgetHintView* hint = FlyingHint();
    ASSERT_NE(hint, nullptr);
    ui.animations.Dispose();
    EXPECT_FALSE(hint->IsSpawned());
    // A further 1.0 s is longer than the 0.5 s the flight had left, so a tween that survived
    // Dispose would show itself here.
    loop.Frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Shown(counter), "1");
}

}  // namespace
}  // namespace landrix
