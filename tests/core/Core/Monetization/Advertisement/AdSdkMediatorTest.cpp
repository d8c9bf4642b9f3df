/*
 * Drives AdSdkMediator through a scripted SDK and checks its start-up, loading, showing, banner
 * and debug page. The tests play the SDK's part: they read the calls it recorded and answer
 * through sdk.Listener, which is how the initialization, loads and shows end. A test must
 * therefore make the network reachable, run frames and report the SDK as initialized before ads
 * work; StartWorking does this in the needed order. Results come back as tasks, reactive values,
 * analytics events and session counters in the profile.
 */
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Core/CoreTypes.h"
#include "core/Core/Info/BuildInfo.h"
#include "engine/json/EngineTypes.h"
#include "engine/async/Time.h"
#include "engine/app/Log.h"
#include "engine/gui/RecordingGui.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAdSdk.h"
#include "tests/core/Core/Analytics/AnalyticsFixture.h"

namespace landrix {
namespace {

using Reach = NetworkService::NetworkState;
using MState = AdSdkMediator::MediatorState;

const char* const DevelopmentBuild =
    R"({"BUILD_TYPE": "Development", "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";
const char* const ReleaseBuild = R"({"BUILD_TYPE": "Release", "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";

// The lambda keeps only the pointer, so the text must outlive the source; the two constants above
// do.
void UseBuild(const char* info) {
    BuildInfo::SetResourceSource([info](std::string_view) -> std::optional<std::string> { return info; });
}

// The mediator over the scripted SDK, on a 0.1-second frame; the network starts unmeasured.
class AdSdkMediatorTest : public ::testing::Test {
protected:
    // A release build is the default here, so the SkipAds switch has no effect until a test asks
    // for a development build.
    AdSdkMediatorTest() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        UseBuild(ReleaseBuild);
        config.AndroidBannerAdUnitId = "banner-unit";
        config.AndroidInterAdUnitId = "inter-unit";
        config.AndroidRewardAdUnitId = "reward-unit";
        mediator.ConstructOver(analytics, profile, &config, userInfo, reachability, facade, sdk, nullptr);
    }
    ~AdSdkMediatorTest() override { BuildInfo::SetResourceSource(nullptr); }

    // Forget leaves the load running, because the tests check the states it passes through before
    // it ends.
    void Start() { mediator.Load().Forget(); }
    // Online, the SDK initialized and both first loads answered as asked.
    void StartWorking(bool interLoads = true, bool rewardLoads = true) {
        // Reachable is set before the load starts, so no time goes into polling, and the frame
        // that follows lets the mediator call Initialize before the answer arrives.
        reachability.SetValue(Reach::Reachable);
        Start();
        loop.Frame();
        sdk.Listener->OnSdkInitialized(AdSdkConfiguration{"DE"});
        loop.Frame();
        // Skipping an answer leaves that load request open, so a test can answer or fail it later.
        if (interLoads) sdk.Listener->OnAdLoaded(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
        if (rewardLoads) sdk.Listener->OnAdLoaded(AdSdkFormat::Rewarded, "reward-unit", AdSdkInfo{});
    }
    // At 0.1 seconds a frame the default limit is 5 seconds.
    template <class T>
    T Await(Task<T> task, int maxFrames = 50) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) loop.Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    // Whether a focus event gets through the facade's suppression now.
    bool FocusEventsPass() {
        // Stays false while the facade holds events back. The watch has to be subscribed before
        // the event is fired.
        bool passed = false;
        Subscription watch = facade.OnEventFired().Subscribe([&](MonoEventType) { passed = true; });
        facade.Fire(MonoEventType::FocusLost);
        return passed;
    }
    static AdSdkInfo Info(const std::string& creative) {
        AdSdkInfo info;
        info.NetworkName = "net";
        info.CreativeIdentifier = creative;
        info.AdFormat = "REWARDED";
        info.Revenue = 0.01;
        return info;
    }

