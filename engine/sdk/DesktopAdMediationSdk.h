#pragma once

#include <filesystem>
#include <memory>

#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/SdkCallLog.h"

namespace landrix {

// The desktop's ad mediation: appends each call to <dir>/ads.jsonl and answers on the main loop.
// Loads succeed after LoadDelaySeconds (or fail, with FailLoads); a shown ad is displayed at
// once and hidden after ShowSeconds, a rewarded one earning its reward first.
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

private:
    void Load(AdSdkFormat format, const std::string& adUnitId);
    void Show(AdSdkFormat format, const std::string& adUnitId, const std::string& placement);
    void Call(const char* operation, const std::string& adUnitId = {});

    SdkCallLog _log;
    IAdMediationSdkListener* _listener = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
