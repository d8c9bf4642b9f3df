#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Core/App/Hunt/Config/ItemModel.h"

namespace landrix {

// A hunt drop table: one draw from its items every reward period.
struct HuntItemDropModel {
    std::string Name = "Item drop";
    // Seconds.
    std::int32_t RewardPeriod = 3600;
    std::vector<ItemModel> Items;
};

}  // namespace landrix
