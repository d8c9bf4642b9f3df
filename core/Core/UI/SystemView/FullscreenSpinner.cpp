/*
 * Keeps one shared spinner panel up by counting its holders. ShowAsDisposable passes each caller
 * to the shared holder, which shows the panel or joins a show already running, then returns a
 * handle that gives the hold back. The last hold given back hides the panel. InitializeAsync must
 * run first, since it creates the shared holder.
 */
#include "core/Core/UI/SystemView/FullscreenSpinner.h"

#include "core/Core/UI/SystemView/SystemView.h"
#include "engine/app/Log.h"
#include "engine/async/Waits.h"

namespace landrix {

FullscreenSpinner::DisposableSpin::~DisposableSpin() {
    *_alive = false;
    _lifetime.Cancel();
}

Task<SpinHold> FullscreenSpinner::DisposableSpin::Hold() {
    ++_counter;
    try {
        auto showing = Show();
        co_await showing;
    } catch (...) {
        Release();
        throw;
    }
    co_return SpinHold(Subscription([this, alive = _alive] {
        if (*alive) Release();
    }));
}

Task<> FullscreenSpinner::DisposableSpin::Show() {
    const CancellationToken token = _lifetime.Token();
    for (;;) {
        if (_showing) {
            // Awaits a copy, because the caller that started the show resets _showing when it
            // ends.
            const Task<> shared = *_showing;
            co_await shared;
            co_return;
        }
        Panel* panel = _panelLoader.Panel();
        // In any state but Showing the panel has to be loaded and shown. If it is Showing and not
        // hiding, it is already up.
        if (_panelLoader.State().Value() != PanelLoaderState::Showing) break;
        // The last holder's hide is running: wait for it to end, then show the spinner again.
        if (!panel || panel->State().Value() != PanelState::Hiding) co_return;
        // After the frame the loop starts over, since another holder may have begun a show in the
        // meantime.
        co_await NextFrame(token);
    }
    const Task<> showing = LoadAndShow();
    _showing = showing;
    try {
        co_await showing;
    } catch (...) {
        // Clears only its own show, recognized by the shared state, so a newer one stays in place
        // for later holders.
        if (_showing && _showing->SharedState() == showing.SharedState()) _showing.reset();
        throw;
    }
    if (_showing && _showing->SharedState() == showing.SharedState()) _showing.reset();
}

Task<> FullscreenSpinner::DisposableSpin::LoadAndShow() {
    Panel* panel = co_await _panelLoader.LoadPanel();
    panel->SetInstantShow(true);
    panel->SetInstantHide(true);
    co_await panel->ShowAsync();
}

void FullscreenSpinner::DisposableSpin::Release() {
    if (_counter <= 0) {
        Log::Error("FullscreenSpinner - a hold was released that was not taken");
        return;
    }
    // Going from 2 holds to 1 leaves the spinner up; going from 1 to 0 hides it.
    if (--_counter > 0) return;
    // Nothing is up to hide, for example when a failed load gives its hold back.
    if (_panelLoader.State().Value() != PanelLoaderState::Showing) return;
    if (Panel* panel = _panelLoader.Panel()) panel->HideAsync().Forget();
}

void FullscreenSpinner::Construct(SystemView& systemView) { _systemView = &systemView; }

void FullscreenSpinner::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<SystemView>());
}

Task<> FullscreenSpinner::InitializeAsync() {
    _spin = std::make_unique<DisposableSpin>(_systemView->Spinner());
    co_return;
}

Task<SpinHold> FullscreenSpinner::ShowAsDisposable() {
    if (!_spin) throw std::logic_error("FullscreenSpinner is not initialized");
    return _spin->Hold();
}

}  // namespace landrix
