// The bottom banner: shown while it is wanted, not held back and the network is reachable.
#include "core/Core/Analytics/Events/AdWatchEvent.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediator.h"
#include "core/Core/Utility/DisposableCounter.h"

namespace landrix {

Subscription AdSdkMediator::TemporaryDisableBanner() {
    // Shared so that the counter object lives on inside the returned subscription, whose end
    // disposes it.
    auto counter = std::make_shared<DisposableCounter>(_bannerDeactivationsCounter);
    return Subscription([counter] { counter->Dispose(); });
}

// Each value that RefreshBanner reads to decide has a trigger here, so a change in any of them
// leads to a new decision.
void AdSdkMediator::SetUpBanner() {
    _bannerTriggers.Add(_network->Subscribe([this](NetworkService::NetworkState) { RefreshBanner(); }));
    _bannerTriggers.Add(_mediatorState.Subscribe([this](MediatorState) { RefreshBanner(); }));
    _bannerTriggers.Add(_bannerDeactivationsCounter.Subscribe([this](int) { RefreshBanner(); }));
    _bannerTriggers.Add(_bannerRequired.Subscribe([this](bool) { RefreshBanner(); }));
}

void AdSdkMediator::RefreshBanner() {
    // A request made before this state is not lost: the state's own trigger runs this method again
    // once it becomes Working.
    if (_mediatorState.Value() != MediatorState::Working) return;
    // Less than 0 also counts as free, since ReleaseBannerDeactivations can zero the counter while
    // holders still exist.
    const bool wanted = _bannerRequired.Value() && _bannerDeactivationsCounter.Value() <= 0;
    // A lost network does not take down an active banner, because wanted and active still agree
    // and the method ends here.
    if (wanted == _bannerActive.Value()) return;
    if (!wanted) {
        // The banner is gone from the SDK before subscribers of _bannerActive hear of it.
        HideBanner();
        _bannerActive.SetValue(false);
    } else if (_network->Value() == NetworkService::NetworkState::Reachable) {
        // While the network is unreachable nothing changes and active stays false, so the network
        // trigger can try again later.
        ShowBanner();
        _bannerActive.SetValue(true);
    }
}

void AdSdkMediator::ShowBanner() {
    if (BannerAdUnitId.empty() || _bannerShown) return;
    _sdk->CreateBanner(BannerAdUnitId);
    // Set between creation and showing, so the banner first appears with these settings.
    _sdk->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    _sdk->SetBannerBackgroundColor(BannerAdUnitId, Color{0, 0, 0, 0});
    _sdk->ShowBanner(BannerAdUnitId);
    _bannerShown = true;
}

void AdSdkMediator::HideBanner() {
    if (BannerAdUnitId.empty() || !_bannerShown) return;
    _sdk->HideBanner(BannerAdUnitId);
    // Destroyed as well as hidden, so the next ShowBanner creates a new one.
    _sdk->DestroyBanner(BannerAdUnitId);
    _bannerShown = false;
}

// Success is logged on load, since OnAdDisplayed does nothing for a banner.
void AdSdkMediator::OnBannerLoaded(const AdSdkInfo& info) {
    const AdPlacementInfo banner("Banner", "None", 0, 0);
    _analyticsService->LogEvent(AdWatchEvent(AdWatchResultType::Success, AdWatchSegmentType::External, banner,
                                             AdWatchMechanicType::Banner, info.CreativeIdentifier));
    _onBannerEvent.OnNext(AdShowResult::Showed());
}

void AdSdkMediator::OnBannerLoadFailed(const AdSdkError& error) {
    LogError("Banner with id " + BannerAdUnitId + " failed to display:\n" + error.ToString());
    const AdPlacementInfo banner("Banner",
                                 "AdLoadFailureInfo = " + error.AdLoadFailureInfo + ". MediatedNetworkErrorMessage = " +
                                     error.MediatedNetworkErrorMessage + ". Message = " + error.Message,
                                 0, 0);
    // The failure texts travel in the placement's second field, where a successful load has
    // "None".
    _analyticsService->LogEvent(AdWatchEvent(AdWatchResultType::Error, AdWatchSegmentType::External, banner,
                                             AdWatchMechanicType::Banner, ""));
    _onBannerEvent.OnNext(AdShowResult::MediatorError("Failed to display banner. ErrorCode: " + error.CodeName +
                                                      " for adUnitId " + BannerAdUnitId));
}

void AdSdkMediator::OnAdRevenuePaid(AdSdkFormat format, const std::string&, const AdSdkInfo& info) {
    // Full-screen revenue is logged when the reward arrives or the ad is hidden; taking it here
    // too would count it twice.
    if (format != AdSdkFormat::Banner) return;
    // Banners have no session counter and no show id, hence -1 and the empty id.
    LogAdRevenue(AdWatchResultType::Success, info, -1, "");
}

}  // namespace landrix
