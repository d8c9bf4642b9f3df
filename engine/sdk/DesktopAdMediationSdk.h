#pragma once

#include <filesystem>
#include <memory>

#include "engine/sdk/HouseAdView.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/SdkCallLog.h"

namespace landrix {

// The desktop's ad mediation: appends each call to <dir>/ads.jsonl and answers on the main loop.
// Loads succeed after LoadDelaySeconds (or fail, with FailLoads). A shown ad is the house ad: a
// full-screen promotion of the game counting ShowSeconds down, displayed at once and hidden at the
// end of the count, a rewarded one earning its reward first; its close button hides it at once,
// without a reward. A shown banner is a strip along the bottom edge.
class DesktopAdMediationSdk final : public IAdMediationSdk {
public:
    explicit DesktopAdMediationSdk(const std::filesystem::path& directory) : _log(directory, "ads") {}
    ~DesktopAdMediationSdk() override { *_alive = false; }

    float LoadDelaySeconds = 1.0f;
    float ShowSeconds = 5.0f;
    bool FailLoads = false;

    void SetListener(IAdMediationSdkListener* listener) override { _listener = listener; }
    void SetVerboseLogging(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetMuted(bool muted) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetHasUserConsent(bool consent) override;
    bool IsTablet() const override { return false; }
    float ScreenDensity() const override { return 2.0f; }
    void Initialize() override;
    void LoadInterstitial(const std::string& adUnitId) override { Load(AdSdkFormat::Interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdSdkFormat::Rewarded, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        Show(AdSdkFormat::Interstitial, adUnitId, placement);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
        Show(AdSdkFormat::Rewarded, adUnitId, placement);
    }
    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void ShowMediationDebugger() override;

    const HouseAdView& View() const { return _view; }

private:
    void Load(AdSdkFormat format, const std::string& adUnitId);
    void Show(AdSdkFormat format, const std::string& adUnitId, const std::string& placement);
    // Ends the running show once: hidden, after the reward when `earned` and it is rewarded.
    void FinishShow(int show, AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info, bool earned);
    void Call(const char* operation, const std::string& adUnitId = {});

    SdkCallLog _log;
    IAdMediationSdkListener* _listener = nullptr;
    HouseAdView _view;
    Color _bannerBackground{1, 1, 1, 1};
    int _shows = 0;
    // The show on screen, 0 for none.
    int _runningShow = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
