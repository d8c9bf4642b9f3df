#pragma once

#include <cstdint>
#include <string>

namespace landrix {

// One offer a daily slot may draw: the item, the spot that sells it, how many, and its weight in
// the draw.
struct DailyOfferModel {
    std::string ItemId;
    std::string SpotName;
    std::int32_t Amount = 0;
    std::int32_t Weight = 0;
};

}  // namespace landrix
