/*
 * Runs the backend start-up as one coroutine that makes the request steps in a fixed order, then
 * serves token refreshes, game-state uploads and analytics through them. Steps are built from
 * Context(), so the device description and the environment have to be settled before the first
 * one. A null step pointer means that start-up has not got that far, which is why the later entry
 * points test the pointers. Uploads are chained through _lastUpload, while _lifetime, cancelled in
 * the destructor, tells work that is still waiting to stop.
 */
#include "core/Core/Server/ServerService.h"

#include <stdexcept>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/ConsentFlow/Gdpr.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Network/NetworkService.h"
#include "core/Core/Server/CommandsHandler.h"
#include "core/Core/Network/NoInternetService.h"
#include "core/Core/Server/OauthStrategy.h"
#include "core/Core/Server/PermanentAndVolatileStrategy.h"
#include "core/Core/Server/ProfileStrategy.h"
#include "core/Core/Server/QuenbylyticsStrategy.h"
#include "core/Core/Server/RefreshTokenStrategy.h"
#include "core/Core/Server/RegisterStrategy.h"
#include "core/Core/Server/RemoteConfigStrategy.h"
#include "core/Core/Server/SupportCommandsStrategy.h"
#include "core/Utilities/Engine/DebugStopwatch.h"
#include "engine/async/Waits.h"

namespace landrix {

ServerService::ServerService() = default;

// Keeps addresses of the referenced objects, so they must outlive this service; no request is made
// yet.
void ServerService::Construct(NetworkService& networkService, CommonConfig& commonConfig, CommonProfile& commonProfile,
                              CommandsHandler& commandsHandler, ConfigService& configService,
                              std::vector<ConfigSection*> configs, IHttpTransport& transport,
                              InternetTime& internetTime, ICrashReporter* crashReporter) {
    _networkService = &networkService;
    _commonConfig = &commonConfig;
    _commonProfile = &commonProfile;
    _commandsHandler = &commandsHandler;
    _configService = &configService;
    _configs = std::move(configs);
    _transport = &transport;
    _internetTime = &internetTime;
    _crashReporter = crashReporter;
}

// An upload still waiting for its predecessor holds its own token, so it can notice this
// cancellation without reading a destroyed member.
ServerService::~ServerService() { _lifetime.Cancel(); }

void ServerService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
    requirements.push_back(RequireServiceAttribute::Of<NoInternetService>());
    requirements.push_back(RequireServiceAttribute::Of<Gdpr>());
}

StrategyContext ServerService::Context() {
    StrategyContext context;
    context.Server = this;
    context.Transport = _transport;
    context.Config = _commonConfig;
    context.Profile = _commonProfile;
    context.Time = _internetTime;
    // Dereferences the optional, so it must hold a value: InitializeAsync fills it before making
    // the first step. The context carries the address of this member.
    context.Device = &*_device;
    context.CrashReporter = _crashReporter;
    context.IsEditor = _isEditor;
    context.Environment = _environment;
    return context;
}

Task<> ServerService::MakeOauthRequest() {
    // Lives in the coroutine frame, so it lasts until the token request has ended.
    OauthStrategy exchange(Context());
    co_await exchange.GetOauthToken();
}

Task<> ServerService::RefreshToken() {
    // Thrown inside a coroutine, so the caller meets it when awaiting the task.
    if (!_refreshStep) throw TokenRefreshFailed("No token refresh before the server start-up made it");
    std::function<Task<>()> exchange = [this] { return MakeOauthRequest(); };
    co_await _refreshStep->RefreshToken(std::move(exchange));
    // Collected after the await, because start-up may have made more steps while the refresh ran.
    // If the refresh throws, no header is touched.
    BaseStrategy* const steps[] = {_profileStep.get(),       _commandsStep.get(), _analyticsStep.get(),
                                   _remoteConfigStep.get(), _refreshStep.get(),  _deviceProfileStep.get()};
    for (BaseStrategy* step : steps)
        if (step) step->TokenRefreshed();
}

// Replaces the end of the chain before returning: with A, B and C started in turn, B waits for A
// and C for B. The caller gets the same task that the next upload will wait on.
Task<> ServerService::SendProfileToServer(std::string data) {
    Task<> previous = _lastUpload;
    _lastUpload = UploadAfter(std::move(previous), std::move(data), _lifetime.Token());
    return _lastUpload;
}

// Takes everything by value, so it survives the suspensions. After the first await the token must
// be tested before any member is read, as the object may be gone by then.
Task<> ServerService::UploadAfter(Task<> previous, std::string data, CancellationToken lifetime) {
    try {
        co_await previous;
    } catch (...) {
        // The earlier upload's failure is its own caller's to report; this one goes on.
    }
    // The service may have gone while the earlier upload ran (the application quitting).
    if (lifetime.IsCancellationRequested() || !_refreshStep || !_profileStep) co_return;
    if (_refreshStep->IsTokenExpired()) co_await RefreshToken();
    // The refresh can suspend too, so the token is tested again before _profileStep is read.
    if (lifetime.IsCancellationRequested()) co_return;
    co_await _profileStep->SendProfileToServer(std::move(data));
}

void ServerService::LogEvent(const std::string& eventData) {
    if (_analyticsStep) _analyticsStep->LogEvent(eventData).Forget();
}

