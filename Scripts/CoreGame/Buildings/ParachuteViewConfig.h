#pragma once

#include <vector>

#include "core/Utilities/Random/IRandom.h"
#include "engine/anim/Ease.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/Buildings/ParachuteViewData.h"

namespace landrix {

// How a building that consumed land leaves: it rises under a parachute, then flies off the screen
// in one of the configured screen directions.
struct ParachuteViewConfig {
    std::vector<ParachuteViewData> ParachuteViews;

    Vec3 BuildingGoUpOffset;
    float BuildingGoUpDuration = 0.0f;
    Ease BuildingGoUpEase = Ease::OutQuad;
    // Screen directions (x right, y up); one is picked at random per flight. Must not be empty.
    std::vector<Vec2> BuildingFlyAwayDirections;
    float BuildingFlyAwayDuration = 0.0f;
    Ease BuildingFlyAwayEase = Ease::InQuad;
    // How far beyond the screen edge the flight ends, world units.
    float BufferDistanceToScreenEdge = 2.0f;

    // The first entry for that building; null when there is none.
    const ParachuteViewData* TryGetParachuteViewData(ReliefType reliefType) const {
        for (const auto& data : ParachuteViews) {
            if (data.ReliefType == reliefType) return &data;
        }
        return nullptr;
    }

    // (d.x, d.y, 0) of a direction picked uniformly.
    Vec3 GetRandomDirection(IRandom& random) const {
        const auto& d = BuildingFlyAwayDirections.at(
            static_cast<std::size_t>(random.Next(0, static_cast<int>(BuildingFlyAwayDirections.size()))));
        return Vec3(d.x, d.y, 0.0f);
    }
};

}  // namespace landrix
