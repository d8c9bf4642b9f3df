/*
 * Checks the desktop ad SDK, which draws its own full-screen ads and banner instead of fetching
 * any. A test shows an ad, runs frames on a manual loop and, where needed, feeds finger presses in
 * through scripted input. It then compares the view's state and the order of the listener's
 * callbacks. The central rule is that a rewarded ad earns its reward only when the countdown runs
 * out, not when the player closes it early.
 */
#include "engine/sdk/DesktopAdMediationSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// Writes each callback as "Displayed Rewarded", "Reward", "Hidden Rewarded".
class RecordingListener final : public IAdMediationSdkListener {
public:
    std::vector<std::string> calls;

    void OnSdkInitialized(const AdSdkConfiguration&) override { calls.push_back("Initialized"); }
    void OnAdLoaded(AdSdkFormat format, const std::string&, const AdSdkInfo&) override { Add("Loaded", format); }
    void OnAdLoadFailed(AdSdkFormat format, const std::string&, const AdSdkError&) override { Add("LoadFailed", format); }
    void OnAdDisplayed(AdSdkFormat format, const std::string&, const AdSdkInfo&) override { Add("Displayed", format); }
    void OnAdDisplayFailed(AdSdkFormat format, const std::string&, const AdSdkError&, const AdSdkInfo&) override {
        Add("DisplayFailed", format);
    }
    void OnAdClicked(AdSdkFormat format, const std::string&, const AdSdkInfo&) override { Add("Clicked", format); }
    void OnAdHidden(AdSdkFormat format, const std::string&, const AdSdkInfo&) override { Add("Hidden", format); }
    void OnRewardReceived(const std::string&, const AdSdkInfo&) override { calls.push_back("Reward"); }
    void OnAdRevenuePaid(AdSdkFormat format, const std::string&, const AdSdkInfo&) override { Add("Revenue", format); }

private:
    // Formats other than rewarded and banner are written as "Inter".
    void Add(const char* what, AdSdkFormat format) {
        const char* kind = format == AdSdkFormat::Rewarded ? "Rewarded" : format == AdSdkFormat::Banner ? "Banner" : "Inter";
        calls.push_back(std::string(what) + " " + kind);
    }
};

class DesktopAdMediationSdkTest : public ::testing::Test {
protected:
    DesktopAdMediationSdkTest() {
        sdk.ShowSeconds = 3.0f;
        sdk.SetListener(&listener);
    }

    // Can be null when no ad is on screen, so callers check it before use.
    Text* Countdown() const { return sdk.View().Countdown(); }
    // A finger lifted on the close square (anchored at 89 % across and 90 % up the screen).
    void TapClose() {
        // The point lies 20 below the anchor so that it falls inside the square. On a 1000 by 1000
        // screen it would be (890, 880).
        const Vec2 close(0.89f * static_cast<float>(Screen::Width()), 0.90f * static_cast<float>(Screen::Height()) - 20.0f);
        // Press and release each get a frame of their own, so that the finger is seen down before
        // it is seen lifted.
        script.Press(0, close);
        loop.Frame();
        script.Release(0, close);
        loop.Frame();
    }

    // The order of these members matters. The loop comes first because the scene manager and the
    // input are built on it, and the listener comes before the SDK, which is given a pointer to
    // it. Members are destroyed in reverse order, so the SDK goes before the listener does.
    testing::ManualLoop loop{0.25};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Main");
    Input input{loop.loop};
    ScriptedInput script;
    Subscription source = input.AddSource(script);
    testing::TempDir directory;
    RecordingListener listener;
    DesktopAdMediationSdk sdk{directory.Path()};
};

TEST_F(DesktopAdMediationSdkTest, AShownAdIsAFullScreenPromotionCountingDownThenHiddenARewardedOneEarningFirst) {
    sdk.ShowRewardedAd("reward-unit", "Revive");
    ASSERT_TRUE(sdk.View().IsFullscreenShown());
    ASSERT_NE(Countdown(), nullptr);
    std::vector<std::string> seconds{Countdown()->GetText()};
    // The limit of 20 frames keeps the test from running forever if the ad never hides.
    for (int frame = 0; frame < 20 && sdk.View().IsFullscreenShown(); ++frame) {
        loop.Frame();
        // Only changes are recorded, so a number that stays up for several frames is listed once.
        // The null check covers the frame in which the ad disappears.
        if (Text* text = Countdown(); text && text->GetText() != seconds.back()) seconds.push_back(text->GetText());
    }
    // No "0" is listed: the ad is gone by the time the count would reach it.
    EXPECT_EQ(seconds, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(sdk.View().IsFullscreenShown());
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Displayed Rewarded", "Reward", "Hidden Rewarded"}));
}

TEST_F(DesktopAdMediationSdkTest, TheCloseButtonHidesTheAdAtOnceWithoutAReward) {
    // Both rounds use the same SDK, so the second also shows that a new ad can open after one was
    // closed early. The calls are cleared to keep the rounds apart.
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        listener.calls.clear();
        if (rewarded)
            sdk.ShowRewardedAd("reward-unit", "");
        else
            sdk.ShowInterstitial("inter-unit", "");
        loop.Frame();
        const Vec2 middle(0.5f * static_cast<float>(Screen::Width()), 0.5f * static_cast<float>(Screen::Height()));
        script.Press(0, middle);
        loop.Frame();
        script.Release(0, middle);
        loop.Frame();
        EXPECT_TRUE(sdk.View().IsFullscreenShown()) << "a tap beside the close button does not close";
        TapClose();
        EXPECT_FALSE(sdk.View().IsFullscreenShown()) << "closed with the game's event system out of play";
        // Runs on past the time at which the countdown would have ended. A timer left running
        // would add a reward or a second "Hidden" here.
        loop.Frames(20);
        const std::string kind = rewarded ? "Rewarded" : "Inter";
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"Displayed " + kind, "Hidden " + kind}))
            << "the countdown's end does nothing more";
    }
}

TEST_F(DesktopAdMediationSdkTest, TheBannerIsAStripAlongTheBottomWhileShown) {
    sdk.SetBannerBackgroundColor("banner-unit", Color{0.2f, 0.4f, 0.6f, 1.0f});
    sdk.ShowBanner("banner-unit");
    EXPECT_TRUE(sdk.View().IsBannerShown());
    sdk.HideBanner("banner-unit");
    EXPECT_FALSE(sdk.View().IsBannerShown());
    // Showing the banner reports only that it loaded. Setting its colour and hiding it add no
    // callback.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Loaded Banner"}));
}

}  // namespace
}  // namespace landrix
