/*
 * Plays the part of an ad network on the desktop: each request is first logged, then answered
 * through the listener. Loads and initialization answer after a scaled-time delay, while a show
 * runs a countdown that competes with the view's close callback to end it. Both endings meet in
 * FinishShow, where the show's number lets only the first one through. Delayed work holds a shared
 * alive flag, which the destructor clears, and tests it before touching the SDK.
 */
#include "engine/sdk/DesktopAdMediationSdk.h"

#include <cmath>
#include <functional>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/scene/SceneManager.h"

namespace landrix {

namespace {

// Runs `then` after `seconds` of scaled time, unless the SDK has gone by then.
detail::Detached After(float seconds, std::shared_ptr<bool> alive, std::function<void()> then) {
    // A wait that throws ends the coroutine quietly, and `then` is dropped.
    try {
        co_await Delay(seconds);
    } catch (...) {
        co_return;
    }
    // `then` usually captures the SDK's bare `this`, so the flag must be read first; the
    // coroutine's own shared_ptr keeps the flag readable after the SDK is gone.
    if (*alive) then();
}

// Counts `seconds` of scaled time down, telling the whole seconds left after each second, then
// runs `done`; nothing once the SDK has gone.
detail::Detached CountDown(float seconds, std::shared_ptr<bool> alive, std::function<void(int)> tick,
                           std::function<void()> done) {
    float remaining = seconds;
    while (remaining > 0.0f) {
        // The last step may be shorter than a second: 2.5 waits 1, 1 and 0.5, and ticks 2, 1 and
        // 0. Zero or negative seconds skip the loop and go straight to `done`.
        const float step = remaining < 1.0f ? remaining : 1.0f;
        try {
            co_await Delay(step);
        } catch (...) {
            co_return;
        }
        if (!*alive) co_return;
        remaining -= step;
        tick(static_cast<int>(std::ceil(remaining)));
    }
    if (*alive) done();
}

// The house ad is drawn only where there is a scene to draw it in.
bool CanDraw() { return SceneManager::TryMain() != nullptr; }

AdSdkInfo HouseAd(const std::string& adUnitId, const std::string& placement) {
    AdSdkInfo info;
    info.AdUnitId = adUnitId;
    info.NetworkName = "House";
    info.Placement = placement;
    info.CreativeIdentifier = "house-landrix";
    info.AdFormat = "HOUSE";
    info.RevenuePrecision = "undefined";
    return info;
}

}  // namespace

void DesktopAdMediationSdk::Call(const char* operation, const std::string& adUnitId) {
    nlohmann::ordered_json call{{"call", operation}};
    // Calls that concern no ad unit, such as Initialize, leave the field out of their entry.
    if (!adUnitId.empty()) call["adUnitId"] = adUnitId;
    _log.Append(call);
}

void DesktopAdMediationSdk::SetVerboseLogging(bool enabled) {
    _log.Append({{"call", "SetVerboseLogging"}, {"enabled", enabled}});
}

void DesktopAdMediationSdk::SetUserId(const std::string& userId) {
    _log.Append({{"call", "SetUserId"}, {"userId", userId}});
}

void DesktopAdMediationSdk::SetMuted(bool muted) { _log.Append({{"call", "SetMuted"}, {"muted", muted}}); }

void DesktopAdMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    _log.Append({{"call", "SetExtraParameter"}, {"key", key}, {"value", value}});
}

void DesktopAdMediationSdk::SetHasUserConsent(bool consent) {
    _log.Append({{"call", "SetHasUserConsent"}, {"consent", consent}});
}

void DesktopAdMediationSdk::Initialize() {
    Call("Initialize");
    After(LoadDelaySeconds, _alive, [this] {
        if (_listener) _listener->OnSdkInitialized(AdSdkConfiguration{"NA"});
    });
}

