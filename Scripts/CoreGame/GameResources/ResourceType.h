#pragma once

#include <cstdint>
#include <string_view>

#include "Scripts/CoreGame/Configs/EnumNameTable.h"

namespace landrix {

// A resource the buildings make out of land; the names are the texts analytics sends.
enum class ResourceType : std::int32_t {
    None = 0,
    Wood = 1,
    Food = 2,
    Stone = 3,
    Water = 4,
};

inline constexpr EnumNameTable<ResourceType, 5> ResourceTypeNames{{{
    {ResourceType::None, "None"},
    {ResourceType::Wood, "Wood"},
    {ResourceType::Food, "Food"},
    {ResourceType::Stone, "Stone"},
    {ResourceType::Water, "Water"},
}}};

constexpr std::string_view ToString(ResourceType resource) {
    return ResourceTypeNames.Name(resource);
}

}  // namespace landrix
