#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Buildings/AvailableCellHighlightColorData.h"
#include "Scripts/CoreGame/Buildings/BuildingData.h"
#include "Scripts/CoreGame/LandPositionHighlight/AutoTilingUtils.h"
#include "Scripts/CoreIntegration/Configs/LookAtCameraConfig.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace landrix {

// The buildings of the game, and how the board hints at what a dragged building would do. Prefabs
// are catalog keys of pooled templates.
struct BuildingsConfig {
    std::vector<BuildingData> Buildings;

    // The outline of a building's effect area: one sprite object per outline tile, raised by the
    // offset, its look chosen by the tile's neighbours.
    std::string HighlightObjectPrefab;
    Vec3 HighlightObjectOffset;
    std::vector<AutoTilingUtils::TileData> EffectAreaHighlightTilesData;

    // The resource icon shown over land a building would take.
    std::string ResourceHintViewPrefab;
    // Added to a consumed block's position to give the position reported with its credit (and where
    // its resource hint shows).
    Vec3 ResourceHintViewOffset;

    // The glow of cells a dragged building could take land from, raised by the offset and coloured
    // per land kind.
    std::string AvailableCellHighlightPrefab;
    Vec3 AvailableCellOffset;
    std::vector<AvailableCellHighlightColorData> AvailableCellHighlightColorsData;

    landrix::LookAtCameraConfig LookAtCameraConfig;

    Quaternion LookAtCameraRotation() const { return LookAtCameraConfig.LookAtCameraRotation; }

    // The colour of the first entry for the land kind; the first entry's when none matches, and
    // clear when there are none.
    Color GetAvailableCellHighlightColor(ReliefType reliefType) const {
        for (const auto& data : AvailableCellHighlightColorsData) {
            if (data.ReliefType == reliefType) return data.HighlightColor;
        }
        return AvailableCellHighlightColorsData.empty() ? Color() : AvailableCellHighlightColorsData.front().HighlightColor;
    }

    // The first tile data whose tile type is that neighbour sum; the first entry when none matches
    // (an inner cell's 15, a one-cell strip's 5 or 10), and null when there are none.
    const AutoTilingUtils::TileData* GetEffectAreaHighlightTileData(int tileType) const {
        for (const auto& data : EffectAreaHighlightTilesData) {
            if (static_cast<int>(data.TileType) == tileType) return &data;
        }
        return EffectAreaHighlightTilesData.empty() ? nullptr : &EffectAreaHighlightTilesData.front();
    }

    // The first building of that type; null when there is none.
    const BuildingData* GetBuildingData(ReliefType buildingType) const {
        for (const auto& data : Buildings) {
            if (data.BuildingType == buildingType) return &data;
        }
        return nullptr;
    }
};

}  // namespace landrix
