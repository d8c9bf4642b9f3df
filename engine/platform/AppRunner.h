#pragma once

#include <functional>
#include <optional>

#include "engine/app/Application.h"
#include "engine/async/PlayerLoop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/IPlatform.h"
#include "engine/render/DrawList.h"

namespace landrix {

struct AppRunSettings {
    // Stop after this many frames; none: run until the application quits.
    std::optional<int> Frames = std::nullopt;
    // Fills the frame's draw list (reset to the screen's size) after the frame ran; none: the
    // window shows only its clear colour.
    std::function<void(DrawList&)> BuildFrame = {};
    // Draws the debug GUI's pass each frame; none: no debug GUI.
    std::function<void(IGui&)> DrawGui = {};
    // Whether the debug GUI has anything to draw this frame; none: it always has.
    std::function<bool()> GuiWanted = {};
    // Given the pixels of frame `ScreenshotFrame` (counted from 1) once they are drawn.
    int ScreenshotFrame = 0;
    std::function<void(const Texture&)> TakeScreenshot = {};
};

// The main loop of the executable: per frame it pumps the platform's events, runs the frame
// loop's frame, builds and renders the draw list and the debug GUI, presents, and (when the
// platform follows real time) sleeps to the target frame rate. It stops when the application
// asks to quit (also from a window's close button) or after the given frames.
// The platform, the loop and the application must outlive the runner.
class AppRunner {
public:
    AppRunner(IPlatform& platform, PlayerLoop& loop, Application& application, FramePacer pacer = FramePacer());

    // Runs frames until told to stop; returns how many ran.
    int Run(const AppRunSettings& settings);

private:
    void DrawFrame(const AppRunSettings& settings, int frame);

    IPlatform& _platform;
    PlayerLoop& _loop;
    Application& _application;
    FramePacer _pacer;
    DrawList _frame;
};

}  // namespace landrix
