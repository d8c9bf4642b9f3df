#pragma once

#include "Scripts/CoreGame/Figures/FigureTemplate.h"

namespace landrix {

// One entry of the figures configuration: a figure type and its template.
struct FigureData {
    landrix::FigureType FigureType = FigureType::None;
    FigureTemplate Prefab;
};

}  // namespace landrix
