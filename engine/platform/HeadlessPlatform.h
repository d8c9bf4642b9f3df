#pragma once

#include <memory>

#include "engine/gui/RecordingGui.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/IPlatform.h"

namespace landrix {

// No window: a manual clock that moves one target frame per frame, scripted input, the debug GUI
// recorded instead of drawn, and the last frame's draw list kept for inspection.
class HeadlessPlatform final : public IPlatform {
public:
    explicit HeadlessPlatform(double frameDelta = 1.0 / 60.0);

    std::shared_ptr<IClock> Clock() override { return _clock; }
    bool RunsInRealTime() const override { return false; }
    IInputSource& InputSource() override { return _input; }

    void PumpEvents() override {}
    void Render(const DrawList& frame) override { _lastFrame = frame; }
    void DrawGui(const std::function<void(IGui&)>& draw) override;
    std::shared_ptr<Texture> ReadPixels() override { return nullptr; }
    void Present() override { ++_presented; }
    void Shutdown() override {}

    ManualClock& Time() { return *_clock; }
    ScriptedInput& Script() { return _input; }
    RecordingGui& Gui() { return _gui; }
    const DrawList& LastFrame() const { return _lastFrame; }
    int PresentedFrames() const { return _presented; }

private:
    std::shared_ptr<ManualClock> _clock;
    ScriptedInput _input;
    RecordingGui _gui;
    DrawList _lastFrame;
    int _presented = 0;
};

}  // namespace landrix
