/*
 * Checks which listener hears the back key when several are registered. Scripted key events pass
 * through an input source, the loop's frames deliver them, and the stack calls only the newest
 * live registration. Disposing the handle that Subscribe returned takes that registration out
 * wherever it stands. Listeners write their names into one shared list, so a test compares the
 * whole sequence of calls.
 */
#include "core/Core/System/PlatformNavigationStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class PlatformNavigationStackTest : public ::testing::Test {
protected:
    // Releases the back key: down in one frame, released in the next.
    void PressBack() {
        keys.Tap(KeyCode::Escape);
        loop.Frames(2);
    }
    std::function<void(KeyCode)> Record(std::string name) {
        return [this, name](KeyCode key) {
            calls.push_back(name + (key == KeyCode::Escape ? "" : " (wrong key)"));
        };
    }

    testing::ManualLoop loop;
    Input input;
    ScriptedInput keys;
    // Declared last of the three, so the handle is destroyed while the input and the keys still
    // exist.
    Subscription source = input.AddSource(keys);
    PlatformNavigationStack stack;
    std::vector<std::string> calls;
};

TEST_F(PlatformNavigationStackTest, OnlyTheLatestRegistrationHearsTheBackKeyUntilItLeaves) {
    auto panel = stack.Subscribe(Record("panel"));
    auto popup = stack.Subscribe(Record("popup"));
    PressBack();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "popup"}));
    popup.Dispose();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "popup", "panel"}));
}

TEST_F(PlatformNavigationStackTest, TheKeyIsDeliveredOnItsReleaseOnly) {
    auto panel = stack.Subscribe(Record("panel"));
    keys.KeyDown(KeyCode::Escape);
    loop.Frames(3);
    EXPECT_TRUE(calls.empty());
    keys.KeyUp(KeyCode::Escape);
    loop.Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"panel"}));
}

TEST_F(PlatformNavigationStackTest, UnregisteringTheOlderListenerLeavesTheNewerOnTop) {
    auto older = stack.Subscribe(Record("older"));
    auto newer = stack.Subscribe(Record("newer"));
    older.Dispose();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer"}));
}

TEST_F(PlatformNavigationStackTest, DisposingARegistrationTwiceRemovesOnlyItself) {
    auto callback = Record("same");
    auto first = stack.Subscribe(callback);
    auto second = stack.Subscribe(callback);
    auto top = stack.Subscribe(Record("top"));
    top.Dispose();
    // The second Dispose must do nothing: "second" is now on top, and a plain removal of the top
    // entry would take it away.
    top.Dispose();
    PressBack();
    second.Dispose();
    second.Dispose();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"same", "same"})) << "the first registration is still there";
    first.Dispose();
    PressBack();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PlatformNavigationStackTest, NestedRegistrationsUnwindOneReleaseAtATime) {
    // Each screen closes itself on back, uncovering the one below.
    std::vector<Subscription> screens;
    for (const char* name : {"menu", "settings", "confirm"}) {
        const std::size_t index = screens.size();
        // The callback keeps an index, not a reference, because later push_back calls can move the
        // elements.
        screens.push_back(stack.Subscribe([this, &screens, index, name](KeyCode) {
            calls.emplace_back(name);
            // The listener removes itself while it is being called, so the stack has to allow
            // removal during delivery.
            screens[index].Dispose();
        }));
    }
    // Four presses for three screens: the last finds no listener and adds nothing.
    for (int i = 0; i < 4; ++i) PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "settings", "menu"}));
}

TEST_F(PlatformNavigationStackTest, AReleaseWithNoListenerOrAfterDisposeDoesNothing) {
    PressBack();
    auto panel = stack.Subscribe(Record("panel"));
    stack.Dispose();
    auto late = stack.Subscribe(Record("late"));
    PressBack();
    EXPECT_TRUE(calls.empty());
    // A handle may outlive the stack's Dispose and still be disposed.
    panel.Dispose();
}

}  // namespace
}  // namespace landrix
