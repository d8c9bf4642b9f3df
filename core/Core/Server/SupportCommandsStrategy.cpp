/*
 * Sends the GET and the POST for support messages over one client and the same user path. Each
 * request is wrapped in a function, so SendRepeatingAfterUnauthorized can send it again.
 */
#include "core/Core/Server/SupportCommandsStrategy.h"

namespace landrix {

SupportCommandsStrategy::SupportCommandsStrategy(const StrategyContext& context)
    : BaseStrategy(context), _client(*context.Transport, StepBase(ServerAddressType::State, true)) {
    // Gives the client its Authorization header before the first request; a later refresh calls
    // the same method.
    TokenRefreshed();
}

void SupportCommandsStrategy::TokenRefreshed() { _client.SetDefaultHeader("Authorization", BearerValue()); }

Task<std::optional<AdminCommandsWrapper>> SupportCommandsStrategy::GetServerMessages() {
    std::function<Task<HttpResponse>()> send = [this] { return _client.Send("GET", UserPath()); };
    const HttpResponse response = co_await SendRepeatingAfterUnauthorized(std::move(send));
    if (!response.IsSuccess()) co_return std::nullopt;
    co_return AdminCommandsWrapper::Parse(response.Body);
}

Task<> SupportCommandsStrategy::SendSuccessfullyCompletedCommands(CommandsExecutionResults executionResults) {
    // The body is serialised once and kept in the lambda, so a repeat carries the same ids.
    std::function<Task<HttpResponse>()> send = [this, body = executionResults.ToJson()] {
        return _client.Send("POST", UserPath(), body, JSON_BODY);
    };
    co_await SendRepeatingAfterUnauthorized(std::move(send));
}

}  // namespace landrix