    testing::ManualLoop loop{0.1};
    CommonProfile profile;
    UserInfo userInfo;
    ReactiveProperty<Reach> reachability{Reach::NotChecked};
    testing::ManualMonoFacade facade;
    testing::RecordingAnalytics analytics;
    testing::ScriptedAdSdk sdk;
    AdSdkMediatorConfig config;
    // Declared last and so destroyed first, while the profile, facade and SDK it was constructed
    // over still exist.
    AdSdkMediator mediator;
};

TEST_F(AdSdkMediatorTest, WaitsForTheNetworkPollingOnceASecondThenStartsAndLoadsBothKinds) {
    Start();
    // 3 seconds of polling, during which the mediator must not touch the SDK.
    loop.Frames(30);
    EXPECT_EQ(mediator.CurrentMediatorState().Value(), MState::WaitingForNetwork);
    EXPECT_EQ(sdk.Count("Initialize"), 0);
    EXPECT_EQ(mediator.LoadInterVideoAsync().GetResult().Error, "Mediator not intialized yet");

    reachability.SetValue(Reach::Reachable);
    // 1.1 seconds, one frame more than the polling period, so a check falls inside it whatever its
    // phase.
    loop.Frames(11);
    EXPECT_EQ(sdk.Count("Initialize"), 1) << "within a second of the network returning";
    EXPECT_EQ(mediator.CurrentMediatorState().Value(), MState::Initializing);

    sdk.Listener->OnSdkInitialized(AdSdkConfiguration{"DE"});
    loop.Frame();
    EXPECT_EQ(mediator.CurrentMediatorState().Value(), MState::Working);
    EXPECT_EQ(userInfo.CountryCode.Value(), "DE");
    EXPECT_EQ(sdk.Count("LoadRewardedAd"), 1);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
}

TEST_F(AdSdkMediatorTest, ConcurrentLoadsShareOneSdkRequestAndItsAnswer) {
    StartWorking(false, false);
    // The load begun at start-up is still unanswered, so both calls join it and the count stays at
    // one.
    Task<AdLoadResult> first = mediator.LoadInterVideoAsync();
    Task<AdLoadResult> second = mediator.LoadInterVideoAsync();
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
    sdk.Listener->OnAdLoaded(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    EXPECT_EQ(first.GetResult().State, AdLoadState::Loaded);
    EXPECT_EQ(second.GetResult().State, AdLoadState::Loaded);
    EXPECT_TRUE(mediator.IsInterVideoReady().Value());
    EXPECT_EQ(mediator.LoadInterVideoAsync().GetResult().State, AdLoadState::Loaded) << "a loaded ad answers at once";
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
}

TEST_F(AdSdkMediatorTest, FailedLoadsRetryAfterTheGrowingBackOffAndASuccessResetsIt) {
    StartWorking(true, false);
    AdSdkError error;
    error.Message = "no fill";
    // Fails the open request and measures the time to the next one. The limit of 2000 frames is
    // 200 seconds, so a missing retry gives a result far outside the expected range.
    auto secondsToNextRequest = [&] {
        const int before = sdk.Count("LoadRewardedAd");
        sdk.Listener->OnAdLoadFailed(AdSdkFormat::Rewarded, "reward-unit", error);
        const double start = Time::TimeSinceStart();
        for (int i = 0; i < 2000 && sdk.Count("LoadRewardedAd") == before; ++i) loop.Frame();
        return Time::TimeSinceStart() - start;
    };
    // Each wait is twice the previous one plus 0.5: 0.5, then 1.5, then 3.5. The tolerance of 0.15
    // allows for one 0.1-second frame.
    for (double expected : {0.5, 1.5, 3.5, 7.5, 15.5}) EXPECT_NEAR(secondsToNextRequest(), expected, 0.15);
    sdk.Listener->OnAdLoaded(AdSdkFormat::Rewarded, "reward-unit", AdSdkInfo{});
    EXPECT_TRUE(mediator.IsRewardedVideoReady().Value());
    // The loaded ad has to be used up before there is a new request that can fail.
    Task<AdShowResult> show = mediator.ShowRewardedVideoAsync(AdPlacementInfo("Spot", "Spot", 1, 0));
    sdk.Listener->OnAdDisplayed(AdSdkFormat::Rewarded, "reward-unit", Info("c"));
    sdk.Listener->OnAdHidden(AdSdkFormat::Rewarded, "reward-unit", Info("c"));
    Await(show);
    // Without the reset the sixth wait would be 2 * 15.5 + 0.5 = 31.5 seconds.
    EXPECT_NEAR(secondsToNextRequest(), 0.5, 0.15);
}

enum class Script { InterShown, RewardEarned, RewardClosedEarly, InterDisplayFailed };

// A counter rises only for a show that ends as Showed; an early close and a display error leave
// both at 0.
struct ShowCase {
    const char* name;
    Script script;
    AdShowState expected;
    int sessionInter;
    int sessionRewarded;
    const char* lastRevenueResult;
};

// Adds the parameter to the shared fixture, so these cases use the same start-up as the plain
// tests.
class AdSdkMediatorShowTest : public AdSdkMediatorTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdSdkMediatorShowTest, TurnsTheCallbacksIntoTheResultEventsAndANewLoad) {
    const ShowCase& row = GetParam();
    StartWorking();
    const bool rewarded = row.script == Script::RewardEarned || row.script == Script::RewardClosedEarly;
    const AdSdkFormat format = rewarded ? AdSdkFormat::Rewarded : AdSdkFormat::Interstitial;
    const std::string unit = rewarded ? "reward-unit" : "inter-unit";
    // Taken after the start-up loads, so that only a load following the show can raise the count.
    const int loadsBefore = sdk.Count(rewarded ? "LoadRewardedAd" : "LoadInterstitial");
    // The first two texts differ to show which one is used: the SDK call and the origin parameter
    // both carry Spot.
    const AdPlacementInfo placement("Spot", "Item", 3, 1);
    Task<AdShowResult> show =
        rewarded ? mediator.ShowRewardedVideoAsync(placement) : mediator.ShowInterVideoAsync(placement);
    EXPECT_EQ(sdk.Last(rewarded ? "ShowRewardedAd" : "ShowInterstitial"), unit + " Spot");
    EXPECT_FALSE(FocusEventsPass()) << "focus and pause are held back during the show";
    // The ready flag decides before the running show does, so this second request gets NotReady
    // and not AlreadyShowing.
    EXPECT_EQ((rewarded ? mediator.ShowRewardedVideoAsync(placement) : mediator.ShowInterVideoAsync(placement))
                  .GetResult()
                  .State,
              AdShowState::NotReady)
        << "the flag is cleared while the ad shows";

