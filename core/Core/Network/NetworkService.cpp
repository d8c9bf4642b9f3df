/*
 * Keeps a reactive reachability value up to date from a background loop. Each pass waits until a
 * measurement is due, asks the system's report, probes over HTTP and publishes the result.
 * Construct must run before initialization, since the loop reads the configuration and transport
 * it stores.
 */
#include "core/Core/Network/NetworkService.h"

#include "core/Core/UI/SystemView/SystemView.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Waits.h"

namespace landrix {

void NetworkService::Construct(CommonConfig& commonConfig, IHttpTransport& transport, IOsReachability* osReachability) {
    _config = &commonConfig;
    _transport = &transport;
    _osReachability = osReachability;
}

void NetworkService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<SystemView>());
}

Task<> NetworkService::InitializeAsync() {
    // The loop has no end of its own, so it is started without being awaited; awaiting it would
    // keep initialization from finishing.
    CheckConnectionRoutine().Forget();
    co_return;
}

void NetworkService::Terminate() {
    _lifetime.Cancel();
    Service::Terminate();
}

Task<> NetworkService::CheckConnectionRoutine() {
    for (;;) {
        auto due = [this] {
            // _lastMeasurement starts at -1, so with a delay of 5 the first measurement is due 4
            // seconds after startup.
            return PlayerLoop::Main().RealtimeSinceStartup() >=
                   _lastMeasurement + _config->InternetReachabilityCheckDelaySec;
        };
        co_await WaitUntil(due, _lifetime.Token());
        if (State() == ServiceState::Disabled) co_return;
        co_await UpdateNetwork();
    }
}

Task<> NetworkService::UpdateNetwork() {
    const double now = PlayerLoop::Main().RealtimeSinceStartup();
    // Skips a measurement less than a second after the last: one finished at 10.0 blocks a call at
    // 10.4. The negative start value lets the first through.
    if (_lastMeasurement >= 0.0 && now - _lastMeasurement < MIN_UPDATE_INTERVAL) co_return;
    bool reachable = false;
    if (!ForceDisabled && (!_osReachability || _osReachability->IsInternetReachable())) {
        reachable = co_await Probe() == ProbeResult::Reachable;
        if (!reachable) {
            co_await Delay(static_cast<float>(_config->RecheckReachabilitySec), DelayType::Realtime, _lifetime.Token());
            reachable = co_await Probe() == ProbeResult::Reachable;
        }
    }
    Apply(reachable);
    // Stamped after the probes, so the next delay counts from the end of this measurement however
    // long it took.
    _lastMeasurement = PlayerLoop::Main().RealtimeSinceStartup();
}

Task<NetworkService::ProbeResult> NetworkService::Probe() {
    try {
        HttpRequest request;
        request.Url = _config->CheckNetworkAddress;
        request.TimeoutSeconds = TIMEOUT;
        co_await _transport->Send(std::move(request), _lifetime.Token());
        co_return ProbeResult::Reachable;
    } catch (const HttpTransportError& error) {
        // Any transport error other than a connection failure counts as reachable.
        if (error.ErrorKind() != HttpTransportError::Kind::Connection) co_return ProbeResult::Reachable;
        CORE_LOG(std::string("Probe failed: ") + error.what());
    } catch (const OperationCanceled&) {
        // Cancellation has to leave as an exception: turned into a result, it would be published
        // as a lost connection.
        throw;
    } catch (const std::exception& error) {
        LogError(std::string("Probe could not be made: ") + error.what());
    }
    co_return ProbeResult::ConnectionError;
}

void NetworkService::Apply(bool reachable) {
    _reachability.SetValue(reachable ? NetworkState::Reachable : NetworkState::NotReachable);
}

}  // namespace landrix
