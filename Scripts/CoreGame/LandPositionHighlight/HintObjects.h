#pragma once

#include <array>

#include "Scripts/CoreGame/LandPositionHighlight/AutoTilingUtils.h"
#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/math/Color.h"

namespace landrix {

class MeshRenderer;

// One tile of a building's effect-area outline: a faint cell with a bar on every side whose
// neighbour is outside the outlined area (the tile's neighbour sum tells which).
class EffectAreaTileView final : public BaseMonoPoolable {
public:
    static constexpr Color FillColor{1.0f, 0.97f, 0.8f, 0.35f};
    static constexpr Color EdgeColor{1.0f, 0.93f, 0.55f, 1.0f};

    // The template's content: the fill and the four bars, above, right, below, left.
    MeshRenderer* _fill = nullptr;
    std::array<MeshRenderer*, 4> _edges{};

    void SetTile(int neighbourSum);
    int NeighbourSum() const { return _neighbourSum; }

private:
    int _neighbourSum = 0;
};

// The glow round a landed cell a dragged building could take land from.
class BuildingAvailableCellHighlight final : public BaseMonoPoolable {
public:
    // The template's content: four bars round the cell.
    std::array<MeshRenderer*, 4> _lineBorder{};

    void SetHighlightColor(Color color);
    Color HighlightColor() const { return _color; }

private:
    Color _color = Color::white;
};

}  // namespace landrix
