/*
 * Drives the application frame by frame: events, one loop frame, drawing, then pacing, until a
 * quit or the frame limit. Run counts the frames and hands the count to DrawFrame, which refills
 * one reused draw list and passes it to the platform.
 */
#include "engine/platform/AppRunner.h"

#include "engine/app/Log.h"
#include "engine/async/Time.h"
#include "engine/ui/Screen.h"

namespace landrix {

AppRunner::AppRunner(IPlatform& platform, PlayerLoop& loop, Application& application, FramePacer pacer)
    : _platform(platform), _loop(loop), _application(application), _pacer(std::move(pacer)) {}

int AppRunner::Run(const AppRunSettings& settings) {
    int ran = 0;
    while (!settings.Frames || ran < *settings.Frames) {
        _platform.PumpEvents();
        if (_application.IsQuitRequested()) break;
        _loop.RunFrame();
        ++ran;
        DrawFrame(settings, ran);
        // Checked again because the frame itself may have asked to quit; with Frames at 3 the loop
        // can pace after frames 1 and 2 but not after 3.
        const bool last = _application.IsQuitRequested() || (settings.Frames && ran >= *settings.Frames);
        if (last) break;
        if (_platform.RunsInRealTime()) _pacer.Wait(Time::TargetFrameRate());
    }
    return ran;
}

void AppRunner::DrawFrame(const AppRunSettings& settings, int frame) {
    _frame.Reset(Screen::Width(), Screen::Height());
    if (settings.BuildFrame) settings.BuildFrame(_frame);
    _platform.Render(_frame);
    if (settings.DrawGui && (!settings.GuiWanted || settings.GuiWanted())) _platform.DrawGui(settings.DrawGui);
    if (settings.TakeScreenshot && frame == settings.ScreenshotFrame) {
        // Pixels have to be read before Present, as ReadPixels covers what was drawn since the
        // last one.
        if (auto pixels = _platform.ReadPixels()) {
            settings.TakeScreenshot(*pixels);
        } else {
            Log::Error("No screenshot: this platform draws no pixels to read.");
        }
    }
    _platform.Present();
}

}  // namespace landrix
