#pragma once

// Whether the backend can be reached: a measurement loop over the system's own report and a GET
// of the status address, with one recheck before it declares the network unreachable. Waits and
// the probe's time-out count unscaled real time, so a paused game keeps measuring; a probe that
// times out is cancelled and released (and still counts as reachable); an error inside one
// measurement counts as a connection error and the loop goes on.

#include <cstdint>
#include <functional>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Server/Http/IHttpTransport.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// The system's report of an internet connection (some interface other than loopback is up).
class IOsReachability {
public:
    virtual ~IOsReachability() = default;
    virtual bool IsInternetReachable() const = 0;
};

class NetworkService final : public Service {
public:
    LANDRIX_BASE(Service);

    ~NetworkService() override { _lifetime.Cancel(); }

    enum class NetworkState : std::int32_t { NotChecked = 0, Reachable = 1, NotReachable = 2 };

    static constexpr double TIMEOUT = 60.0;
    static constexpr double MIN_UPDATE_INTERVAL = 1.0;

    // Without a system report the probe alone decides.
    void Construct(CommonConfig& commonConfig, IHttpTransport& transport, IOsReachability* osReachability);

    std::string LogTag() const override { return "Network"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    const ReactiveProperty<NetworkState>& Reachability() const { return _reachability; }
    bool IsNetworkReachable() const { return _reachability.Value() == NetworkState::Reachable; }
    bool ForceDisabled = false;

protected:
    bool EnableLogging() const override { return true; }
    Task<> InitializeAsync() override;
    // Ends the loop and cancels a probe in flight.
    void Terminate() override;

private:
    enum class ProbeResult { Reachable, ConnectionError };

    Task<> CheckConnectionRoutine();
    Task<> UpdateNetwork();
    Task<ProbeResult> Probe();
    void Apply(bool reachable);

    CommonConfig* _config = nullptr;
    IHttpTransport* _transport = nullptr;
    IOsReachability* _osReachability = nullptr;
    ReactiveProperty<NetworkState> _reachability{NetworkState::NotChecked};
    double _lastMeasurement = -1.0;
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
