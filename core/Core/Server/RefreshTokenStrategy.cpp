/*
 * Renews the access token and lets concurrent callers share one run. RefreshToken guards the run
 * through _pending, and RunRefresh does the requests, the fallback and the pauses. The outcome,
 * good or bad, reaches the waiting callers through the completion source.
 */
#include "core/Core/Server/RefreshTokenStrategy.h"

#include "core/Core/Server/AuthorizationModels.h"
#include "core/Utilities/Extensions/ExponentialBackoff.h"
#include "engine/async/Waits.h"

namespace landrix {

RefreshTokenStrategy::RefreshTokenStrategy(const StrategyContext& context)
    : BaseStrategy(context), _client(*context.Transport, GetAddress(ServerAddressType::Auth) + EndPoint()) {
    _client.SetDefaultHeader("Accept", CONTENT_TYPE_JSON);
}

// With the margin of 30 seconds, a token that has 30 seconds left counts as expired and one with
// 31 does not.
bool RefreshTokenStrategy::IsTokenExpired() const {
    return (Profile().AccessTokenExpireTime - Context().Time->UtcNow()).TotalSeconds() <= ExpiryMarginSeconds;
}

Task<> RefreshTokenStrategy::RefreshToken(std::function<Task<>()> onTokenExpired) {
    // A caller that joins a running refresh has its own onTokenExpired ignored; the one from the
    // first caller is used.
    if (_pending) {
        Task<> shared = _pending->GetTask();
        co_await shared;
        co_return;
    }
    CompletionSource<> pending;
    _pending = pending;
    std::exception_ptr error;
    try {
        co_await RunRefresh(std::move(onTokenExpired));
    } catch (...) {
        error = std::current_exception();
    }
    // Cleared before the waiters are completed, so one that resumes and asks again starts a new
    // refresh instead of joining the finished one. The error is held back until then for the same
    // reason.
    _pending.reset();
    if (error) {
        pending.TrySetException(error);
        std::rethrow_exception(error);
    }
    pending.TrySetResult();
}

Task<> RefreshTokenStrategy::RunRefresh(std::function<Task<>()> onTokenExpired) {
    ExponentialBackoff backoff(BackoffBaseMilliseconds, BackoffMaxMilliseconds);
    for (int attempt = 1;; ++attempt) {
        // Stays 0 after a transport error, so the fallback below is not taken for it.
        long status = 0;
        try {
            // Read anew on each attempt, because the fallback may have put another refresh token
            // into the profile.
            const std::string body = Profile().RefreshToken.value_or("");
            const std::vector<std::string> path{"refresh-token"};
            const HttpResponse response = co_await _client.Send("POST", path, body, TEXT_BODY);
            status = response.Status;
            if (response.IsSuccess()) {
                AuthorizationModels::StoreTokens(response.Body, Profile());
                co_return;
            }
        } catch (const HttpTransportError&) {
            // Retried like a refusal; after the last attempt the refresh fails.
        }
        if (status == 401 || status == 403) co_await onTokenExpired();
        if (attempt == MaxAttempts)
            throw TokenRefreshFailed("Token refresh failed after " + std::to_string(MaxAttempts) + " attempts");
        // The back-off counts in milliseconds and Delay in seconds: 1500 becomes 1.5.
        const float delaySeconds = static_cast<float>(static_cast<double>(backoff.NextDelay()) / 1000.0);
        co_await Delay(delaySeconds, DelayType::Realtime);
    }
}

}  // namespace landrix
