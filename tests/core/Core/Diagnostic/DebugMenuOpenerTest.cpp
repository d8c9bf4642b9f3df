#include "core/Core/Diagnostic/DebugMenuOpener.h"

#include <gtest/gtest.h>

#include "core/Core/UI/Controls/VersionPanel.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "tests/core/Core/Diagnostic/DebugMenuFixture.h"

namespace landrix {
namespace {

// Frames of a quarter second, so 1.5 s is exactly six frames.
class DebugMenuOpenerTest : public testing::DebugMenuFixture {
protected:
    DebugMenuOpenerTest() { loop.clock->SetFrameDelta(0.25); }

    Input input{loop.loop};
    ScriptedInput source;
    Subscription sourceAdded = input.AddSource(source);

    VersionPanel* panel = nullptr;
    Button* openDebug = nullptr;

    void BindMore(Container& bound) override {
        auto& label = GameObject::Create("VersionPanel");
        panel = &label.AddComponent<VersionPanel>();
        openDebug = &GameObject::Create("OpenDebug", &label.GetTransform()).AddComponent<Button>();
        panel->_openDebug = openDebug;
        bound.Bind<VersionPanel>().FromInstance(*panel);
        ContainerExtensions::BindCustomClass<DebugMenuOpener>(bound);
    }

    void Click() {
        PointerEventData click;
        openDebug->OnPointerClick(click);
    }
    void StartStill(Vec3 acceleration = Vec3(0, 0, -1)) {
        source.Tilt(acceleration);
        loop.Frame();
        Start();
    }
    void PressFingers(int count) {
        for (int finger = 0; finger < count; ++finger) source.Press(finger, Vec2(100.0f + finger * 50, 300));
    }
};

TEST_F(DebugMenuOpenerTest, ReleasingF8OpensTheMenuOnceAndNotAgainWhileOpen) {
    StartStill();
    source.KeyDown(KeyCode::F8);
    loop.Frame();
    EXPECT_FALSE(menu->IsOpen());
    source.KeyUp(KeyCode::F8);
    loop.Frame();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(ads.Holds, 1);
    source.Tap(KeyCode::F8);
    loop.Frames(2);
    EXPECT_EQ(ads.Holds, 1);
}

TEST_F(DebugMenuOpenerTest, TheVersionPanelsButtonOpensTheMenuWhetherOrNotItIsOpen) {
    StartStill();
    Click();
    EXPECT_TRUE(menu->IsOpen());
    Click();
    EXPECT_TRUE(menu->IsOpen());
    // Opening an open menu keeps one banner hold, so closing gives the banner back.
    EXPECT_EQ(ads.Holds, 1);
    menu->Close();
    EXPECT_EQ(ads.Holds, 0);
    // Once the opener is gone, so is its subscription.
    container.reset();
    Click();
    EXPECT_FALSE(background->BlocksRaycasts());
}

TEST_F(DebugMenuOpenerTest, ThreeTouchesOpenOnlyWhenHeldLongerThanASecondAndAHalf) {
    struct Case {
        int fingers;
        int framesHeld;  // frames after the one in which the fingers went down
        bool opens;
    };
    const Case cases[] = {{3, 6, false}, {3, 7, true}, {2, 40, false}, {4, 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fingers) + " fingers, " + std::to_string(c.framesHeld) + " frames");
        StartStill();
        // Long after start-up, so only the press's own time counts.
        loop.Frames(20);
        PressFingers(c.fingers);
        loop.Frame();
        loop.Frames(c.framesHeld);
        EXPECT_EQ(menu->IsOpen(), c.opens);
        for (int finger = 0; finger < c.fingers; ++finger) source.Release(finger, Vec2());
        loop.Frames(2);
    }
}

TEST_F(DebugMenuOpenerTest, ThreeTouchesLeftAfterThePrimaryLiftsOpenAtOnceOnceTheClockIsPastTheHold) {
    StartStill();
    loop.Frames(20);
    PressFingers(4);
    loop.Frame();
    // Lifting the primary finger forgets the press time, so the three left open at once.
    source.Release(0, Vec2());
    loop.Frames(2);
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(DebugMenuOpenerTest, AShakeOpensWhenTheDeviationReachesTwoAndDetectionIsOn) {
    struct Case {
        float jolt;  // change of acceleration along x from the still reading
        bool detection;
        bool opens;
    };
    // The filter takes a sixtieth of the jolt before the test, so the deviation is 59/60 of it.
    const float atThreshold = 2.0f * 60.0f / 59.0f;
    const Case cases[] = {{atThreshold * 1.01f, true, true},
                          {atThreshold * 0.99f, true, false},
                          {atThreshold * 3.0f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jolt);
        DebugMenu::SetDetectShakeEnabled(c.detection);
        StartStill(Vec3(0, 0, -1));
        source.Tilt(Vec3(c.jolt, 0, -1));
        loop.Frame();
        EXPECT_EQ(menu->IsOpen(), c.opens);
    }
}

TEST_F(DebugMenuOpenerTest, WithDetectionOffTheFilterKeepsTrackingSoSwitchingItOnOpensNothing) {
    DebugMenu::SetDetectShakeEnabled(false);
    StartStill(Vec3(0, 0, -1));
    source.Tilt(Vec3(9, 0, -1));
    loop.Frames(600);
    DebugMenu::SetDetectShakeEnabled(true);
    loop.Frames(2);
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(DebugMenuOpenerTest, ADeviceHeldStillNeverOpensTheMenu) {
    StartStill(Vec3(0.3f, -9.8f, 0.2f));
    loop.Frames(120);
    EXPECT_FALSE(menu->IsOpen());
}

}  // namespace
}  // namespace landrix
