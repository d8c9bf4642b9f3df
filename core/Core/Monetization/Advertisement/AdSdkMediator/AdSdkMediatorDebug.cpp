/*
 * Draws the mediator's debug page and runs its test shows. Draw reads the live state on each call
 * and writes the banner switches straight into the reactive properties, so a change there acts
 * just as one made by the game. The show buttons start DebugShow and ask for the page to close,
 * while the show goes on by itself.
 */
#include "core/Core/App/Facade/MonoFacadeExt.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediator.h"
#include "engine/gui/IGui.h"

namespace landrix {

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

DebugEntryResult AdSdkMediator::Draw(Prefs&) { return Draw(*IGui::Current()); }

DebugEntryResult AdSdkMediator::Draw(IGui& gui) {
    if (State() != ServiceState::Ready) {
        gui.Label("Ads SDK still initializing");
        return DebugEntryResult::Nothing;
    }
    gui.Label(std::string("Is Rewarded Video Ready: ") + TrueFalse(_reward.loaded.Value()));
    gui.Label(std::string("Is Interstitial Video Ready: ") + TrueFalse(_inter.loaded.Value()));
    gui.Label("Country Code: " + _configuration.CountryCode);
    gui.Label("Banner Height: " + std::to_string(BannerHeight()));
    const bool required = gui.Toggle(_bannerRequired.Value(), "Is Banner Required");
    // Written only on a real change, so drawing the page does not set off the banner triggers each
    // time.
    if (required != _bannerRequired.Value()) _bannerRequired.SetValue(required);
    gui.BeginHorizontal();
    gui.Label("Temporary Deactivation: " + std::to_string(_bannerDeactivationsCounter.Value()));
    GuiLayout releaseWidth;
    releaseWidth.Width = 75.0f;
    if (gui.Button("Release", releaseWidth)) ReleaseBannerDeactivations();
    gui.EndHorizontal();
    const bool wasEnabled = gui.Enabled();
    // Drawn disabled and its result dropped, because the active flag is an outcome of
    // RefreshBanner and not a setting. The former enabled state is put back afterwards.
    gui.SetEnabled(false);
    static_cast<void>(gui.Toggle(_bannerActive.Value(), "Is Banner Active"));
    gui.SetEnabled(wasEnabled);
    DebugEntryResult result = DebugEntryResult::Nothing;
    gui.BeginHorizontal();
    if (gui.Button("Show Rewarded")) {
        DebugShow(_reward, _lifetime).Forget();
        result = DebugEntryResult::Close;
    }
    if (gui.Button("Show Inter")) {
        DebugShow(_inter, _lifetime).Forget();
        result = DebugEntryResult::Close;
    }
    if (gui.Button("Show Debugger")) {
        _sdk->ShowMediationDebugger();
        result = DebugEntryResult::Close;
    }
    gui.EndHorizontal();
    return result;
}

Task<> AdSdkMediator::DebugShow(FullscreenAd& ad, std::shared_ptr<CancellationTokenSource> lifetime) {
    MonoFacadeExt::DisablePauseAndFocusEvents(*_monoFacade);
    const AdLoadResult loaded = co_await LoadAd(ad);
    // Checked before any member is used, as the mediator may have been shut down during the wait.
    if (lifetime->IsCancellationRequested()) co_return;
    if (loaded.State != AdLoadState::Loaded) {
        // A failed load ends the test here, so the events switched off above must be switched on
        // again on this path too.
        MonoFacadeExt::EnablePauseAndFocusEvents(*_monoFacade);
        co_return;
    }
    const AdPlacementInfo empty("", "", 0, 0);
    co_await Show(ad, empty);
    if (lifetime->IsCancellationRequested()) co_return;
    MonoFacadeExt::EnablePauseAndFocusEvents(*_monoFacade);
}

}  // namespace landrix
