#pragma once

// The client side of the backend. Its start-up waits for the network, makes sure the installation
// is registered and holds an access token, and uploads the device profile when it is new or the
// build changed. Later it serves the shared token refresh after a 401.
//
// A refused registration, a refresh that failed past its bounded retries, or any error raised by a
// step ends the service Failed, and start-up goes on without the backend: services that need it
// check its state.

#include <memory>
#include <optional>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Server/BaseStrategy.h"
#include "core/Core/Server/ClientDeviceInfo.h"
#include "core/Core/Server/ITokenRefresher.h"

namespace landrix {

class ICrashReporter;
class InternetTime;
class NetworkService;
class PermanentAndVolatileStrategy;
class RefreshTokenStrategy;

class ServerService final : public Service, public ITokenRefresher {
public:
    LANDRIX_BASE(Service, ITokenRefresher);

    // The device description defaults to the running application's.
    void Construct(NetworkService& networkService, CommonConfig& commonConfig, CommonProfile& commonProfile,
                   IHttpTransport& transport, InternetTime& internetTime, ICrashReporter* crashReporter);
    void SetDeviceInfo(ClientDeviceInfo device) { _device = std::move(device); }
    // Stands in for the engine's editor flag and the build's environment (tests).
    void SetEnvironment(bool isEditor, BuildEnvironment environment) { _environmentOverride = {isEditor, environment}; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // The shared refresh, with a new token exchange for a rejected refresh token; then every step
    // that exists renews its header. Faults when the refresh failed for good.
    Task<> RefreshToken() override;

    RefreshTokenStrategy* RefreshStep() const { return _refreshStep.get(); }
    PermanentAndVolatileStrategy* DeviceProfileStep() const { return _deviceProfileStep.get(); }

protected:
    Task<> InitializeAsync() override;

private:
    Task<> MakeOauthRequest();
    StrategyContext Context();

    NetworkService* _networkService = nullptr;
    CommonConfig* _commonConfig = nullptr;
    CommonProfile* _commonProfile = nullptr;
    IHttpTransport* _transport = nullptr;
    InternetTime* _internetTime = nullptr;
    ICrashReporter* _crashReporter = nullptr;
    std::optional<ClientDeviceInfo> _device;
    std::optional<std::pair<bool, BuildEnvironment>> _environmentOverride;
    bool _isEditor = false;
    BuildEnvironment _environment = BuildEnvironment::None;
    std::unique_ptr<RefreshTokenStrategy> _refreshStep;
    std::unique_ptr<PermanentAndVolatileStrategy> _deviceProfileStep;
};

}  // namespace landrix
