#pragma once

#include <string>

#include "core/Core/Diagnostic/IDebugEntry.h"
#include "core/Core/Vibration/VibrationService.h"

namespace landrix {

class IGui;

// The vibration page of the debug menu: one button per effect, each going through the service
// (so the player's switch holds here too).
class VibrationDebug final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);

    void Construct(VibrationService& vibrationService) { _vibrationService = &vibrationService; }

    std::string Name() const override { return "Vibration"; }
    bool Foldable() const override { return true; }
    float SortingWeight() const override { return 1.0f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    // Draws the page for one GUI pass.
    void Draw(IGui& gui);

private:
    VibrationService* _vibrationService = nullptr;
};

}  // namespace landrix
