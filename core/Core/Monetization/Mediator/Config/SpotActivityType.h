#pragma once

#include <cstdint>

namespace landrix {

// What calling a spot does.
enum class SpotActivityType : std::int32_t {
    None = 0,
    Inter = 1,
    Reward = 2,
    Banner = 3,
    OfferForInGameCurrency = 4,
    PayWithInGameCurrency = 5,
};

}  // namespace landrix
