#pragma once

#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"

namespace landrix {

class CommonProfile;
class ICloudSdk;
class UserInfo;

// Checks that the hosted SDK suite can run on the device; Ready when it can. Its analytics
// collection is switched on only for a player who applied consent, and its analytics user id is
// set once the player's id is known (UserInfo starts after the backend, later than this check).
class CloudSdkInitializer final : public Service {
public:
    LANDRIX_BASE(Service);

    // The common profile gives the consent answer; without one nothing is collected.
    void Construct(UserInfo& userInfo, ICloudSdk& sdk, CommonProfile* commonProfile);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "CloudSdk"; }

    ICloudSdk& Sdk() const { return *_sdk; }
    bool ConsentApplied() const;

protected:
    Task<> InitializeAsync() override;

private:
    static Task<> SetUserIdWhenKnown(UserInfo& userInfo, ICloudSdk& sdk);

    UserInfo* _userInfo = nullptr;
    ICloudSdk* _sdk = nullptr;
    CommonProfile* _commonProfile = nullptr;
};

}  // namespace landrix
