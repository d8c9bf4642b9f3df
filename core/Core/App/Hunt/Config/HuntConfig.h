#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigSection.h"
#include "core/Core/App/Hunt/Config/HuntCurrencyIncomeModel.h"
#include "core/Core/App/Hunt/Config/HuntItemDropModel.h"

namespace landrix {

// The idle hunt's settings: its time limits, the quick hunt paid with energy, the income of two
// currencies and the item drop tables. The game carries them; no rule of it reads them yet.
class HuntConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    std::string Name() const override { return "HuntConfig"; }

    std::int32_t MaxHuntTimeInSeconds = 86400;
    std::int32_t RewardsPeriod = 1200;
    // Hunt seconds one quick hunt stands for.
    std::int32_t QuickHuntSecondsAnalog = 18000;
    std::int32_t QuickHuntEnergyCost = 5;
    std::int32_t QuickHuntEnergyCyclesPerDay = 3;
    HuntCurrencyIncomeModel FirstHuntCurrency;
    HuntCurrencyIncomeModel SecondHuntCurrency;
    std::vector<HuntItemDropModel> ItemDrop;
};

}  // namespace landrix
