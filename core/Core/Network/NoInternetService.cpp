/*
 * Reacts to reachability changes by running popup and spinner cycles. A loss creates a
 * cancellation source and starts a cycle; a return cancels that source, which cuts the spinner
 * short. Cycles run detached, so they check the lifetime token after their waits before touching
 * the service again.
 */
#include "core/Core/Network/NoInternetService.h"

#include "core/Core/UI/SystemView/FullscreenSpinner.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

NoInternetService::~NoInternetService() { _lifetime.Cancel(); }

void NoInternetService::Construct(NetworkService& networkService, FullscreenSpinner& fullscreenSpinner,
                                  CommonConfig& commonConfig, IPanelLoaderT<NoInternetPopup>& panelLoader) {
    _networkService = &networkService;
    _fullscreenSpinner = &fullscreenSpinner;
    _commonConfig = &commonConfig;
    _panelLoader = &panelLoader;
}

void NoInternetService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<FullscreenSpinner>());
    requirements.push_back(RequireServiceAttribute::Of<NetworkService>());
}

Task<> NoInternetService::InitializeAsync() {
    AddDisposer(_networkService->Reachability().Subscribe([this](NetworkService::NetworkState state) {
        switch (state) {
            case NetworkService::NetworkState::NotReachable:
                // The source must exist before the cycle starts, because the cycle picks it up
                // once its popup closes.
                _waitCancellation = std::make_shared<CancellationTokenSource>();
                OnInternetNotReachable();
                break;
            case NetworkService::NetworkState::Reachable:
                OnInternetReachable();
                break;
            case NetworkService::NetworkState::NotChecked:
                break;
        }
    }));
    co_return;
}

void NoInternetService::Terminate() {
    _lifetime.Cancel();
    Service::Terminate();
}

void NoInternetService::OnInternetNotReachable() { RunCycle().Forget(); }

void NoInternetService::OnInternetReachable() {
    // Only the spinner's wait is cut short; an open popup stays until the player answers it.
    if (_waitCancellation) _waitCancellation->Cancel();
}

Task<> NoInternetService::RunCycle() {
    // A local copy, so the checks after each wait need no member of a service that may have ended
    // meanwhile.
    const CancellationToken lifetime = _lifetime.Token();
    NoInternetPopup* popup = co_await _panelLoader->LoadPanel();
    if (lifetime.IsCancellationRequested()) co_return;
    Log::Info("The network can't be reached: the no-internet popup is shown");
    co_await popup->ShowAndWaitForResult();
    // The lifetime is tested first, since the second test reads a member. If the network came back
    // while the popup was open, the cycle ends here without a spinner.
    if (lifetime.IsCancellationRequested() || _networkService->IsNetworkReachable()) co_return;

    // The source of the latest loss: a loss while this cycle's popup was open replaced it.
    if (!_waitCancellation) _waitCancellation = std::make_shared<CancellationTokenSource>();
    // Holding its own reference keeps the source alive and lets the cycle tell later whether a
    // newer loss has replaced the member.
    const std::shared_ptr<CancellationTokenSource> waitCancellation = _waitCancellation;
    const bool timedOut = co_await HoldSpinner(waitCancellation->Token(), lifetime);
    if (lifetime.IsCancellationRequested()) co_return;
    if (timedOut) {
        // Starts a new cycle with the popup again. The source is left in place for that cycle to
        // wait on.
        OnInternetNotReachable();
    } else if (_waitCancellation == waitCancellation) {
        _waitCancellation.reset();
    }
}

Task<bool> NoInternetService::HoldSpinner(CancellationToken waitCancellation, CancellationToken lifetime) {
    SpinHold spinnerHolder = co_await _fullscreenSpinner->ShowAsDisposable();
    if (lifetime.IsCancellationRequested()) co_return false;
    const auto seconds = static_cast<float>(_commonConfig->SpinnerMaxTime);
    // Either token ends the delay: the network's return or the end of the service.
    auto wait = CancellationTokenSource::CreateLinkedTokenSource({waitCancellation, lifetime});
    // Stays true only when the delay runs its full length. With SpinnerMaxTime at 10, a network
    // back after 3 seconds cancels the delay and gives false.
    bool timedOut = true;
    try {
        co_await Delay(seconds, DelayType::DeltaTime, wait.Token());
    } catch (const OperationCanceled&) {
        timedOut = false;
    }
    spinnerHolder.Dispose();
    co_return timedOut;
}

}  // namespace landrix
