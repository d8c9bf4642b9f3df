#include "core/Core/App/Profile/UserInfo.h"

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"

namespace landrix {

void UserInfo::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    // The backend client is not built yet; the start waits for it once it is bound.
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
}

Task<> UserInfo::InitializeAsync() {
    _id = _commonProfile ? _commonProfile->ServerUserId.value_or("") : std::string(UnknownId);
    return Tasks::CompletedTask();
}

}  // namespace landrix
