#pragma once

#include <cstdint>
#include <string_view>

#include "Scripts/CoreGame/Configs/EnumNameTable.h"

namespace landrix {

// The game's wallet currencies; a currency's wallet key is its member name.
enum class ConsumableCurrencyType : std::int32_t {
    None = 0,
    Money = 1,
    Crystals = 2,
};

inline constexpr EnumNameTable<ConsumableCurrencyType, 3> ConsumableCurrencyTypeNames{{{
    {ConsumableCurrencyType::None, "None"},
    {ConsumableCurrencyType::Money, "Money"},
    {ConsumableCurrencyType::Crystals, "Crystals"},
}}};

constexpr std::string_view ToString(ConsumableCurrencyType currency) {
    return ConsumableCurrencyTypeNames.Name(currency);
}

}  // namespace landrix