void DesktopAdMediationSdk::Load(AdSdkFormat format, const std::string& adUnitId) {
    Call(format == AdSdkFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial", adUnitId);
    After(LoadDelaySeconds, _alive, [this, format, adUnitId] {
        // The listener and FailLoads are read when the delay ends, so a change made while a load
        // is pending still affects its answer.
        if (!_listener) return;
        if (!FailLoads) {
            _listener->OnAdLoaded(format, adUnitId, HouseAd(adUnitId, ""));
            return;
        }
        AdSdkError error;
        error.Message = "The desktop stand-in is set to fail loads";
        error.Code = 204;
        error.CodeName = "NoFill";
        _listener->OnAdLoadFailed(format, adUnitId, error);
    });
}

void DesktopAdMediationSdk::Show(AdSdkFormat format, const std::string& adUnitId, const std::string& placement) {
    Call(format == AdSdkFormat::Rewarded ? "ShowRewardedAd" : "ShowInterstitial", adUnitId);
    const AdSdkInfo info = HouseAd(adUnitId, placement);
    // Numbers start at 1, which leaves 0 free to mean that no show is running.
    const int show = ++_shows;
    _runningShow = show;
    // Without a scene manager nothing is drawn, but the countdown and the listener's calls still
    // run.
    if (CanDraw())
        _view.ShowFullscreen(format == AdSdkFormat::Rewarded, static_cast<int>(std::ceil(ShowSeconds)),
                             [this, show, format, adUnitId, info] { FinishShow(show, format, adUnitId, info, false); });
    if (_listener) _listener->OnAdDisplayed(format, adUnitId, info);
    CountDown(
        ShowSeconds, _alive, [this, show](int secondsLeft) {
            // The countdown of a show closed early keeps running. If show 1 is closed and show 2
            // opens, the ticks of 1 no longer match and cannot alter the seconds of 2.
            if (_runningShow == show) _view.SetSecondsLeft(secondsLeft);
        },
        [this, show, format, adUnitId, info] { FinishShow(show, format, adUnitId, info, true); });
}

void DesktopAdMediationSdk::FinishShow(int show, AdSdkFormat format, const std::string& adUnitId,
                                       const AdSdkInfo& info, bool earned) {
    if (_runningShow != show) return;
    // Cleared before the listener is called, so a listener that starts another show from its
    // callback doesn't have the new number wiped, and the later of the two endings finds no match.
    _runningShow = 0;
    _view.HideFullscreen();
    if (!_listener) return;
    if (earned && format == AdSdkFormat::Rewarded) _listener->OnRewardReceived(adUnitId, info);
    _listener->OnAdHidden(format, adUnitId, info);
}

void DesktopAdMediationSdk::CreateBanner(const std::string& adUnitId) { Call("CreateBanner", adUnitId); }

void DesktopAdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    const std::string& value) {
    _log.Append({{"call", "SetBannerExtraParameter"}, {"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

void DesktopAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Call("SetBannerBackgroundColor", adUnitId);
    // Only remembered here: the next ShowBanner passes it to the view. One colour serves every ad
    // unit.
    _bannerBackground = color;
}

void DesktopAdMediationSdk::ShowBanner(const std::string& adUnitId) {
    Call("ShowBanner", adUnitId);
    // The mediator's banner height on a phone: 70 density-independent pixels.
    if (CanDraw()) _view.ShowBanner(_bannerBackground, 70.0f * ScreenDensity());
    // Unlike the full-screen loads, this answers within the call itself, with no delay.
    if (_listener) _listener->OnAdLoaded(AdSdkFormat::Banner, adUnitId, HouseAd(adUnitId, "Banner"));
}

void DesktopAdMediationSdk::HideBanner(const std::string& adUnitId) {
    Call("HideBanner", adUnitId);
    _view.HideBanner();
}

void DesktopAdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    Call("DestroyBanner", adUnitId);
    _view.HideBanner();
}

void DesktopAdMediationSdk::ShowMediationDebugger() { Call("ShowMediationDebugger"); }

}  // namespace landrix
