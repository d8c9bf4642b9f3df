#pragma once

#include "engine/sdk/IVibrationPlugin.h"

namespace landrix {

// The desktop has nothing to shake: each effect is written to the engine log ("Vibration: pop").
class DesktopVibrationPlugin final : public IVibrationPlugin {
public:
    void Init() override;
    void Vibrate() override;
    void VibratePop() override;
    void VibratePeek() override;
    void VibrateNope() override;
};

}  // namespace landrix
