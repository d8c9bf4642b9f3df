#pragma once

#include <filesystem>

#include "engine/sdk/ISupportChatSdk.h"
#include "engine/sdk/SdkCallLog.h"

namespace landrix {

// The desktop's support chat: appends each call to <dir>/support_chat.jsonl. A push token is
// never written, only that one was registered.
class DesktopSupportChatSdk final : public ISupportChatSdk {
public:
    static constexpr std::string_view Origin = "support_chat";

    explicit DesktopSupportChatSdk(const std::filesystem::path& directory)
        : _log(directory, "support_chat") {}

    void Install(const std::string& appId, const std::string& domain,
                 const SupportChatOptions& options) override;
    void SetEventsListener(SupportChatEventsListener listener) override { _listener = std::move(listener); }
    void Login(const std::map<std::string, std::string>& userData) override;
    void ShowConversation() override;
    void RegisterPushToken(const std::string& token) override;
    std::string_view PushOrigin() const override { return Origin; }

private:
    SdkCallLog _log;
    SupportChatEventsListener _listener;
};

}  // namespace landrix
