/*
 * Looks a spot up by exact name with a linear scan; the returned pointer points into Spots itself.
 */
#include "core/Core/Monetization/Mediator/Config/SpotsConfig.h"

#include <algorithm>

namespace landrix {

const SpotModel* SpotsConfig::Find(const std::string& spotName) const {
    auto found = std::find_if(Spots.begin(), Spots.end(), [&](const SpotModel& spot) { return spot.SpotName == spotName; });
    return found == Spots.end() ? nullptr : &*found;
}

}  // namespace landrix
