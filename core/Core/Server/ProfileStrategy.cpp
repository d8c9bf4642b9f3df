/*
 * Carries the game-state text to and from the backend without looking inside it. The upload uses
 * the shared repeat after a 401, while the download is sent once and hands its body to the
 * subscribers.
 */
#include "core/Core/Server/ProfileStrategy.h"

namespace landrix {

ProfileStrategy::ProfileStrategy(const StrategyContext& context)
    : BaseStrategy(context), _client(*context.Transport, StepBase(ServerAddressType::State, true)) {
    TokenRefreshed();
}

void ProfileStrategy::TokenRefreshed() { _client.SetDefaultHeader("Authorization", BearerValue()); }

Task<> ProfileStrategy::SendProfileToServer(std::string data) {
    // The closure owns the text, so it can be sent again after a refresh.
    std::function<Task<HttpResponse>()> send = [this, data = std::move(data)] {
        return _client.Send("PUT", UserPath(), data, JSON_BODY);
    };
    co_await SendRepeatingAfterUnauthorized(std::move(send));
}

Task<> ProfileStrategy::GetProfileFromServer() {
    const HttpResponse response = co_await _client.Send("GET", UserPath());
    if (response.IsSuccess()) _profileUpdatedFromServer.OnNext(response.Body);
}

}  // namespace landrix
