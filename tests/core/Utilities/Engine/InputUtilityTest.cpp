/*
 * Exercises two counted locks, one that switches off the current EventSystem and one that switches
 * off the UI raycaster. The first holder finds the target and disables it, further holders only
 * add to the count, and the release that brings the count to zero enables the target again. That
 * stretch is one lock period, and a handle counts only within its own. The state belongs to
 * InputUtility and not to an object, so it outlives a test, and each test has to end with its
 * holds released.
 */
#include "core/Utilities/Engine/InputUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class InputUtilityTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    SceneManager scenes;
    // Members are initialised in this order, so the scene is created before the objects below.
    Scene scene = scenes.CreateScene("Main");
    EventSystem* events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GraphicRaycaster* raycaster = &MakeRaycaster("SystemCanvas");

    // Static, because it is called while the fixture's members are still being initialised.
    static GraphicRaycaster& MakeRaycaster(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        return object.AddComponent<GraphicRaycaster>();
    }

    void SetUp() override { InputUtility::SetUiGraphicRaycaster(raycaster); }
    // Clears the shared pointer so that it does not outlast this fixture's raycaster.
    void TearDown() override { InputUtility::SetUiGraphicRaycaster(nullptr); }

    // Returns the message of the failed lock, or an empty string if it succeeded. In that case the
    // handle is released again at the end of the try block.
    static std::string ErrorOf(Subscription (*lock)()) {
        try {
            auto handle = lock();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(InputUtilityTest, InputReturnsWhenTheLastOfSeveralHoldersReleases) {
    auto first = InputUtility::DisableUiInput();
    auto second = InputUtility::DisableUiInput();
    EXPECT_FALSE(raycaster->Enabled());
    first.Dispose();
    EXPECT_FALSE(raycaster->Enabled());
    second.Dispose();
    EXPECT_TRUE(raycaster->Enabled());

    {
        auto outer = InputUtility::DisableEventSystem();
        {
            auto inner = InputUtility::DisableEventSystem();
            EXPECT_FALSE(events->Enabled());
        }
        EXPECT_FALSE(events->Enabled()) << "the outer holder still holds it";
    }
    EXPECT_TRUE(events->Enabled()) << "a handle releases when it is destroyed";

    auto third = InputUtility::DisableEventSystem();
    EXPECT_FALSE(events->Enabled()) << "a new lock switches it off again";
}

TEST_F(InputUtilityTest, ADoubledDisposeReleasesOnce) {
    auto first = InputUtility::DisableEventSystem();
    auto second = InputUtility::DisableEventSystem();
    first.Dispose();
    first.Dispose();
    EXPECT_FALSE(events->Enabled());
    second.Dispose();
    second.Dispose();
    EXPECT_TRUE(events->Enabled());

    // Had the extra disposals above pushed the count below zero, this lock would not be seen as
    // the first and would leave the event system on. The used-up `first` must not take away the
    // new hold either.
    auto next = InputUtility::DisableEventSystem();
    first.Dispose();
    EXPECT_FALSE(events->Enabled()) << "the count never went below zero";
    next.Dispose();
    EXPECT_TRUE(events->Enabled());
}

TEST_F(InputUtilityTest, TheDebugReleaseSpendsOneHold) {
    struct Case {
        int holders;
        bool offAfterDebugRelease;
    };
    // The debug release lowers the count by one at most: with no holder nothing happens, one
    // holder is used up and input returns, and of two holders one remains.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        std::vector<Subscription> holders;
        for (int i = 0; i < c.holders; ++i) holders.push_back(InputUtility::DisableUiInput());
        InputUtility::ForceDebugUiRaycastingDispose();
        EXPECT_EQ(!raycaster->Enabled(), c.offAfterDebugRelease) << c.holders << " holders";
        // One more disposal comes than there are holds left. With two holders the first brings the
        // count from 1 to 0 and the second must do nothing.
        for (auto& holder : holders) holder.Dispose();
        EXPECT_TRUE(raycaster->Enabled()) << c.holders << " holders";

        auto later = InputUtility::DisableUiInput();
        EXPECT_FALSE(raycaster->Enabled())
            << "after " << c.holders << " holders a lock still switches input off";
    }
}

// The debug release ends the period while `stale` still exists. Its later disposal must not lower
// the count that `current` has raised, so a handle has to be tied to its period and not just to
// the lock.
TEST_F(InputUtilityTest, AHandleOfAnEndedLockPeriodReleasesNothing) {
    auto stale = InputUtility::DisableEventSystem();
    InputUtility::ForceDebugDisposeEventSystem();
    EXPECT_TRUE(events->Enabled());
    auto current = InputUtility::DisableEventSystem();
    stale.Dispose();
    EXPECT_FALSE(events->Enabled());
    current.Dispose();
    EXPECT_TRUE(events->Enabled());
}

TEST_F(InputUtilityTest, TheTwoLocksAreIndependent) {
    auto eventLock = InputUtility::DisableEventSystem();
    auto ui = InputUtility::DisableUiInput();
    InputUtility::ForceDebugUiRaycastingDispose();
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_FALSE(events->Enabled());
    eventLock.Dispose();
    EXPECT_TRUE(events->Enabled());
    // This hold was already spent by the debug release, so disposing it changes nothing.
    ui.Dispose();
    EXPECT_TRUE(raycaster->Enabled());
}

TEST_F(InputUtilityTest, AFailedLookupLeavesTheCountAtZeroAndALaterLockLooksAgain) {
    // A disabled event system is not found as the current one, so the lookup fails.
    events->SetEnabled(false);
    EXPECT_EQ(ErrorOf(&InputUtility::DisableEventSystem), "Can't find current EventSystem");
    events->SetEnabled(true);
    {
        // If the failed attempt had been counted, this would be the second holder and would not
        // switch anything off.
        auto lock = InputUtility::DisableEventSystem();
        EXPECT_FALSE(events->Enabled());
    }
    EXPECT_TRUE(events->Enabled());

    InputUtility::SetUiGraphicRaycaster(nullptr);
    EXPECT_EQ(ErrorOf(&InputUtility::DisableUiInput), "Can't find current _uiGraphicRaycaster");
    GraphicRaycaster& doomed = MakeRaycaster("Doomed");
    InputUtility::SetUiGraphicRaycaster(&doomed);
    Object::Destroy(&doomed.GetGameObject());
    // Destroy takes effect during the frame, so one has to run before the raycaster is gone. The
    // pointer set above then counts as missing, with the same message as null.
    loop.Frame();
    EXPECT_EQ(ErrorOf(&InputUtility::DisableUiInput), "Can't find current _uiGraphicRaycaster");
    InputUtility::SetUiGraphicRaycaster(raycaster);
    auto lock = InputUtility::DisableUiInput();
    EXPECT_FALSE(raycaster->Enabled());
}

TEST_F(InputUtilityTest, ATargetDestroyedWhileLockedIsNoError) {
    auto held = InputUtility::DisableEventSystem();
    auto second = InputUtility::DisableEventSystem();
    Object::Destroy(&events->GetGameObject());
    loop.Frame();
    events = &GameObject::Create("NewEventSystem").AddComponent<EventSystem>();
    // The count goes from 2 to 3 without a new lookup, so the replacement event system stays on.
    auto third = InputUtility::DisableEventSystem();
    EXPECT_TRUE(events->Enabled()) << "while held, further locks only count";
    held.Dispose();
    second.Dispose();
    // The last release finds its target destroyed and must end the period quietly, otherwise the
    // next lock could not start a new one.
    third.Dispose();
    auto fresh = InputUtility::DisableEventSystem();
    EXPECT_FALSE(events->Enabled()) << "the next lock period finds the new event system";
}

TEST_F(InputUtilityTest, AHeldLockKeepsTheRaycasterItSwitchedOff) {
    auto held = InputUtility::DisableUiInput();
    GraphicRaycaster& other = MakeRaycaster("GameCanvas");
    // Setting another raycaster during a period affects only the next one. The last release has to
    // enable the raycaster that was switched off, or it would stay off for good.
    InputUtility::SetUiGraphicRaycaster(&other);
    auto more = InputUtility::DisableUiInput();
    EXPECT_TRUE(other.Enabled());
    held.Dispose();
    more.Dispose();
    EXPECT_TRUE(raycaster->Enabled());
    auto next = InputUtility::DisableUiInput();
    EXPECT_FALSE(other.Enabled());
    EXPECT_TRUE(raycaster->Enabled());
}

}  // namespace
}  // namespace landrix
