/*
 * Turns the switch from the static logo to the animated splash into a service step, finished when
 * SystemView's ReleaseStaticLogo finishes.
 */
#include "core/Core/UI/SystemView/StaticLogoHider.h"

#include "core/Core/UI/SystemView/SystemView.h"

namespace landrix {

void StaticLogoHider::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<SystemView>());
}

Task<> StaticLogoHider::InitializeAsync() { return _systemView->ReleaseStaticLogo(); }

}  // namespace landrix
