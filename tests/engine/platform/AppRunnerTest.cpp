/*
 * Checks the order and number of steps in the main loop that AppRunner drives. TracingPlatform
 * records each call the runner makes, and a callback in the player loop adds the frames to the
 * same trace, so one list shows how platform and game steps interleave. RunnerFixture ties both to
 * a runner with a simulated pacer, so nothing really waits. The last test uses the plain
 * HeadlessPlatform instead, with its manual clock and scripted input.
 */
#include "engine/platform/AppRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Screen.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// A headless platform that writes down what the runner asks of it, and can stand in for a
// window whose pixels are read.
class TracingPlatform final : public IPlatform {
public:
    std::shared_ptr<IClock> Clock() override { return _headless.Clock(); }
    bool RunsInRealTime() const override { return RealTime; }
    IInputSource& InputSource() override { return _headless.InputSource(); }
    void PumpEvents() override {
        Trace.push_back("pump");
        // Zero switches this off, and pumps are then not counted. With 40, the fortieth pump asks
        // to quit with exit code 3.
        if (QuitOnPump && ++_pumps == QuitOnPump) Application::Main().Quit(3);
    }
    void Render(const DrawList& frame) override {
        Trace.push_back("render " + std::to_string(frame.Width()) + "x" + std::to_string(frame.Height()));
        Commands.push_back(frame.Commands().size());
    }
    void DrawGui(const std::function<void(IGui&)>& draw) override {
        Trace.push_back("gui");
        _headless.DrawGui(draw);
    }
    std::shared_ptr<Texture> ReadPixels() override {
        Trace.push_back("read");
        // A null texture is how a platform says that it has no pixels to read.
        return HasPixels ? std::make_shared<Texture>(2, 2) : nullptr;
    }
    void Present() override { Trace.push_back("present"); }
    void Shutdown() override {}

    std::vector<std::string> Trace;
    std::vector<std::size_t> Commands;
    bool RealTime = false;
    bool HasPixels = true;
    int QuitOnPump = 0;

private:
    HeadlessPlatform _headless;
    int _pumps = 0;
};

// Member order matters: the loop needs the platform's clock, the application needs the directory,
// and the runner needs those three objects. Destruction runs in reverse, so the subscription goes
// before the loop it belongs to.
struct RunnerFixture {
    testing::TempDir dir;
    TracingPlatform platform;
    PlayerLoop loop{platform.Clock()};
    Application application{ApplicationSettings{.DataDirectory = dir.Path()}};
    Subscription mark = loop.AddCallback(PlayerLoopTiming::Update, [this] {
        platform.Trace.push_back("frame " + std::to_string(Time::FrameCount()));
    });
    int sleeps = 0;
    // The pacer's time stands still at zero and its sleep only counts calls, so pacing can be
    // checked without delay.
    AppRunner runner{platform, loop, application, FramePacer([] { return 0.0; }, [this](double) { ++sleeps; })};

    RunnerFixture() { Screen::SetResolution(540, 960); }
    // The resolution is global state, so it is reset to keep it from leaking into other tests.
    ~RunnerFixture() { Screen::Reset(); }
};

TEST(AppRunner, EachFramePumpsEventsBeforeTheFrameRunsThenRendersAndPresents) {
    RunnerFixture fixture;
    AppRunSettings settings;
    settings.Frames = 2;
    settings.BuildFrame = [](DrawList& frame) { frame.AddClear(frame.Bounds(), Color32(1, 2, 3, 255)); };
    settings.DrawGui = [](IGui& gui) { gui.Label("fps"); };
    EXPECT_EQ(fixture.runner.Run(settings), 2);
    EXPECT_EQ(fixture.platform.Trace,
              (std::vector<std::string>{"pump", "frame 1", "render 540x960", "gui", "present",  //
                                        "pump", "frame 2", "render 540x960", "gui", "present"}));
    // Each frame adds one clear command; a list that was not emptied would hold 2 in the second
    // frame.
    EXPECT_EQ(fixture.platform.Commands, (std::vector<std::size_t>{1, 1})) << "the list starts empty each frame";
}

