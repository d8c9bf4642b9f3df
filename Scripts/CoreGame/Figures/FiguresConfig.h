#pragma once

#include <vector>

#include "Scripts/CoreGame/Figures/FigureData.h"
#include "Scripts/CoreIntegration/Configs/LookAtCameraConfig.h"

namespace landrix {

// The figure templates of the game, one entry per figure type.
struct FiguresConfig {
    std::vector<FigureData> Figures;
    // How high a tray figure's resource icon floats over its lowest block, in figure scale units.
    float IconHintHeightOffset = 1.2f;
    // The rotation that makes the tray icons face the camera.
    landrix::LookAtCameraConfig LookAtCameraConfig{Quaternion::Euler(58.0f, 0.0f, 0.0f)};

    // The first entry of that type; null when there is none.
    const FigureData* GetFigureData(FigureType figureType) const {
        for (const auto& data : Figures) {
            if (data.FigureType == figureType) return &data;
        }
        return nullptr;
    }
};

}  // namespace landrix
