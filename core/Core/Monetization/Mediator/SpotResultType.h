#pragma once

#include <cstdint>

namespace landrix {

// The outcome of a spot call.
enum class SpotResultType : std::int32_t {
    Empty = 0,
    SuccessfullyShowed = 1,
    AllAdsWatchedSuccessfully = 2,
    Error = 3,
    NotReady = 4,
    CanNotBeCalled = 5,
    InsufficientCurrency = 6,
    SuccessfullyBought = 7,
};

}  // namespace landrix
