#pragma once

// The client side of the backend. Its start-up waits for the network, makes sure the installation
// is registered and holds an access token, uploads the device profile when it is new or the build
// changed, makes the game-state step, applies remote configuration and support commands, and makes
// the analytics step. Later it serves the shared token refresh after a 401, the game-state upload
// and the analytics upload.
//
// A refused registration, a refresh that failed past its bounded retries, or any error raised by a
// step ends the service Failed, and start-up goes on without the backend: services that need it
// check its state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Server/BaseStrategy.h"
#include "core/Core/Server/ClientDeviceInfo.h"
#include "core/Core/Server/IAnalyticsEventUploader.h"
#include "core/Core/Server/ITokenRefresher.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/async/CancellationToken.h"

namespace landrix {

class CommandsHandler;
class ConfigSection;
class ConfigService;
class ICrashReporter;
class InternetTime;
class NetworkService;
class PermanentAndVolatileStrategy;
class ProfileStrategy;
class QuenbylyticsStrategy;
class RefreshTokenStrategy;
class RemoteConfigStrategy;
class SupportCommandsStrategy;

class ServerService final : public Service, public ITokenRefresher, public IAnalyticsEventUploader {
public:
    LANDRIX_BASE(Service, ITokenRefresher, IAnalyticsEventUploader);

    ServerService();
    ~ServerService() override;

    // `configs`: every bound configuration section, for remote configuration. The device
    // description defaults to the running application's.
    void Construct(NetworkService& networkService, CommonConfig& commonConfig, CommonProfile& commonProfile,
                   CommandsHandler& commandsHandler, ConfigService& configService, std::vector<ConfigSection*> configs,
                   IHttpTransport& transport, InternetTime& internetTime, ICrashReporter* crashReporter);
    void SetDeviceInfo(ClientDeviceInfo device) { _device = std::move(device); }
    // Stands in for the engine's editor flag and the build's environment (tests).
    void SetEnvironment(bool isEditor, BuildEnvironment environment) { _environmentOverride = {isEditor, environment}; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // The shared refresh, with a new token exchange for a rejected refresh token; then every step
    // that exists renews its header. Faults when the refresh failed for good.
    Task<> RefreshToken() override;

    // Uploads the game-state text, after the uploads started before it (so they arrive in order),
    // renewing an expiring token first. Nothing is sent while the game-state step does not exist.
    Task<> SendProfileToServer(std::string data);
    // Starts the upload of an analytics text; dropped while the analytics step does not exist.
    void LogEvent(const std::string& eventData) override;
    // Game-state texts the game-state step downloaded.
    Observable<std::string> ProfileUpdatedFromServer() const { return _profileUpdatedFromServer.AsObservable(); }

    RefreshTokenStrategy* RefreshStep() const { return _refreshStep.get(); }
    PermanentAndVolatileStrategy* DeviceProfileStep() const { return _deviceProfileStep.get(); }
    ProfileStrategy* GameStateStep() const { return _profileStep.get(); }

protected:
    Task<> InitializeAsync() override;

private:
    Task<> MakeOauthRequest();
    Task<> MakeCommandsLogic();
    Task<> UploadAfter(Task<> previous, std::string data, CancellationToken lifetime);
    StrategyContext Context();

    NetworkService* _networkService = nullptr;
    CommonConfig* _commonConfig = nullptr;
    CommonProfile* _commonProfile = nullptr;
    CommandsHandler* _commandsHandler = nullptr;
    ConfigService* _configService = nullptr;
    std::vector<ConfigSection*> _configs;
    IHttpTransport* _transport = nullptr;
    InternetTime* _internetTime = nullptr;
    ICrashReporter* _crashReporter = nullptr;
    std::optional<ClientDeviceInfo> _device;
    std::optional<std::pair<bool, BuildEnvironment>> _environmentOverride;
    bool _isEditor = false;
    BuildEnvironment _environment = BuildEnvironment::None;
    std::unique_ptr<RefreshTokenStrategy> _refreshStep;
    std::unique_ptr<PermanentAndVolatileStrategy> _deviceProfileStep;
    std::unique_ptr<ProfileStrategy> _profileStep;
    std::unique_ptr<RemoteConfigStrategy> _remoteConfigStep;
    std::unique_ptr<SupportCommandsStrategy> _commandsStep;
    std::unique_ptr<QuenbylyticsStrategy> _analyticsStep;
    Subject<std::string> _profileUpdatedFromServer;
    Subscription _profileStepUpdates;
    // The last game-state upload started; the next one waits for it.
    Task<> _lastUpload;
    // Ends the wait for the network with the service.
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
