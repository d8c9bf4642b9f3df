/*
 * Adds the server and configuration services to the requirements of the base class, whose own list
 * is kept by calling it first.
 */
#include "core/Core/Monetization/Advertisement/AdsInterWithTimerService.h"

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/Server/ServerService.h"

namespace landrix {

void AdsInterWithTimerService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ServerService>());
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
}

}  // namespace landrix
