#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

namespace landrix {

// The FPS and memory overlay of development builds (the desktop stand-in): once switched on it
// measures the frame rate; each of its four modules has a display state. One instance at a time.
class FpsMemoryOverlay : public Component {
public:
    enum class Module { Fps = 0, Ram = 1, Audio = 2, Advanced = 3 };
    // How a module shows itself.
    enum class DisplayState : std::int32_t { Full = 0, Text = 1, Basic = 2, Background = 3, Off = 4 };
    static constexpr std::array<const char*, 5> DisplayStateNames = {"FULL", "TEXT", "BASIC", "BACKGROUND", "OFF"};

    // The live overlay, or null.
    static FpsMemoryOverlay* Instance();

    void SwitchOn() { _on = true; }
    bool IsOn() const { return _on; }
    // Frames per second over the last half second of unscaled time; 0 until measured.
    float CurrentFps() const { return _fps; }

    DisplayState State(Module module) const { return _states[static_cast<std::size_t>(module)]; }
    void SetState(Module module, DisplayState state) { _states[static_cast<std::size_t>(module)] = state; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _on = false;
    float _fps = 0.0f;
    float _sampleTime = 0.0f;
    int _sampleFrames = 0;
    std::array<DisplayState, 4> _states{DisplayState::Background, DisplayState::Background, DisplayState::Background,
                                        DisplayState::Background};
};

}  // namespace landrix
