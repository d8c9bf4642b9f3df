#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace landrix {

// Where an ad was asked for: the asking place, what the ad is for, and the spot cycle's count of
// ads needed and already watched.
struct AdPlacementInfo {
    AdPlacementInfo(std::string origin, std::string item, std::int32_t demand, std::int32_t progress)
        : Origin(std::move(origin)), Item(std::move(item)), Demand(demand), Progress(progress) {}

    std::string Origin;
    std::string Item;
    std::int32_t Demand;
    std::int32_t Progress;
};

}  // namespace landrix
