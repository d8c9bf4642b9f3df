#pragma once

#include <map>

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "engine/scene/Prefab.h"

namespace landrix {

struct FiguresConfig;

// The board's hint templates, built in code: a placement preview per figure shape (a flat tile
// under each block, tinted by its renderer) with a single-cell one under None, the effect-area
// outline tile, the resource hint icon (a UI image) and the available-cell glow. Pools know a
// template by its address, so this object stays where it is made for the level's life.
class BoardHintTemplates {
public:
    explicit BoardHintTemplates(const FiguresConfig& figures);
    BoardHintTemplates(const BoardHintTemplates&) = delete;
    BoardHintTemplates& operator=(const BoardHintTemplates&) = delete;

    const std::map<FigureType, Prefab>& Previews() const { return _previews; }
    const Prefab& EffectAreaTile() const { return _effectAreaTile; }
    const Prefab& ResourceHint() const { return _resourceHint; }
    const Prefab& AvailableCell() const { return _availableCell; }

    // UI units of the resource hint's side.
    static constexpr float ResourceHintSize = 30.0f;

private:
    std::map<FigureType, Prefab> _previews;
    Prefab _effectAreaTile;
    Prefab _resourceHint;
    Prefab _availableCell;
};

}  // namespace landrix
