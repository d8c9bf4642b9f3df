#pragma once

#include <optional>
#include <string>

#include "core/Core/Server/BaseStrategy.h"
#include "core/Core/Server/SupportCommandModels.h"

namespace landrix {

// The support-command requests of the backend's game-state service: the waiting commands with
// the server's time, and the acknowledgement of the executed ones.
class SupportCommandsStrategy final : public BaseStrategy {
public:
    explicit SupportCommandsStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "message/"; }
    void TokenRefreshed() override;

    // None when no reply object could be had: a refusal, an empty body or a malformed one.
    // Faults on a transport error.
    Task<std::optional<AdminCommandsWrapper>> GetServerMessages();
    Task<> SendSuccessfullyCompletedCommands(CommandsExecutionResults executionResults);

private:
    HttpClient _client;
};

}  // namespace landrix
