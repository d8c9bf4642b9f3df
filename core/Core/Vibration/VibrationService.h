#pragma once

#include <cstdint>

#include "core/Core/App/Services/Service.h"
#include "core/Core/Vibration/IVibrationStateProfile.h"
#include "engine/sdk/IVibrationPlugin.h"

namespace landrix {

// Plays short haptic effects through the platform's plugin unless the player switched vibration
// off. Without a profile every effect plays. The plugin must outlive the service.
class VibrationService : public Service {
public:
    LANDRIX_BASE(Service);

    enum class VibrationType : std::int32_t {
        Default = 0,
        Pop = 1,
        Peek = 2,
        Nope = 3,
    };

    void Construct(IVibrationPlugin& plugin, IVibrationStateProfile* profile);

    void Vibrate(VibrationType vibrationType);

protected:
    bool EnableLogging() const override { return true; }
    Task<> InitializeAsync() override;

private:
    IVibrationPlugin* _plugin = nullptr;
    IVibrationStateProfile* _profile = nullptr;
};

}  // namespace landrix
