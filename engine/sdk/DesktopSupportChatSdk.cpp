/*
 * Turns support-chat calls into JSON objects for the call log, in the order they are made; no
 * conversation opens.
 */
#include "engine/sdk/DesktopSupportChatSdk.h"

#include <variant>

namespace landrix {

void DesktopSupportChatSdk::Install(const std::string& appId, const std::string& domain,
                                    const SupportChatOptions& options) {
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    // Visiting the variant keeps a bool as JSON true or false instead of text; a repeated key
    // keeps its last value.
    for (const auto& [key, value] : options)
        std::visit([&written, &key](const auto& v) { written[key] = v; }, value);
    _log.Append({{"call", "install"}, {"appId", appId}, {"domain", domain}, {"options", written}});
}

void DesktopSupportChatSdk::Login(const std::map<std::string, std::string>& userData) {
    _log.Append({{"call", "login"}, {"userData", userData}});
}

void DesktopSupportChatSdk::ShowConversation() {
    _log.Append({{"call", "showConversation"}});
}

void DesktopSupportChatSdk::RegisterPushToken(const std::string& token) {
    // An empty token is still logged, with tokenGiven false.
    _log.Append({{"call", "registerPushToken"}, {"tokenGiven", !token.empty()}});
}

}  // namespace landrix
