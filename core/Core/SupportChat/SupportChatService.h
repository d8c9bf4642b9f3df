#pragma once

// The support chat: installed with the configured ids once the consent flow is over, the player
// logged in by id, its push notifications wired through the hosted suite's messaging (a new token
// is registered with the chat, a push of the chat's own origin opens the conversation).

#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"
#include "core/Core/Info/BuildType.h"
#include "core/Core/App/ContactUs/IContactUs.h"

namespace landrix {

class CommonConfig;
class ICloudSdk;
class ISupportChatSdk;
class UserInfo;

class SupportChatService final : public Service, public IContactUs {
public:
    LANDRIX_BASE(Service, IContactUs);

    static constexpr const char* NotificationChannelId = "supportchat_custom_pushes_channel";

    // The hosted suite gives the push messages; without it the chat has no pushes.
    void Construct(CommonConfig& commonConfig, UserInfo& userInfo, ISupportChatSdk& sdk,
                   ICloudSdk* messaging);
    // Stands in for the build's type (tests).
    void SetBuildType(BuildType type) { _buildType = type; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "SupportChat"; }

    Task<> Contact() override;

protected:
    Task<> InitializeAsync() override;

private:
    CommonConfig* _commonConfig = nullptr;
    UserInfo* _userInfo = nullptr;
    ISupportChatSdk* _sdk = nullptr;
    ICloudSdk* _messaging = nullptr;
    std::optional<BuildType> _buildType;
};

}  // namespace landrix
