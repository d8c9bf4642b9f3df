#pragma once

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

}  // namespace landrix::AutoTilingUtils
