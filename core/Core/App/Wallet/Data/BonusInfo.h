#pragma once

#include <cstdint>
#include <string>

namespace landrix {

// One record as analytics reports it: the item, the size of the change and the balance after it.
struct BonusInfo {
    std::string BonusName;
    std::int32_t Quantity = 0;
    std::int32_t FinalBalance = 0;
};

}  // namespace landrix
