#pragma once

namespace landrix {

// The platform's haptics: an initialization and four short effects.
class IVibrationPlugin {
public:
    virtual ~IVibrationPlugin() = default;
    virtual void Init() = 0;
    virtual void Vibrate() = 0;
    virtual void VibratePop() = 0;
    virtual void VibratePeek() = 0;
    virtual void VibrateNope() = 0;
};

}  // namespace landrix
