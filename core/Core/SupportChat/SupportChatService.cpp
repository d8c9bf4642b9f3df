/*
 * Starts the chat SDK and connects it to push messages. InitializeAsync installs the SDK, sets the
 * listener, logs the player in and then subscribes to messaging if there is any; Contact later
 * opens the conversation on the same SDK.
 */
#include "core/Core/SupportChat/SupportChatService.h"

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/ConsentFlow/UserConsent.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/Info/BuildInfo.h"
#include "engine/sdk/ICloudSdk.h"
#include "engine/sdk/ISupportChatSdk.h"

namespace landrix {

void SupportChatService::Construct(CommonConfig& commonConfig, UserInfo& userInfo, ISupportChatSdk& sdk,
                                   ICloudSdk* messaging) {
    _commonConfig = &commonConfig;
    _userInfo = &userInfo;
    _sdk = &sdk;
    _messaging = messaging;
}

void SupportChatService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<UserConsent>());
    requirements.push_back(RequireServiceAttribute::Of<UserInfo>());
}

Task<> SupportChatService::InitializeAsync() {
    // A type given to SetBuildType wins over the build's own; logging is on for Development alone.
    const bool development = _buildType.value_or(BuildInfo::Type()) == BuildType::Development;
    const SupportChatOptions options = {{"enableLogging", development},
                                        {"notificationChannelId", std::string(NotificationChannelId)}};
    _sdk->Install(_commonConfig->SupportChatAppId, _commonConfig->SupportChatDomain, options);
    // Both callbacks deliberately do nothing.
    _sdk->SetEventsListener(
        {[](const std::string&, const std::map<std::string, std::string>&) {}, [](const std::string&) {}});
    _sdk->Login({{"userId", _userInfo->Id()}});
    if (_messaging) {
        // The handlers capture this, so the subscriptions are handed to the service through
        // AddDisposer.
        AddDisposer(_messaging->TokenReceived().Subscribe(
            [this](const std::string& token) { _sdk->RegisterPushToken(token); }));
        AddDisposer(
            _messaging->MessageReceived().Subscribe([this](const std::map<std::string, std::string>& data) {
                // A push without an origin, or with a different one, is ignored here.
                auto origin = data.find("origin");
                if (origin != data.end() && origin->second == _sdk->PushOrigin()) _sdk->ShowConversation();
            }));
        // Switched on after both subscriptions, so a token or message that follows finds its
        // handler.
        _messaging->SetMessagingAutoInitEnabled(true);
    }
    return Tasks::CompletedTask();
}

Task<> SupportChatService::Contact() {
    _sdk->ShowConversation();
    co_return;
}

}  // namespace landrix