TEST(AppRunner, TheDebugGuiRunsOnlyInFramesWhereItHasSomethingToDraw) {
    RunnerFixture fixture;
    AppRunSettings settings;
    settings.Frames = 3;
    settings.DrawGui = [](IGui& gui) { gui.Label("menu"); };
    int frame = 0;
    // The counter advances on each call, so the test also relies on being asked exactly once per
    // frame.
    settings.GuiWanted = [&frame] { return ++frame == 2; };
    fixture.runner.Run(settings);
    EXPECT_EQ(std::count(fixture.platform.Trace.begin(), fixture.platform.Trace.end(), "gui"), 1);
    // The first frame fills entries 0 to 3 with pump, frame, render and present; the second puts
    // its gui at 7.
    EXPECT_EQ(fixture.platform.Trace[7], "gui") << "in the second frame, after its render";
}

TEST(AppRunner, WithoutAFrameCountItRunsUntilTheApplicationQuits) {
    RunnerFixture fixture;
    fixture.platform.QuitOnPump = 40;
    // The quit arrives in the fortieth pump, before that frame runs, so 39 frames are complete.
    EXPECT_EQ(fixture.runner.Run({}), 39);
    EXPECT_EQ(fixture.application.ExitCode(), 3);
    EXPECT_EQ(fixture.platform.Trace.back(), "pump") << "no frame runs after the quit was asked for";
}

TEST(AppRunner, AQuitAskedDuringAFrameEndsTheRunAfterThatFrameIsShown) {
    RunnerFixture fixture;
    // The returned subscription is held in a variable so the callback stays registered during the
    // run.
    auto quit = fixture.loop.AddCallback(PlayerLoopTiming::Update, [] {
        if (Time::FrameCount() == 3) Application::Main().Quit();
    });
    // Frame 3 is still rendered and presented after the quit, so it counts, and the remaining
    // seven never start.
    EXPECT_EQ(fixture.runner.Run({.Frames = 10}), 3);
    EXPECT_EQ(fixture.platform.Trace.back(), "present");
}

TEST(AppRunner, TheScreenshotIsTakenOfTheChosenFrameBeforeItIsPresented) {
    RunnerFixture fixture;
    int shots = 0;
    // Frame numbers start at 1, so 3 picks the last of three frames and the shot ends up in the
    // trace's last three entries.
    AppRunSettings settings{.Frames = 3, .ScreenshotFrame = 3, .TakeScreenshot = [&](const Texture& image) {
        ++shots;
        EXPECT_EQ(image.Width(), 2);
        fixture.platform.Trace.push_back("shot");
    }};
    fixture.runner.Run(settings);
    EXPECT_EQ(shots, 1);
    const std::vector<std::string> tail(fixture.platform.Trace.end() - 3, fixture.platform.Trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"read", "shot", "present"}));
}

TEST(AppRunner, OnlyARealTimePlatformIsPacedToTheTargetFrameRate) {
    for (const bool realTime : {false, true}) {
        RunnerFixture fixture;
        fixture.platform.RealTime = realTime;
        fixture.runner.Run({.Frames = 4});
        // Waiting happens between frames, so 4 frames sleep 3 times; without real time there is no
        // wait.
        EXPECT_EQ(fixture.sleeps, realTime ? 3 : 0) << "none after the last frame; real time " << realTime;
    }
}

TEST(HeadlessPlatform, FramesMoveTheManualClockAndScriptedInputReachesInput) {
    testing::TempDir dir;
    HeadlessPlatform platform(0.02);
    PlayerLoop loop(platform.Clock());
    Application application(ApplicationSettings{.DataDirectory = dir.Path()});
    Input input(loop);
    const auto source = input.AddSource(platform.InputSource());
    AppRunner runner(platform, loop, application);
    platform.Script().Press(0, Vec2(10, 20));
    runner.Run({.Frames = 1});
    EXPECT_EQ(input.TouchCount(), 1);
    runner.Run({.Frames = 4});
    // Time carries over between runs: 1 + 4 frames of 0.02 seconds make 0.1.
    EXPECT_NEAR(Time::TimeSinceStart(), 0.1, 1e-6);
    EXPECT_EQ(platform.PresentedFrames(), 5);
    EXPECT_FALSE(platform.ReadPixels()) << "headless draws no pixels";
}

}  // namespace
}  // namespace landrix
