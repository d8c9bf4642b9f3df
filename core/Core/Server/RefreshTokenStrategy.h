#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/Core/Server/BaseStrategy.h"
#include "engine/async/CompletionSource.h"

namespace landrix {

// The refresh failed for good: every caller of that refresh receives it.
class TokenRefreshFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Renews the access token with the refresh token. One refresh runs at a time and every caller
// meanwhile waits for it. A rejected refresh token (401, 403) falls back to a new exchange; other
// failures are retried after the utility library's back-off, at most MaxAttempts times in all.
class RefreshTokenStrategy final : public BaseStrategy {
public:
    static constexpr int MaxAttempts = 5;
    static constexpr std::uint64_t BackoffBaseMilliseconds = 1000;
    static constexpr std::uint64_t BackoffMaxMilliseconds = 30000;
    // The access token counts as expired this long before its expiry.
    static constexpr double ExpiryMarginSeconds = 30.0;

    explicit RefreshTokenStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "auth/"; }
    void TokenRefreshed() override {}

    // Faults with TokenRefreshFailed (or the reply's error) for the caller that ran it and for every
    // caller that waited for it.
    Task<> RefreshToken(std::function<Task<>()> onTokenExpired);
    bool IsTokenExpired() const;
    bool IsRefreshing() const { return _pending.has_value(); }

private:
    Task<> RunRefresh(std::function<Task<>()> onTokenExpired);

    HttpClient _client;
    std::optional<CompletionSource<>> _pending;
};

}  // namespace landrix
