#pragma once

#include <vector>

#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "Scripts/CoreIntegration/Tweens/PunchScaleAnimation.h"
#include "engine/anim/Ease.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Prefab;

// The landing effect of one relief type (a pooled particle effect template).
struct LandingVfxConfigData {
    landrix::ReliefType ReliefType = ReliefType::None;
    const Prefab* VFXPrefab = nullptr;
};

// How a released figure flies to its place and lands.
struct FigureLandingConfig {
    Ease FlyEase = Ease::OutQuad;
    float Duration = 0.25f;
    // The bounce on arrival; played on the figure's scale.
    PunchScaleAnimation LandingBounceAnimation = DefaultBounce();
    // Where in the bounce (0..1 of its duration) tray boxes become the land's relief.
    float ChangeBoxMeshEffectNormalizedTime = 0.3f;
    std::vector<LandingVfxConfigData> LandingVfxs;
    Vec3 LandingVfxOffset{0.0f, 0.16f, 0.0f};
    float DelayToShowLandingVfx = 0.1f;

    // The first entry of the relief type; null when it has none.
    const Prefab* TryGetLandingVfxPrefabByReliefType(landrix::ReliefType reliefType) const {
        for (const auto& data : LandingVfxs) {
            if (data.ReliefType == reliefType) return data.VFXPrefab;
        }
        return nullptr;
    }

    static PunchScaleAnimation DefaultBounce() {
        PunchScaleAnimation bounce;
        bounce._duration = 0.3f;
        bounce._scalePunch = Vec3(0.15f, -0.2f, 0.15f);
        bounce._vibrato = 6;
        bounce._elasticity = 0.6f;
        return bounce;
    }
};

}  // namespace landrix
