#pragma once

#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"

namespace landrix {

// An amount of one currency.
struct Reward {
    ConsumableCurrencyType CurrencyType = ConsumableCurrencyType::None;
    int Count = 0;
};

}  // namespace landrix
