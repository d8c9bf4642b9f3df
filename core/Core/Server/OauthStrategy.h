#pragma once

#include "core/Core/Server/BaseStrategy.h"

namespace landrix {

// Exchanges the authorization token for an access token, a refresh token and its expiry.
class OauthStrategy final : public BaseStrategy {
public:
    explicit OauthStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "oauth/token/"; }
    void TokenRefreshed() override {}

    // Answers whether the backend accepted; a refusal changes nothing, a malformed reply throws.
    Task<bool> GetOauthToken();

    // MD5 of the text as ASCII (other characters become "?"), as 32 upper-case hex digits.
    static std::string CalculateMD5(const std::string& input);

private:
    HttpClient _client;
};

}  // namespace landrix
