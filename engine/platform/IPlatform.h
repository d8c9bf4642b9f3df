#pragma once

#include <functional>
#include <memory>

#include "engine/async/Clock.h"
#include "engine/gui/IGui.h"
#include "engine/input/IInputSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace landrix {

// What the app runner needs of the machine it runs on: a window (or none), its events, drawing
// and the clock. One frame is PumpEvents, the frame loop's frame, Render, DrawGui, Present.
// The platform must outlive the frame loop and the Input it feeds.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    // The clock the frame loop runs on.
    virtual std::shared_ptr<IClock> Clock() = 0;
    // True when frames follow real time, so the runner sleeps to the target frame rate; false
    // when the clock only moves frame by frame and frames run back to back.
    virtual bool RunsInRealTime() const = 0;
    // Where the frame's touches and keys come from; add it to Input once.
    virtual IInputSource& InputSource() = 0;

    // Reads what happened since the last call, once before each frame runs: pointer and key
    // events for InputSource(), focus, pause and quit for the Application, the window's size for
    // Screen.
    virtual void PumpEvents() = 0;
    // Draws the frame's list over a cleared window.
    virtual void Render(const DrawList& frame) = 0;
    // Runs one pass of the debug GUI and draws it over the frame.
    virtual void DrawGui(const std::function<void(IGui&)>& draw) = 0;
    // The pixels drawn since the last Present, rows from the top; null when nothing is drawn to
    // pixels (headless).
    virtual std::shared_ptr<Texture> ReadPixels() = 0;
    virtual void Present() = 0;
    // Releases the window and the devices; nothing may be drawn after it. Safe to call twice.
    virtual void Shutdown() = 0;
};

}  // namespace landrix
