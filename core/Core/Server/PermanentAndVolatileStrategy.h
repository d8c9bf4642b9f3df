#pragma once

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Core/Server/BaseStrategy.h"

namespace landrix {

enum class PayerType : std::int32_t { NONE = 0, NON_PAYER = 1, MINNOW = 2, DOLPHIN = 3, WHALE = 4, SUPER_WHALE = 5 };
enum class PayerStatus : std::int32_t { NONE = 0, NON_PAYER = 1, PAYED_ONCE = 2, PAYER = 3 };

// Uploads the device profile: once with POST (the volatile part with the permanent one under
// "info") until the backend accepts it, and with PUT (the volatile part) whenever the profile
// version changed since the last accepted upload. Neither upload raises; errors go to the crash
// reporter. The POST is given up for this run after MaxPermanentAttempts refusals; the next run
// tries again, since the profile still says it was not sent.
class PermanentAndVolatileStrategy final : public BaseStrategy {
public:
    static constexpr int MaxPermanentAttempts = 10;
    static constexpr float SecondsBetweenAttempts = 1.0f;

    explicit PermanentAndVolatileStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "profile/"; }
    void TokenRefreshed() override { SetHeader(); }

    void PreparePermanentProfile();
    void PrepareVolatileProfile();
    void SetHeader();
    Task<> SendPermanentProfile();
    Task<> SendVolatileProfile();

    nlohmann::ordered_json GetVolatileProfile() const;
    nlohmann::ordered_json GetPermanentProfile();
    // The system description before its first "(", a trailing blank kept.
    std::string GetDeviceOsVersion() const;
    std::pair<std::string, std::string> GetDeviceInfo();

private:
    void ReportRequestError(const std::exception& error);
    void Report(const std::string& message);

    HttpClient _client;
    std::optional<nlohmann::ordered_json> _pendingBody;
};

}  // namespace landrix
