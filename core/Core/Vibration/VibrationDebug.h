#pragma once

#include <string>

#include "core/Core/Vibration/VibrationService.h"

namespace landrix {

class IGui;

// The vibration page of the debug menu: one button per effect, each going through the service
// (so the player's switch holds here too).
class VibrationDebug {
public:
    void Construct(VibrationService& vibrationService) { _vibrationService = &vibrationService; }

    std::string Name() const { return "Vibration"; }
    bool Foldable() const { return true; }
    float SortingWeight() const { return 1.0f; }
    // Draws the page for one GUI pass.
    void Draw(IGui& gui);

private:
    VibrationService* _vibrationService = nullptr;
};

}  // namespace landrix
