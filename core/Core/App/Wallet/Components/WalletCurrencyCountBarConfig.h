#pragma once

#include "engine/anim/AnimationCurve.h"

namespace landrix {

// Shared animation settings of currency counters in the Config mode.
struct WalletCurrencyCountBarConfig {
    bool PlayOnStart = false;
    // Seconds.
    float Duration = 1.0f;
    AnimationCurve Curve;
};

}  // namespace landrix
