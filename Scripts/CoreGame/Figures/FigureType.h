#pragma once

#include <string_view>

#include "Scripts/CoreGame/Configs/EnumNameTable.h"

namespace landrix {

// The shape of a figure: the seven four-block shapes (L, J, Z, S, straight, T, square) and the single
// block the starting board is built from. The block layout of each is content (FiguresConfig).
enum class FigureType : int {
    None = 0,
    ShapeL = 1,
    ShapeJ = 2,
    ShapeZ = 3,
    ShapeS = 4,
    ShapeI = 5,
    ShapeT = 6,
    ShapeO = 7,
    SingleBlock = 8,
};

inline constexpr EnumNameTable<FigureType, 9> FigureTypeNames{{{
    {FigureType::None, "None"},
    {FigureType::ShapeL, "ShapeL"},
    {FigureType::ShapeJ, "ShapeJ"},
    {FigureType::ShapeZ, "ShapeZ"},
    {FigureType::ShapeS, "ShapeS"},
    {FigureType::ShapeI, "ShapeI"},
    {FigureType::ShapeT, "ShapeT"},
    {FigureType::ShapeO, "ShapeO"},
    {FigureType::SingleBlock, "SingleBlock"},
}}};

constexpr std::string_view ToString(FigureType figureType) {
    return FigureTypeNames.Name(figureType);
}

}  // namespace landrix