Task<> ServerService::MakeCommandsLogic() {
    std::optional<AdminCommandsWrapper> commands = co_await _commandsStep->GetServerMessages();
    if (!commands) co_return;
    // Done ahead of the empty check, so a reply without commands still updates the server offset,
    // and commands run with the new one.
    if (commands->Time) _internetTime->ParseTimeFromResponse(*commands->Time);
    if (commands->GlobalCommands.empty() && commands->PersonalCommands.empty()) co_return;
    CommandsExecutionResults results = co_await _commandsHandler->ApplyCommand(*commands);
    // Acknowledges just what the handler put in its results, and is not awaited, so start-up does
    // not wait for the answer.
    if (!results.IsEmpty()) _commandsStep->SendSuccessfullyCompletedCommands(std::move(results)).Forget();
}

// An exception from a step leaves the steps made so far in place and the later ones null.
Task<> ServerService::InitializeAsync() {
    auto reachable = [this] { return _networkService->IsNetworkReachable(); };
    co_await WaitUntil(reachable, _lifetime.Token());

    if (_environmentOverride) {
        std::tie(_isEditor, _environment) = *_environmentOverride;
    } else {
        // Without a main application the editor flag is false.
        const Application* application = Application::TryMain();
        _isEditor = application && application->IsEditor();
        _environment = BuildInfo::Environment();
    }
    if (!_device) _device = ClientDeviceInfo::FromApplication();
    CommonProfile& profile = *_commonProfile;
    const std::string version = profile.Version.value_or("");
    DebugStopwatch root("Server Startup", false);

    {
        DebugStopwatch scope("PermanentAndVolatileStrategy prepare", root, true);
        _deviceProfileStep = std::make_unique<PermanentAndVolatileStrategy>(Context());
        // The permanent profile takes precedence. Once it is sent, a VolatileSendVersion of "1.4"
        // against a Version of "1.5" prepares the volatile one, and equal versions prepare
        // nothing.
        if (!profile.IsPermanentSent) {
            _deviceProfileStep->PreparePermanentProfile();
        } else if (profile.VolatileSendVersion != version) {
            _deviceProfileStep->PrepareVolatileProfile();
        }
    }
    {
        DebugStopwatch scope("RegisterStrategy", root, true);
        // An id without a token, or a token without an id, counts as unregistered.
        if (!profile.ServerUserId || profile.ServerUserId->empty() || !profile.AuthToken || profile.AuthToken->empty()) {
            RegisterStrategy registration(Context());
            if (!co_await registration.RequestUsedIdAndToken())
                throw std::runtime_error("The backend refused the registration");
            // The tokens of an earlier identity must not be refreshed for the new one.
            profile.AccessToken.reset();
            profile.RefreshToken.reset();
            profile.AccessTokenExpireTime = DateTime();
        }
    }
    // From here on RefreshToken() has a step to work with instead of throwing.
    _refreshStep = std::make_unique<RefreshTokenStrategy>(Context());
    // A registration has just cleared AccessToken, so it leads to the full exchange; a stored
    // token goes to the refresh step, which gets that exchange as a callback.
    if (!profile.AccessToken || profile.AccessToken->empty()) {
        DebugStopwatch scope("Oauth", root, true);
        co_await MakeOauthRequest();
    } else {
        DebugStopwatch scope("RefreshTokenStrategy", root, true);
        std::function<Task<>()> exchange = [this] { return MakeOauthRequest(); };
        co_await _refreshStep->RefreshToken(std::move(exchange));
    }
    {
        DebugStopwatch scope("PermanentAndVolatileStrategy sending", root, true);
        // This step was made before the token part, so its header is set now, ahead of the sends.
        _deviceProfileStep->SetHeader();
        // Has to match the test in the prepare block, so that the profile being sent is the one
        // prepared there.
        if (!profile.IsPermanentSent) {
            co_await _deviceProfileStep->SendPermanentProfile();
        } else if (profile.VolatileSendVersion != version) {
            co_await _deviceProfileStep->SendVolatileProfile();
        }
    }
    {
        DebugStopwatch scope("ProfileStrategy", root, true);
        _profileStep = std::make_unique<ProfileStrategy>(Context());
        // Forwarded through the service's own subject, so listeners can subscribe before this step
        // exists.
        _profileStepUpdates = _profileStep->ProfileUpdatedFromServer().Subscribe(
            [this](const std::string& text) { _profileUpdatedFromServer.OnNext(text); });
    }
    {
        DebugStopwatch scope("RemoteConfigStrategy", root, true);
        _remoteConfigStep = std::make_unique<RemoteConfigStrategy>(Context(), _configs, *_configService, _device->AppVersion);
        // Awaited, so support commands are applied after the configuration update has ended.
        co_await _remoteConfigStep->TryUpdateConfigsFromServer();
    }
    {
        DebugStopwatch scope("SupportCommandsStrategy", root, true);
        _commandsStep = std::make_unique<SupportCommandsStrategy>(Context());
        co_await MakeCommandsLogic();
    }
    // Made last, so LogEvent drops its texts until everything above has succeeded.
    _analyticsStep = std::make_unique<QuenbylyticsStrategy>(Context());
    root.Dispose();
}

}  // namespace landrix
