/*
 * Takes the place of the ad-mediation SDK without showing or loading anything: a request ends once
 * its line is stored, and no callback follows until the test makes one. Commands go through
 * Record, which fixes the line format, and Count and Last read the same lines back by operation
 * name. The device queries answer from public fields and, like SetListener, leave no line.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/sdk/IAdMediationSdk.h"

namespace landrix::testing {

// The ad-mediation SDK as a script: every call is recorded as a line ("LoadRewardedAd reward-unit"),
// and the test plays the SDK's callbacks by hand through Listener.
class ScriptedAdSdk final : public IAdMediationSdk {
public:
    // The pointer is not owned, so the listener has to outlive its use by the test; a later call
    // replaces it.
    void SetListener(IAdMediationSdkListener* listener) override { Listener = listener; }
    void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", enabled ? "true" : "false"); }
    void SetUserId(const std::string& userId) override { Record("SetUserId", userId); }
    void SetMuted(bool muted) override { Record("SetMuted", muted ? "true" : "false"); }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Record("SetExtraParameter", key + "=" + value);
    }
    void SetHasUserConsent(bool consent) override { Record("SetHasUserConsent", consent ? "true" : "false"); }
    bool IsTablet() const override { return Tablet; }
    float ScreenDensity() const override { return Density; }
    void Initialize() override { Record("Initialize", ""); }
    void LoadInterstitial(const std::string& adUnitId) override { Record("LoadInterstitial", adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) override { Record("LoadRewardedAd", adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        // Unit and placement are joined by one space, so an empty placement still leaves a space
        // at the end of the line.
        Record("ShowInterstitial", adUnitId + " " + placement);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
        Record("ShowRewardedAd", adUnitId + " " + placement);
    }
    void CreateBanner(const std::string& adUnitId) override { Record("CreateBanner", adUnitId); }
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override {
        Record("SetBannerExtraParameter", adUnitId + " " + key + "=" + value);
    }
    // The colour is left out of the line; just the ad unit is recorded.
    void SetBannerBackgroundColor(const std::string& adUnitId, Color) override {
        Record("SetBannerBackgroundColor", adUnitId);
    }
    void ShowBanner(const std::string& adUnitId) override { Record("ShowBanner", adUnitId); }
    void HideBanner(const std::string& adUnitId) override { Record("HideBanner", adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override { Record("DestroyBanner", adUnitId); }
    void ShowMediationDebugger() override { Record("ShowMediationDebugger", ""); }

    // How many recorded calls are of this operation.
    int Count(const std::string& operation) const {
        int count = 0;
        // The name must start the line and be followed by its end or a space. Count("SetBanner")
        // is therefore 0 even after "SetBannerExtraParameter" lines, and the size is compared
        // first so that the index stays in range.
        for (const std::string& call : Calls)
            if (call.rfind(operation, 0) == 0 && (call.size() == operation.size() || call[operation.size()] == ' '))
                ++count;
        return count;
    }
    // The argument text of the last call of this operation; empty when there was none.
    std::string Last(const std::string& operation) const {
        // Walks back from the newest call. The space in the pattern means a line with arguments is
        // needed: "ShowRewardedAd unit home" gives "unit home", while a bare "Initialize" gives
        // the empty string.
        for (auto it = Calls.rbegin(); it != Calls.rend(); ++it)
            if (it->rfind(operation + " ", 0) == 0) return it->substr(operation.size() + 1);
        return {};
    }

    // Null until SetListener is called, so the test can raise callbacks only after that.
    IAdMediationSdkListener* Listener = nullptr;
    std::vector<std::string> Calls;
    bool Tablet = false;
    float Density = 1.0f;

private:
    void Record(const std::string& operation, const std::string& arguments) {
        // No space is added when there are no arguments, so such a call is recorded as exactly its
        // name.
        Calls.push_back(arguments.empty() ? operation : operation + " " + arguments);
    }
};

}  // namespace landrix::testing
