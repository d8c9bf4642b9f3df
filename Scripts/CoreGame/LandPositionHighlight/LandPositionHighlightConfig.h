#pragma once

#include <vector>

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "engine/math/Color.h"

namespace landrix {

class BoardHintTemplates;
class Prefab;

// The preview template of one figure type; the None entry serves types without their own.
struct HighlightData {
    landrix::FigureType FigureType = FigureType::None;
    const Prefab* HighlightPrefab = nullptr;
};

// The placement preview: its templates and the two colours of its shared look.
struct LandPositionHighlightConfig {
    Color CanLandColor{0.45f, 0.95f, 0.5f, 0.85f};
    Color CannotLandColor{0.95f, 0.3f, 0.25f, 0.85f};
    std::vector<HighlightData> HighlightsData;

    // One entry per template of the board's hint templates.
    static LandPositionHighlightConfig FromTemplates(const BoardHintTemplates& templates);
};

}  // namespace landrix
