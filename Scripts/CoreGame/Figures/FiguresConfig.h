#pragma once

#include <vector>

#include "Scripts/CoreGame/Figures/FigureData.h"

namespace landrix {

// The figure templates of the game, one entry per figure type.
struct FiguresConfig {
    std::vector<FigureData> Figures;

    // The first entry of that type; null when there is none.
    const FigureData* GetFigureData(FigureType figureType) const {
        for (const auto& data : Figures) {
            if (data.FigureType == figureType) return &data;
        }
        return nullptr;
    }
};

}  // namespace landrix
