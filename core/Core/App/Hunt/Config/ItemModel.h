#pragma once

#include <cstdint>
#include <string>

namespace landrix {

// One entry of a hunt drop table: an item, its chance weight and how many drop at once.
struct ItemModel {
    std::string ItemName;
    std::int32_t Weight = 0;
    std::int32_t Amount = 1;
};

}  // namespace landrix
