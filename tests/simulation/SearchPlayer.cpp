/*
 * Picks a move for a tray of figures by exhaustive search on copies of a board model, leaving the
 * live grid untouched. Choose takes a snapshot through Model, lands a figure on a copy wherever it
 * fits, and adds the best follow-up gain of the other tray figures. Land is the separate step that
 * moves a real figure on a real grid. CellsOf and Land both measure from the figure's first block,
 * so a chosen cell can be handed to Land as it is.
 */
#include "simulation/SearchPlayer.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace landrix::simulation {

SearchPlayer::SearchPlayer(const StackelGridArea& grid, const ILandedBuildingsInfoProvider& landedBuildings,
                           const ICollectedResourceProvider& collected, const LevelGoalData& goal,
                           const BuildingsConfig& buildings)
    : _grid(grid), _landedBuildings(landedBuildings), _collected(collected), _goal(goal), _buildings(buildings) {}

std::vector<Vec2Int> SearchPlayer::CellsOf(const Figure& figure, Vec2Int cell) {
    std::vector<Vec2Int> cells;
    // The figure must have at least one block; the other blocks are measured from this one.
    const Vec3 first = figure.Blocks()[0]->Position();
    const float scale = figure.LocalScale().x;
    for (const auto* block : figure.Blocks()) {
        const Vec3 d = block->Position() - first;
        // Dividing by the scale turns world distance into whole cells, and rounding absorbs float
        // error that a plain cast would cut down. At scale 0.5, a block at d.x = 0.5 and d.z =
        // -1.0 lies one column on and two rows up in index, because z falls as the row number
        // grows.
        cells.emplace_back(cell.x + static_cast<int>(std::lround(d.x / scale)),
                           cell.y - static_cast<int>(std::lround(d.z / scale)));
    }
    return cells;
}

bool SearchPlayer::Land(StackelGridArea& grid, Figure& figure, Vec2Int cell) {
    // The scale is reset before the block position is read: the shift below depends on the
    // distance between pivot and first block at full size.
    figure.SetLocalScale(Vec3(1, 1, 1));
    const Vec3 target = grid.GridIndexToWorldPosition(cell, 0.0f);
    const Vec3 first = figure.Blocks()[0]->Position();
    Vec3 position = figure.Position() + (target - first);
    position.y = 0;
    figure.SetPosition(position);
    return grid.AddFigureToLandedBlocks(figure);
}

BoardModel SearchPlayer::Model() const {
    const Vec2Int count = _grid.CellsCount();
    BoardModel model(count, _buildings);
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            if (const auto* block = _grid.GetBlockByIndex(Vec2Int(x, y))) model.Set({x, y}, block->ReliefType());
        }
    }
    for (const auto& building : _landedBuildings.LandedBuildings()) {
        model.Wait({building.Info.XCoord, building.Info.YCoord}, building.Info.Block->ReliefType(),
                   building.AffectedCoords);
    }
    for (const auto& goal : _goal.ResourceToCollect) {
        model.Need(goal.Type, (Decimal(goal.Count) - _collected.GetResourceProgress(goal.Type)).ToDouble());
    }
    return model;
}

std::optional<TrayMove> SearchPlayer::Choose(const std::vector<Figure*>& tray) const {
    const Vec2Int count = _grid.CellsCount();
    std::vector<std::vector<Vec2Int>> offsets;
    // Taken from cell (0, 0), the cells serve as offsets that Fits and Land can apply to any
    // target cell.
    for (auto* figure : tray) offsets.push_back(CellsOf(*figure, {0, 0}));
    const BoardModel root = Model();
    std::optional<TrayMove> best;
    std::optional<BoardModel::Gain> bestValue;
    bool bestKeepsPlaying = false;
    for (std::size_t f = 0; f < tray.size(); ++f) {
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                if (!root.Fits(offsets[f], {x, y})) continue;
                BoardModel after = root;
                BoardModel::Gain value = after.Land(offsets[f], {x, y}, tray[f]->ReliefType());
                bool stuck = false;
                // The other figures are tried one at a time on the same board, not on each other's
                // result, so their gains are an estimate when the tray holds three or more.
                for (std::size_t g = 0; g < tray.size(); ++g) {
                    if (g == f) continue;
                    std::optional<BoardModel::Gain> second;
                    for (int y2 = 0; y2 < count.y; ++y2) {
                        for (int x2 = 0; x2 < count.x; ++x2) {
                            if (!after.Fits(offsets[g], {x2, y2})) continue;
                            BoardModel next = after;
                            const auto gain = next.Land(offsets[g], {x2, y2}, tray[g]->ReliefType());
                            if (!second || *second < gain) second = gain;
                        }
                    }
                    if (second) {
                        value = value + *second;
                    } else {
                        stuck = true;
                    }
                }
                // GoalMet is asked of the board after the first landing alone; a goal reached
                // there makes lost follow-ups harmless.
                const bool keepsPlaying = !stuck || after.GoalMet();
                // False sorts before true, so a move that keeps playing beats a stuck one whatever
                // their gains. On a full tie the earlier candidate stays: lower tray index, then
                // lower y, then lower x.
                if (!bestValue || bestKeepsPlaying < keepsPlaying ||
                    (bestKeepsPlaying == keepsPlaying && *bestValue < value)) {
                    bestValue = value;
                    bestKeepsPlaying = keepsPlaying;
                    best = TrayMove{tray[f], {x, y}};
                }
            }
        }
    }
    return best;
}

}  // namespace landrix::simulation
