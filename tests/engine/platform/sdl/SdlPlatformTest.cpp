/*
 * Drives the SDL platform with window, mouse and text events and checks what reaches the
 * application, the screen size, the game's input and the debug GUI. GuiOverScene joins a window, a
 * frame loop and the game's input so that clicks go through the real event queue. Click and Type
 * only queue events, and a following Frame delivers them, runs the game and then draws the GUI.
 * Tests run a few frames before clicking, because a control's rectangle is known only after it has
 * been drawn.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

TEST(SdlPlatform, WindowFocusMinimiseAndCloseBecomeTheApplicationsEvents) {
    testing::ScreenshotWindow window(120, 200);
    std::vector<std::string> seen;
    auto focus = window.App().FocusChanged().Subscribe([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    auto pause = window.App().PauseChanged().Subscribe([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
    // The minimised and restored events are each sent twice but must be reported once, so the
    // application sees changes of state and not raw window events.
    for (const auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        window.Platform().HandleEvent(WindowEvent(id));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(window.App().IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window.Platform().HandleEvent(quit);
    EXPECT_TRUE(window.App().IsQuitRequested());
    EXPECT_EQ(window.App().ExitCode(), 0);
}

TEST(SdlPlatform, TheScreenIsTheWindowsDrawableSizeAlsoAfterAResize) {
    testing::ScreenshotWindow window(120, 200);
    EXPECT_EQ(Screen::Width(), 120);
    EXPECT_EQ(Screen::Height(), 200);
    SDL_SetWindowSize(window.Platform().Window(), 300, 180);
    // The new size reaches Screen when the queued window events are handled, not at the SDL call
    // above.
    window.Platform().PumpEvents();
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 180);
    // Screen is static state shared by the whole test program, so the changed size must not be
    // left for the next test.
    Screen::Reset();
}

TEST(SdlPlatform, TestsDrawWithTheSoftwareRenderer) {
    testing::ScreenshotWindow window(64, 64);
    EXPECT_EQ(window.Platform().RendererName(), "software");
}

// One frame of the window: events, the frame loop, then the scene and the debug GUI drawn.
struct GuiOverScene {
    // Members are initialised in the order written: input needs the loop, and its source needs the
    // window, so these must stay in this order.
    testing::ScreenshotWindow window{320, 320, testing::ShippedFonts()};
    testing::ManualLoop loop;
    Input input{loop.loop};
    Subscription source = input.AddSource(window.Platform().InputSource());
    int gameTouches = 0;
    Subscription watch = loop.loop.AddCallback(PlayerLoopTiming::Update, [this] {
        // A touch is counted in its first phase only, so a press held over several frames still
        // counts once.
        for (const auto& touch : input.Touches()) gameTouches += touch.phase == TouchPhase::Began ? 1 : 0;
    });
    bool enabled = true;
    int presses = 0;
    Rect button;  // GUI units inside the GUI's window
    // What the GUI pass draws; by default a label and a button.
    std::function<void(IGui&)> draw = [this](IGui& gui) {
        gui.Label("Board");
        gui.SetEnabled(enabled);
        if (gui.Button("Reset board")) ++presses;
        // LastRect refers to the control drawn last, so it must be read before anything else is
        // drawn.
        button = gui.LastRect();
    };

    // The game reads its touches before the GUI is drawn in the same frame, so a click on the GUI
    // has to be kept from the game before the button itself reports the press.
    void Frame() {
        window.Platform().PumpEvents();
        loop.Frame();
        DrawList empty;
        empty.Reset(320, 320);
        window.Draw(empty, draw);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Presses and releases the left button at the point (window pixels from the top-left) within
    // one frame, as a quick click does.
    void Click(Vec2 point) {
        // The motion comes first so that the pointer is already at the target when the button goes
        // down. Press and release then sit in the queue together, and neither may be lost although
        // they arrive in one frame.
        for (const Uint32 type : {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_MOUSEMOTION) {
                event.motion.x = static_cast<int>(point.x);
                event.motion.y = static_cast<int>(point.y);
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = static_cast<int>(point.x);
                event.button.y = static_cast<int>(point.y);
            }
            SDL_PushEvent(&event);
        }
    }

    Vec2 ButtonCentre() { return Centre(button); }
    Vec2 Centre(Rect control) {
        const Rect area = window.Platform().GuiLayer()->Gui().WindowArea();
        // Control rectangles are relative to the GUI's content area. With an area at (10, 30), a
        // control at (8, 20) of size 100 x 20 has its centre at (68, 60).
        return {area.x + control.x + control.width / 2, area.y + control.y + control.height / 2};
    }
    void Type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event holds a fixed-size buffer. Longer text is cut to fit and still ends with a
        // zero byte.
        std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
        SDL_PushEvent(&event);
    }
};

TEST(SdlPlatform, AClickOnTheDebugGuiPressesItsButtonAndDoesNotReachTheSceneBeneath) {
    // A disabled button ignores the click but still covers the scene, so the game must not get the
    // click in either case.
    for (const bool enabled : {true, false}) {
        GuiOverScene scene;
        scene.enabled = enabled;
        scene.Frames(3);
        scene.Click(scene.ButtonCentre());
        scene.Frames(3);
        EXPECT_EQ(scene.presses, enabled ? 1 : 0) << "enabled " << enabled;
        EXPECT_EQ(scene.gameTouches, 0) << "enabled " << enabled;

        // This point is near the lower right corner of the 320 x 320 window, away from the GUI. It
        // also shows that the game's input works, so the zero touches above mean something.
        scene.Click(Vec2(300, 300));
        scene.Frames(3);
        EXPECT_EQ(scene.gameTouches, 1) << "a click beside the GUI is the game's";
        EXPECT_EQ(scene.presses, enabled ? 1 : 0);
    }
}

TEST(SdlPlatform, AFieldBeingEditedKeepsItsEditWhenAControlAppearsBeforeIt) {
    GuiOverScene scene;
    std::string name;
    Rect field;
    bool extraButton = false;
    // Replaces the default GUI. The callback reads extraButton on each pass, so the test can
    // insert a control above the field between two frames.
    scene.draw = [&](IGui& gui) {
        if (extraButton) (void)gui.Button("New level");
        gui.Label("Name");
        name = gui.TextField(name, GuiLayout{.Width = 150.0f});
        field = gui.LastRect();
    };
    scene.Frames(3);
    scene.Click(scene.Centre(field));
    scene.Frames(3);
    scene.Type("ab");
    scene.Frames(2);
    EXPECT_EQ(name, "ab");
    // The new button moves the field down and changes its place in the order of controls. The
    // field is not clicked again, so the next letter arrives only if it is still being edited.
    extraButton = true;
    scene.Frames(2);
    scene.Type("c");
    scene.Frames(2);
    EXPECT_EQ(name, "abc") << "the field kept its id, so ImGui kept it active";
    EXPECT_EQ(scene.gameTouches, 0);
}

}  // namespace
}  // namespace landrix
