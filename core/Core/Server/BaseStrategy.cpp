/*
 * Builds the addresses and the token value that request steps use, and drives the repeats after a
 * 401. An address goes from the local kind to the config's kind, then gains the derived class's
 * endpoint and, on request, the project name. The repeat loop copies the profile's access token
 * before each send, so that the 401 check can tell a token renewed in the meantime from one that
 * still needs the shared refresh.
 */
#include "core/Core/Server/BaseStrategy.h"

namespace landrix {

BaseStrategy::BaseStrategy(const StrategyContext& context) : _context(context) {}

std::string BaseStrategy::GetAddress(ServerAddressType type) const {
    ServerAddressKind kind;
    switch (type) {
        case ServerAddressType::Auth: kind = ServerAddressKind::Auth; break;
        case ServerAddressType::State: kind = ServerAddressKind::GameState; break;
        case ServerAddressType::Profile: kind = ServerAddressKind::Profile; break;
        case ServerAddressType::Analytics: kind = ServerAddressKind::Analytics; break;
        case ServerAddressType::Config: kind = ServerAddressKind::Config; break;
        default: return {};
    }
    return _context.Config->GetAddress(kind, _context.Environment, _context.IsEditor);
}

std::string BaseStrategy::StepBase(ServerAddressType type, bool withProject) const {
    std::string base = GetAddress(type) + EndPoint();
    if (withProject) base += _context.Config->ServerProjectName + "/";
    return base;
}

Task<bool> BaseStrategy::TryProcessingResponseCode(long statusCode, std::optional<std::string> sentToken) {
    if (statusCode != 401) co_return false;
    const std::optional<std::string>& current = _context.Profile->AccessToken;
    // Sent with token A while the profile now holds B: repeat without a refresh. Without a
    // `sentToken` the comparison is skipped and the refresh is awaited.
    if (sentToken && current != sentToken) co_return true;
    co_await _context.Server->RefreshToken();
    co_return true;
}

std::string BaseStrategy::BearerValue() const {
    const auto& token = _context.Profile->AccessToken;
    return token && !token->empty() ? std::string(BEARER) + " " + *token : std::string(BEARER);
}

Task<HttpResponse> BaseStrategy::SendRepeatingAfterUnauthorized(std::function<Task<HttpResponse>()> send) {
    for (int repeats = 0;; ++repeats) {
        std::optional<std::string> sentToken = _context.Profile->AccessToken;
        HttpResponse response = co_await send();
        // `repeats` starts at 0, so with a limit of 3 the fourth response is returned whatever its
        // status, without another refresh.
        if (response.IsSuccess() || repeats == MaxUnauthorizedRepeats) co_return response;
        const bool repeat = co_await TryProcessingResponseCode(response.Status, std::move(sentToken));
        if (!repeat) co_return response;
    }
}

std::vector<std::string> BaseStrategy::UserPath() const {
    const auto& userId = _context.Profile->ServerUserId;
    if (!userId || userId->empty()) return {};
    return {*userId};
}

}  // namespace landrix
