#pragma once

#include "core/Core/Server/BaseStrategy.h"

namespace landrix {

// Registers the installation: the backend answers the server user id and the authorization token.
class RegisterStrategy final : public BaseStrategy {
public:
    explicit RegisterStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "registry/"; }
    void TokenRefreshed() override {}

    // True when the backend accepted the registration (the ids are stored); a malformed reply throws.
    Task<bool> RequestUsedIdAndToken();
};

}  // namespace landrix
