/*
 * Applies the outline and colour state of pooled hint views to their bars.
 */
#include "Scripts/CoreGame/LandPositionHighlight/HintObjects.h"

#include "engine/render/MeshRenderer.h"

namespace landrix {

void EffectAreaTileView::SetTile(int neighbourSum) {
    _neighbourSum = neighbourSum;
    for (std::size_t i = 0; i < _edges.size(); ++i) {
        // A set bit hides that side's bar; a sum of 0 shows all four.
        if (_edges[i]) _edges[i]->SetEnabled((neighbourSum & AutoTilingUtils::NeighbourValues[i]) == 0);
    }
}

void BuildingAvailableCellHighlight::SetHighlightColor(Color color) {
    _color = color;
    for (auto* line : _lineBorder) {
        if (line) line->SetColor(color);
    }
}

}  // namespace landrix
