/*
 * Takes the user id at start-up, once ServerService and ProfileService have ended loading, whether
 * they succeeded or not; the id is whatever the common profile holds at that moment.
 */
#include "core/Core/App/Profile/UserInfo.h"

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/Server/ServerService.h"

namespace landrix {

void UserInfo::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ServerService>());
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
}

Task<> UserInfo::InitializeAsync() {
    _id = _commonProfile ? _commonProfile->ServerUserId.value_or("") : std::string(UnknownId);
    return Tasks::CompletedTask();
}

}  // namespace landrix
