#pragma once

// The base of the backend client's request steps: the address of each step in the current
// environment, the header and body conventions, and the repeat after a 401 through the shared
// token refresh, bounded so that a backend that keeps refusing cannot hold a caller for ever.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Info/BuildType.h"
#include "core/Core/Server/ClientDeviceInfo.h"
#include "core/Core/Server/Http/HttpClient.h"
#include "core/Core/Server/ITokenRefresher.h"
#include "core/Core/System/InternetTime.h"

namespace landrix {

class ICrashReporter;

// What every step is made with.
struct StrategyContext {
    ITokenRefresher* Server = nullptr;
    IHttpTransport* Transport = nullptr;
    const CommonConfig* Config = nullptr;
    CommonProfile* Profile = nullptr;
    const InternetTime* Time = nullptr;
    const ClientDeviceInfo* Device = nullptr;
    ICrashReporter* CrashReporter = nullptr;
    bool IsEditor = false;
    BuildEnvironment Environment = BuildEnvironment::None;
};

class BaseStrategy {
public:
    enum class ServerAddressType : std::int32_t { None = 0, Auth = 1, State = 2, Profile = 3, Analytics = 4, Config = 5 };

    static constexpr const char* CONTENT_TYPE_JSON = "application/json";
    static constexpr const char* BEARER = "Bearer";
    static constexpr const char* JSON_BODY = "application/json; charset=utf-8";
    static constexpr const char* TEXT_BODY = "text/plain; charset=utf-8";
    // Repeats of one request after 401 answers, shared by every step.
    static constexpr int MaxUnauthorizedRepeats = 3;

    explicit BaseStrategy(const StrategyContext& context);
    virtual ~BaseStrategy() = default;
    BaseStrategy(const BaseStrategy&) = delete;
    BaseStrategy& operator=(const BaseStrategy&) = delete;

    virtual std::string EndPoint() const = 0;
    // After every token refresh: steps that carry "Authorization" put the new token in.
    virtual void TokenRefreshed() = 0;

    std::string GetAddress(ServerAddressType type) const;
    // The address of the kind followed by EndPoint() and, when `withProject`, the project tag and "/".
    std::string StepBase(ServerAddressType type, bool withProject) const;
    // 401: awaits the shared refresh and answers true (repeat the request); anything else false.
    // A failed refresh faults this call. A 401 to a request sent with `sentToken` when the token
    // has been renewed since (another caller's refresh ended meanwhile) is repeated at once.
    Task<bool> TryProcessingResponseCode(long statusCode, std::optional<std::string> sentToken = std::nullopt);

    const CommonConfig& Config() const { return *_context.Config; }
    CommonProfile& Profile() const { return *_context.Profile; }

protected:
    // "Bearer <access token>", or the scheme alone without a token.
    std::string BearerValue() const;
    // Sends, and after a 401 refreshes and sends again, at most MaxUnauthorizedRepeats times;
    // answers the last response.
    Task<HttpResponse> SendRepeatingAfterUnauthorized(std::function<Task<HttpResponse>()> send);
    // The path of a request addressed to the server user id: none while there is no id.
    std::vector<std::string> UserPath() const;

    const StrategyContext& Context() const { return _context; }

private:
    StrategyContext _context;
};

}  // namespace landrix
