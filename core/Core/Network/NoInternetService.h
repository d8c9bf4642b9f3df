#pragma once

// The offline loop: while the network cannot be reached the player is held by the no-internet
// popup, then, when Retry finds the network still down, by the full-screen spinner for up to
// SpinnerMaxTime seconds, then by the popup again, until reachability returns.

#include <memory>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Network/NetworkService.h"
#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/async/CancellationToken.h"

namespace landrix {

class FullscreenSpinner;

class NoInternetService final : public Service {
public:
    LANDRIX_BASE(Service);

    ~NoInternetService() override;

    void Construct(NetworkService& networkService, FullscreenSpinner& fullscreenSpinner, CommonConfig& commonConfig,
                   IPanelLoaderT<NoInternetPopup>& panelLoader);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // One cycle of the loop: the popup, then, still offline, the spinner and the next cycle.
    // Started without waiting; an error ends the cycle and goes to the unhandled-error log.
    void OnInternetNotReachable();
    // Ends the spinner's wait of the running cycle, if any.
    void OnInternetReachable();

protected:
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    Task<> RunCycle();
    // Holds the spinner until SpinnerMaxTime passes (true) or the wait or the service ends (false).
    Task<bool> HoldSpinner(CancellationToken waitCancellation, CancellationToken lifetime);

    NetworkService* _networkService = nullptr;
    FullscreenSpinner* _fullscreenSpinner = nullptr;
    CommonConfig* _commonConfig = nullptr;
    IPanelLoaderT<NoInternetPopup>* _panelLoader = nullptr;
    // Made when the network is lost, cancelled when it is back. A cycle forgets it only while it
    // is still the one it waited on, so an older cycle never drops a newer loss's source.
    std::shared_ptr<CancellationTokenSource> _waitCancellation;
    // Ends every cycle with the service.
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
