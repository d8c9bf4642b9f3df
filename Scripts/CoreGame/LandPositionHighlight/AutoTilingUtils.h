#pragma once

#include <array>
#include <unordered_set>

#include "engine/math/Vec2Int.h"
#include <string>

#include "Scripts/CoreGame/Configs/EnumNameTable.h"
#include "engine/math/Quaternion.h"

namespace landrix::AutoTilingUtils {

// The sums of an outline tile's neighbours inside the outlined area: above 1, right 2, below 4,
// left 8 (row 0 is the board's far edge, so "above" is the row before).
enum class PredefinedTileTypes : int {
    None = 0,
    BottomLeftCorner = 3,
    TopLeftCorner = 6,
    LeftWall = 7,
    BottomRightCorner = 9,
    Floor = 11,
    TopRightCorner = 12,
    RightWall = 13,
    Ceiling = 14,
};

inline constexpr EnumNameTable<PredefinedTileTypes, 9> PredefinedTileTypesNames{{{
    {PredefinedTileTypes::None, "None"},
    {PredefinedTileTypes::BottomLeftCorner, "BottomLeftCorner"},
    {PredefinedTileTypes::TopLeftCorner, "TopLeftCorner"},
    {PredefinedTileTypes::LeftWall, "LeftWall"},
    {PredefinedTileTypes::BottomRightCorner, "BottomRightCorner"},
    {PredefinedTileTypes::Floor, "Floor"},
    {PredefinedTileTypes::TopRightCorner, "TopRightCorner"},
    {PredefinedTileTypes::RightWall, "RightWall"},
    {PredefinedTileTypes::Ceiling, "Ceiling"},
}}};

// The look of one outline tile of a building's effect area: its sprite (a catalog key) and the
// sprite's rotation.
struct TileData {
    PredefinedTileTypes TileType = PredefinedTileTypes::None;
    std::string Sprite;
    Quaternion SpriteRotation;
};

// The neighbours above, right, below and left in (column, row) terms, and what each adds to a sum.
inline constexpr std::array<Vec2Int, 4> NeighbourOffsets{Vec2Int(0, -1), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(-1, 0)};
inline constexpr std::array<int, 4> NeighbourValues{1, 2, 4, 8};

// 0 for a tile outside the set; else the sum of the values of its neighbours in the set.
inline int GetTileType(Vec2Int tileIndex, const std::unordered_set<Vec2Int>& availableTiles) {
    if (!availableTiles.contains(tileIndex)) return 0;
    int sum = 0;
    for (std::size_t i = 0; i < NeighbourOffsets.size(); ++i) {
        const Vec2Int neighbour(tileIndex.x + NeighbourOffsets[i].x, tileIndex.y + NeighbourOffsets[i].y);
        if (availableTiles.contains(neighbour)) sum += NeighbourValues[i];
    }
    return sum;
}

}  // namespace landrix::AutoTilingUtils
