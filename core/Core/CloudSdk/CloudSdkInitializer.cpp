/*
 * Checks the SDK's dependencies, then switches analytics on if consent is applied. Missing consent
 * is no failure: the service still completes, and CrashReportController asks ConsentApplied for
 * its own decision.
 */
#include "core/Core/CloudSdk/CloudSdkInitializer.h"

#include <stdexcept>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "engine/sdk/ICloudSdk.h"

namespace landrix {

void CloudSdkInitializer::Construct(UserInfo& userInfo, ICloudSdk& sdk, CommonProfile* commonProfile) {
    _userInfo = &userInfo;
    _sdk = &sdk;
    _commonProfile = commonProfile;
}

void CloudSdkInitializer::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Named("SystemView", false));
    requirements.push_back(RequireServiceAttribute::Named("Gdpr", false));
}

bool CloudSdkInitializer::ConsentApplied() const {
    // A missing profile counts as no consent, as does every state other than Applied.
    return _commonProfile && _commonProfile->Gdpr.Value() == GdprState::Applied;
}

Task<> CloudSdkInitializer::InitializeAsync() {
    const CloudDependencyStatus status = co_await _sdk->CheckAndFixDependencies();
    if (status != CloudDependencyStatus::Available)
        throw std::runtime_error("Failed to initialize CloudSdk. DependencyStatus is " +
                                 std::string(ToString(status)));
    if (!ConsentApplied()) {
        CORE_LOG("Consent is not applied: the suite's analytics collection stays off");
        co_return;
    }
    _sdk->SetAnalyticsCollectionEnabled(true);
    // Not awaited, so that this service completes without waiting for UserInfo to load.
    SetUserIdWhenKnown(*_userInfo, *_sdk).Forget();
}

// Static, with both objects passed in, so the forgotten task does not use the initializer; they
// must outlive it. The id is read only after the load.
Task<> CloudSdkInitializer::SetUserIdWhenKnown(UserInfo& userInfo, ICloudSdk& sdk) {
    co_await userInfo.LoadAwaiter();
    sdk.SetAnalyticsUserId(userInfo.Id());
}

}  // namespace landrix
