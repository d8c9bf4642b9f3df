#pragma once

#include <cstdint>
#include <string>

namespace landrix {

// A shop bundle: the product it sells and the spot that must be called enough times first.
struct BundleConfigModel {
    std::string ProductName = "None";
    std::string BlockerSpotName;
    std::int32_t SpotCallTargetCount = 0;
};

}  // namespace landrix
