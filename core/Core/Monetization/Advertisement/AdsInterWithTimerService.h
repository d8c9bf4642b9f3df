#pragma once

#include <vector>

#include "core/Core/App/Services/Service.h"

namespace landrix {

// Holds the place of timed interstitials: ready once the backend and the configuration are.
class AdsInterWithTimerService final : public Service {
public:
    LANDRIX_BASE(Service);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
};

}  // namespace landrix
