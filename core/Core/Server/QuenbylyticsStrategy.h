#pragma once

#include <string>

#include "core/Core/Server/BaseStrategy.h"

namespace landrix {

// Posts analytics records to the own event backend, one request per text, unchanged.
class QuenbylyticsStrategy final : public BaseStrategy {
public:
    explicit QuenbylyticsStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "event"; }
    void TokenRefreshed() override;

    // POST; a 401 is repeated after the shared refresh, any other refusal loses the event.
    // Faults on a transport error.
    Task<> LogEvent(std::string eventData);

private:
    HttpClient _client;
};

}  // namespace landrix
