#pragma once

#include <cstdint>
#include <string_view>

#include "Scripts/CoreGame/Configs/EnumNameTable.h"

namespace landrix {

// What a board cell holds: land below 100, one cell of a building from 100 up.
enum class ReliefType : std::uint8_t {
    None = 0,
    Plain = 1,
    Forest = 2,
    Mountains = 3,
    River = 4,
    BuildingSawmill = 100,
    BuildingWindmill = 101,
    BuildingQuarry = 102,
    BuildingWaterPump = 103,
};

constexpr bool IsBuilding(ReliefType relief) {
    return static_cast<std::uint8_t>(relief) >= 100;
}

// A kind of land a figure can carry (None is no land).
constexpr bool IsLand(ReliefType relief) {
    return relief != ReliefType::None && !IsBuilding(relief);
}

inline constexpr EnumNameTable<ReliefType, 9> ReliefTypeNames{{{
    {ReliefType::None, "None"},
    {ReliefType::Plain, "Plain"},
    {ReliefType::Forest, "Forest"},
    {ReliefType::Mountains, "Mountains"},
    {ReliefType::River, "River"},
    {ReliefType::BuildingSawmill, "BuildingSawmill"},
    {ReliefType::BuildingWindmill, "BuildingWindmill"},
    {ReliefType::BuildingQuarry, "BuildingQuarry"},
    {ReliefType::BuildingWaterPump, "BuildingWaterPump"},
}}};

constexpr std::string_view ToString(ReliefType relief) {
    return ReliefTypeNames.Name(relief);
}

}  // namespace landrix
