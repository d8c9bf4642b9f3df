/*
 * Posts event texts to the analytics address as they are, with the shared repeat after a 401. The
 * endpoint travels as the request path here instead of being part of the client's base address.
 */
#include "core/Core/Server/QuenbylyticsStrategy.h"

namespace landrix {

QuenbylyticsStrategy::QuenbylyticsStrategy(const StrategyContext& context)
    : BaseStrategy(context), _client(*context.Transport, GetAddress(ServerAddressType::Analytics)) {
    TokenRefreshed();
}

void QuenbylyticsStrategy::TokenRefreshed() { _client.SetDefaultHeader("Authorization", BearerValue()); }

Task<> QuenbylyticsStrategy::LogEvent(std::string eventData) {
    std::function<Task<HttpResponse>()> send = [this, eventData = std::move(eventData)] {
        return _client.Send("POST", {EndPoint()}, eventData, JSON_BODY);
    };
    co_await SendRepeatingAfterUnauthorized(std::move(send));
}

}  // namespace landrix
