#pragma once

#include <cstdint>

namespace landrix {

// The ads facade's answer to a show request.
enum class AdsResult : std::int32_t {
    None = 0,
    Success = 1,
    Aborted = 2,
    Canceled = 3,
    NoInternet = 4,
    Failed = 5,
    NotReady = 6,
};

}  // namespace landrix
