#pragma once

#include <string>

#include "engine/math/Color.h"

namespace landrix {

enum class AdSdkFormat { Interstitial, Rewarded, Banner };

// What the SDK tells about a loaded or shown ad.
struct AdSdkInfo {
    std::string AdUnitId;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    std::string AdFormat;
    std::string RevenuePrecision;
    double Revenue = 0;
};

// What the SDK tells about a failed load or show.
struct AdSdkError {
    std::string Message;
    int Code = 0;
    std::string CodeName;
    std::string AdLoadFailureInfo;
    std::string MediatedNetworkErrorMessage;

    // The error in one line, for logs and results.
    std::string ToString() const;
};

// The SDK's configuration once it has initialized.
struct AdSdkConfiguration {
    std::string CountryCode;
};

// The SDK's callbacks, delivered on the main thread. For each load request exactly one of
// OnLoaded or OnLoadFailed; for a shown ad OnDisplayed then OnHidden, or OnDisplayFailed instead;
// for an earned reward OnRewardReceived before OnHidden.
class IAdMediationSdkListener {
public:
    virtual ~IAdMediationSdkListener() = default;

    virtual void OnSdkInitialized(const AdSdkConfiguration& configuration) = 0;
    virtual void OnAdLoaded(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) = 0;
    virtual void OnAdLoadFailed(AdSdkFormat format, const std::string& adUnitId, const AdSdkError& error) = 0;
    virtual void OnAdDisplayed(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) = 0;
    virtual void OnAdDisplayFailed(AdSdkFormat format, const std::string& adUnitId, const AdSdkError& error,
                                   const AdSdkInfo& info) = 0;
    virtual void OnAdClicked(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) = 0;
    virtual void OnAdHidden(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) = 0;
    virtual void OnRewardReceived(const std::string& adUnitId, const AdSdkInfo& info) = 0;
    virtual void OnAdRevenuePaid(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) = 0;
};

// The ad-mediation SDK: interstitials, rewarded ads and a banner strip, over many ad networks.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // Null detaches the listener.
    virtual void SetListener(IAdMediationSdkListener* listener) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool IsTablet() const = 0;
    virtual float ScreenDensity() const = 0;
    // Completion comes through OnSdkInitialized.
    virtual void Initialize() = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    // The banner sits at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace landrix
