#pragma once

#include <map>
#include <vector>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/GameResources/ResourceType.h"
#include "engine/math/Vec2Int.h"

namespace landrix::simulation {

// A scripted player's picture of the board: what each cell holds and the buildings waiting with
// their reach, resolved as a landing resolves it (buildings take the land in reach and leave with
// it; land is taken by the first waiting building that reaches it). Lines never clear anything:
// the player plans for burning being off.
class BoardModel {
public:
    // What a landing brings: goal progress, cells freed (beyond the figure's own), and how tightly
    // the land that stays packs against walls and other blocks.
    struct Gain {
        double progress = 0;
        int freed = 0;
        int packing = 0;
        bool operator<(const Gain& other) const;
        Gain operator+(const Gain& other) const;
    };

    BoardModel(Vec2Int count, const BuildingsConfig& buildings);

    void Set(Vec2Int cell, ReliefType relief) { _cells[Index(cell)] = relief; }
    void Wait(Vec2Int cell, ReliefType building, const std::vector<Vec2Int>& reach);
    void Need(ResourceType resource, double missing) { _missing[resource] = missing; }
    bool GoalMet() const;

    bool Fits(const std::vector<Vec2Int>& offsets, Vec2Int at) const;
    // Lands the figure and resolves the turn; returns what it gained.
    Gain Land(const std::vector<Vec2Int>& offsets, Vec2Int at, ReliefType relief);

private:
    struct Waiting {
        Vec2Int cell;
        ReliefType relief;
        std::vector<Vec2Int> reach;
    };

    std::vector<Vec2Int> Reach(const BuildingData& data, Vec2Int cell) const;
    bool Inside(Vec2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _count.x && cell.y < _count.y;
    }
    std::size_t Index(Vec2Int cell) const { return static_cast<std::size_t>(cell.y * _count.x + cell.x); }

    Vec2Int _count;
    const BuildingsConfig* _buildings;
    std::vector<ReliefType> _cells;
    std::vector<Waiting> _waiting;
    std::map<ResourceType, double> _missing;
};

}  // namespace landrix::simulation
