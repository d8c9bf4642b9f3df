#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace landrix {

using SupportChatOptions = std::vector<std::pair<std::string, std::variant<bool, std::string>>>;

// What the support-chat SDK reports back: its events, and a failed authentication.
struct SupportChatEventsListener {
    std::function<void(const std::string& eventName, const std::map<std::string, std::string>& data)> OnEvent;
    std::function<void(const std::string& reason)> OnAuthenticationFailure;
};

// The support-chat SDK: the conversation with support staff and its push notifications.
class ISupportChatSdk {
public:
    virtual ~ISupportChatSdk() = default;

    virtual void Install(const std::string& appId, const std::string& domain,
                         const SupportChatOptions& options) = 0;
    virtual void SetEventsListener(SupportChatEventsListener listener) = 0;
    virtual void Login(const std::map<std::string, std::string>& userData) = 0;
    virtual void ShowConversation() = 0;
    virtual void RegisterPushToken(const std::string& token) = 0;
    // The value of a push message's "origin" entry when the message is the chat's own.
    virtual std::string_view PushOrigin() const = 0;
};

}  // namespace landrix