    if (row.script == Script::InterDisplayFailed) {
        AdSdkError error;
        error.Message = "broken";
        sdk.Listener->OnAdDisplayFailed(format, unit, error, Info("creative-9"));
    } else {
        sdk.Listener->OnAdDisplayed(format, unit, Info("creative-9"));
        // Only the reward callback separates RewardEarned from RewardClosedEarly; display and hide
        // arrive in both.
        if (row.script == Script::RewardEarned) sdk.Listener->OnRewardReceived(unit, Info("creative-9"));
        sdk.Listener->OnAdHidden(format, unit, Info("creative-9"));
    }
    const AdShowResult result = Await(show);

    EXPECT_EQ(result.State, row.expected) << result.ToString();
    if (row.script == Script::InterDisplayFailed) {
        // The id comes from the ad info and the rest from the error message.
        EXPECT_EQ(result.Error, "Ad instance id = creative-9. broken");
    }
    EXPECT_TRUE(FocusEventsPass());
    EXPECT_EQ(profile.SessionInterVideoCounter.Value(), row.sessionInter);
    EXPECT_EQ(profile.SessionRewardedVideoCounter.Value(), row.sessionRewarded);
    ASSERT_FALSE(analytics.Events.empty());
    EXPECT_EQ(analytics.Events.front().Name, "Ad Watch");
    EXPECT_EQ(analytics.Events.front().Parameters.TextOf("origin"), "Spot");
    EXPECT_EQ(analytics.Events.back().Parameters.TextOf("result"), row.lastRevenueResult);
    EXPECT_GT(sdk.Count(rewarded ? "LoadRewardedAd" : "LoadInterstitial"), loadsBefore) << "a new load follows";
}

INSTANTIATE_TEST_SUITE_P(
    Flows, AdSdkMediatorShowTest,
    ::testing::Values(ShowCase{"InterShown", Script::InterShown, AdShowState::Showed, 1, 0, "Success"},
                      ShowCase{"RewardEarned", Script::RewardEarned, AdShowState::Showed, 0, 1, "Success"},
                      ShowCase{"RewardClosedEarly", Script::RewardClosedEarly, AdShowState::Closed, 0, 0, "Aborted"},
                      ShowCase{"InterDisplayFailed", Script::InterDisplayFailed, AdShowState::MediatorError, 0, 0,
                               "Error"}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(AdSdkMediatorTest, ASecondShowWhileOneRunsIsRefusedAndNothingLoadedIsNotReady) {
    StartWorking(false, false);
    EXPECT_EQ(Await(mediator.ShowInterVideoAsync(AdPlacementInfo("a", "a", 0, 0))).State, AdShowState::NotReady);
    sdk.Listener->OnAdLoaded(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    Task<AdShowResult> first = mediator.ShowInterVideoAsync(AdPlacementInfo("a", "a", 0, 0));
    // A new ad is loaded while the first still shows, which sets the ready flag again; only then
    // can the refusal be AlreadyShowing instead of NotReady.
    sdk.Listener->OnAdLoaded(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    EXPECT_EQ(mediator.ShowInterVideoAsync(AdPlacementInfo("b", "b", 0, 0)).GetResult().State,
              AdShowState::AlreadyShowing);
    EXPECT_FALSE(first.IsCompleted());
}

TEST_F(AdSdkMediatorTest, SkipAdsPlaysTheCallbacksOnlyInADevelopmentBuild) {
    UseBuild(DevelopmentBuild);
    StartWorking();
    profile.SkipAds.SetValue(true);
    const int showsBefore = sdk.Count("ShowRewardedAd");
    Task<AdShowResult> skipped = mediator.ShowRewardedVideoAsync(AdPlacementInfo("Spot", "Spot", 1, 0));
    loop.Frames(3);
    // No SDK callback is sent for this show, so the mediator itself must have ended it.
    ASSERT_TRUE(skipped.IsCompleted()) << "after three frames";
    EXPECT_EQ(skipped.GetResult().State, AdShowState::Showed);
    EXPECT_EQ(profile.SessionRewardedVideoCounter.Value(), 1);
    EXPECT_EQ(sdk.Count("ShowRewardedAd"), showsBefore) << "no ad is shown";

    UseBuild(ReleaseBuild);
    // Reported as loaded again so that the show below is not refused as NotReady.
    sdk.Listener->OnAdLoaded(AdSdkFormat::Rewarded, "reward-unit", AdSdkInfo{});
    Task<AdShowResult> real = mediator.ShowRewardedVideoAsync(AdPlacementInfo("Spot", "Spot", 1, 0));
    EXPECT_EQ(sdk.Count("ShowRewardedAd"), showsBefore + 1) << "a release build ignores the switch";
    EXPECT_FALSE(real.IsCompleted());
}

TEST_F(AdSdkMediatorTest, TheAdIsMutedOnlyWhenThePlayerMutedTheGame) {
    StartWorking();
    profile.Music.SetValue(AudioState::TemporaryMuted);
    // Only the mute setting sent at the start of the show matters, so the result is dropped.
    mediator.ShowInterVideoAsync(AdPlacementInfo("a", "a", 0, 0)).Forget();
    EXPECT_EQ(sdk.Last("SetMuted"), "false") << "the hold around a show is not the player's mute";
    // Ends the first show, or the rewarded one below would be refused as already showing.
    sdk.Listener->OnAdDisplayed(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    sdk.Listener->OnAdHidden(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    profile.Music.SetValue(AudioState::Muted);
    mediator.ShowRewardedVideoAsync(AdPlacementInfo("a", "a", 0, 0)).Forget();
    EXPECT_EQ(sdk.Last("SetMuted"), "true");
}

TEST_F(AdSdkMediatorTest, TheBannerFollowsTheWishTheNetworkAndEveryHolder) {
    Start();
    // The wish is made before the network and the SDK are there, and must be remembered until both
    // are.
    mediator.IsBannerRequired().SetValue(true);
    loop.Frames(5);
    reachability.SetValue(Reach::Reachable);
    loop.Frames(11);
    sdk.Listener->OnSdkInitialized(AdSdkConfiguration{"DE"});
    loop.Frame();
    EXPECT_EQ(sdk.Count("ShowBanner"), 1) << "required while offline: shown once the SDK is up and online";
    EXPECT_EQ(sdk.Last("SetBannerExtraParameter"), "banner-unit adaptive_banner=false");
    EXPECT_TRUE(mediator.IsBannerActive().Value());

    reachability.SetValue(Reach::NotReachable);
    mediator.IsBannerRequired().SetValue(false);
    // The network loss and the withdrawn wish together cause one hide, not two.
    EXPECT_EQ(sdk.Count("HideBanner"), 1);
    mediator.IsBannerRequired().SetValue(true);
    EXPECT_EQ(sdk.Count("ShowBanner"), 1) << "offline: not shown";
    reachability.SetValue(Reach::Reachable);
    EXPECT_EQ(sdk.Count("ShowBanner"), 2) << "the network's return shows it";

    // Holds are counted rather than kept as a flag, so the banner returns only after both are
    // disposed.
    Subscription first = mediator.TemporaryDisableBanner();
    Subscription second = mediator.TemporaryDisableBanner();
    EXPECT_FALSE(mediator.IsBannerActive().Value());
    first.Dispose();
    EXPECT_FALSE(mediator.IsBannerActive().Value()) << "one holder is left";
    second.Dispose();
    EXPECT_TRUE(mediator.IsBannerActive().Value());

    Subscription third = mediator.TemporaryDisableBanner();
    Subscription fourth = mediator.TemporaryDisableBanner();
    // Drops both holds at once although third and fourth are still alive.
    mediator.ReleaseBannerDeactivations();
    EXPECT_EQ(mediator.BannerDeactivations(), 0);
    EXPECT_TRUE(mediator.IsBannerActive().Value()) << "the release lets it back at once";
}

TEST_F(AdSdkMediatorTest, BannerCallbacksBecomeEventsAndClicks) {
    StartWorking();
    std::vector<AdShowState> events;
    int clicks = 0;
    Subscription onEvent = mediator.OnBannerEvent().Subscribe([&](const AdShowResult& r) { events.push_back(r.State); });
    Subscription onClick = mediator.RxBannerClicked().Subscribe([&](const Unit&) { ++clicks; });
    sdk.Listener->OnAdLoaded(AdSdkFormat::Banner, "banner-unit", Info("b-1"));
    AdSdkError error;
    error.CodeName = "NoFill";
    sdk.Listener->OnAdLoadFailed(AdSdkFormat::Banner, "banner-unit", error);
    sdk.Listener->OnAdClicked(AdSdkFormat::Banner, "banner-unit", Info("b-1"));
    // A banner load is reported as a show and a failed load as an error. Each of the two also
    // sends an Ad Watch event, while the click is counted apart.
    EXPECT_EQ(events, (std::vector<AdShowState>{AdShowState::Showed, AdShowState::MediatorError}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(analytics.Count("Banner Click"), 1);
    EXPECT_EQ(analytics.Count("Ad Watch"), 2);
}

struct HeightCase {
    bool tablet;
    float density;
    int height;
};

class AdSdkMediatorHeightTest : public AdSdkMediatorTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(AdSdkMediatorHeightTest, TheBannerHeightFollowsTheDevice) {
    sdk.Tablet = GetParam().tablet;
    sdk.Density = GetParam().density;
    // No frame runs and the SDK has not been initialized, so the height must be known without
    // either.
    Start();
    EXPECT_EQ(mediator.BannerHeight(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Devices, AdSdkMediatorHeightTest,
                         ::testing::Values(HeightCase{true, 2.0f, 220}, HeightCase{false, 2.625f, 183}));

}  // namespace
}  // namespace landrix

namespace landrix {
namespace {

class AdSdkMediatorPageTest : public AdSdkMediatorTest {
protected:
    // Runs one GUI pass and returns what Draw answered; presses have to be set on the gui
    // beforehand.
    DebugEntryResult Pass(RecordingGui& gui) {
        DebugEntryResult result = DebugEntryResult::Nothing;
        gui.RunPass([&](IGui& g) { result = mediator.Draw(g); });
        return result;
    }
};

TEST_F(AdSdkMediatorPageTest, ThePageShowsTheStateAndDrivesTheBannerAndTheTestShows) {
    EXPECT_EQ(mediator.Name(), "Ads SDK Mediator");
    EXPECT_TRUE(mediator.Foldable());
    EXPECT_FLOAT_EQ(mediator.SortingWeight(), 1.1f);
    RecordingGui before;
    // The mediator has not been started yet, so the page has a single label.
    EXPECT_EQ(Pass(before), DebugEntryResult::Nothing);
    EXPECT_EQ(before.Labels(), std::vector<std::string>{"Ads SDK still initializing"});

    // One kind is loaded and the other is not, so the two readiness labels differ and cannot be
    // swapped unnoticed.
    StartWorking(true, false);
    ASSERT_EQ(mediator.State(), ServiceState::Ready);
    // Makes the deactivation label show 1 and gives the Release button something to drop.
    auto hold = mediator.TemporaryDisableBanner();
    RecordingGui page;
    page.Press("Is Banner Required");
    EXPECT_EQ(Pass(page), DebugEntryResult::Nothing);
    EXPECT_EQ(page.Labels(), (std::vector<std::string>{"Is Rewarded Video Ready: False",
                                                        "Is Interstitial Video Ready: True", "Country Code: DE",
                                                        "Banner Height: " + std::to_string(mediator.BannerHeight()),
                                                        "Temporary Deactivation: 1"}));
    EXPECT_TRUE(mediator.IsBannerRequired().Value()) << "the toggle writes the wish";

    // Each pass gets a new gui, so earlier presses and labels do not carry over.
    RecordingGui release;
    release.Press("Release");
    Pass(release);
    EXPECT_EQ(mediator.BannerDeactivations(), 0);

    RecordingGui show;
    show.Press("Show Inter");
    EXPECT_EQ(Pass(show), DebugEntryResult::Close);
    // After the page has closed, the show is given one frame to reach the SDK.
    loop.Frame();
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 1);
    EXPECT_FALSE(FocusEventsPass()) << "focus events are held while the test ad shows";
    sdk.Listener->OnAdDisplayed(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    sdk.Listener->OnAdHidden(AdSdkFormat::Interstitial, "inter-unit", AdSdkInfo{});
    // Lets the show finish; focus events are expected to pass again only after that.
    loop.Frames(3);
    EXPECT_TRUE(FocusEventsPass());

    LogCapture log;
    // Release already took this hold off the counter, so the dispose finds 0, logs that it cannot
    // decrease and leaves it there.
    hold.Dispose();
    EXPECT_EQ(mediator.BannerDeactivations(), 0) << "a hold released after Release does not go below zero";
    EXPECT_TRUE(log.Contains("unable to decrease"));

    RecordingGui debugger;
    debugger.Press("Show Debugger");
    EXPECT_EQ(Pass(debugger), DebugEntryResult::Close);
    EXPECT_EQ(sdk.Count("ShowMediationDebugger"), 1);
}

}  // namespace
}  // namespace landrix
