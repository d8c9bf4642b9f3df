#pragma once

#include "core/Core/Vibration/VibrationState.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// Where the player's vibration switch lives (the common profile).
class IVibrationStateProfile {
public:
    virtual ~IVibrationStateProfile() = default;
    virtual ReactiveProperty<VibrationState>& VibrationSetting() = 0;
};

}  // namespace landrix
