#pragma once

#include <string>

namespace landrix {

// The hunt's income of one currency.
struct HuntCurrencyIncomeModel {
    std::string Currency = "None";
    float BaseIncomePerMinute = 0.0f;
    float IncreasePercentPerLevelPassed = 1.0f;
};

}  // namespace landrix
