/*
 * Checks the ad facade against a scripted mediator: how show states become results and counters,
 * how long the input lock and the music mute are held, and how a load ends on a time-out, a cancel
 * or an error. A test assigns the mediator's load and show functions, starts a show and then runs
 * frames by hand until the task completes. The facade is built over the fixture's own
 * reachability, profile, popup loader and mediator, so a test changes those to set the scene and
 * reads them back afterwards. The last tests call the mediator's load with a time-out directly,
 * because the facade folds several load endings into one result.
 */
#include "core/Core/Monetization/Advertisement/AdsService.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "core/Core/App/Audio/Helpers/AudioUtility.h"
#include "core/Core/Monetization/Advertisement/AdsMediator.h"
#include "core/Core/UI/Loaders/PanelLoaderFromCatalog.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "support/FakeAdsMediator.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using testing::FakeAdsMediator;
using Reach = NetworkService::NetworkState;

// The task is already complete, so a test that uses this goes on to the show without waiting for a
// load.
Task<AdLoadResult> Loaded() { return Tasks::FromResult(AdLoadResult::Ready()); }

// The facade over the scripted mediator, online, with a live event system to lock.
class AdsServiceTest : public ::testing::Test {
protected:
    AdsServiceTest() { ads.ConstructOver(reachability, profile, noInternet, &mediator); }
    // The time scale is static and outlives the fixture; without this a test that stops time would
    // leave it stopped for the next one.
    ~AdsServiceTest() override { Time::SetTimeScale(1.0f); }

    template <class T>
    T Await(Task<T> task, int maxFrames = 400) {
        // The frame limit turns a hang into a test failure. Taking the result of a faulted task
        // rethrows its exception, so tests that expect a fault run the frames themselves.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) loop.Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    AdPlacementInfo Placement() const { return AdPlacementInfo("Spot", "Spot", 2, 1); }

    // Members are built from the top down, so the loop and the scene exist before the event
    // system's object is created. The facade is declared after everything it is constructed over
    // and is therefore destroyed before it.
    testing::ManualLoop loop;
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    EventSystem* events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    ReactiveProperty<Reach> reachability{Reach::Reachable};
    CommonProfile profile;
    PanelLoaderFromCatalog<NoInternetPopup> noInternet{CatalogRef("no-internet"), PanelOptions::None};
    FakeAdsMediator mediator;
    AdsService ads;
    CancellationTokenSource cts;
};

enum class Kind { Inter, Rewarded };

// Each row gets a fresh fixture and profile, so the two counts are the totals after a single show.
struct MappingCase {
    const char* name;
    Kind kind;
    AdShowState shown;
    AdsResult expected;
    int interCounted;
    int rewardedCounted;
};

class AdsServiceMappingTest : public AdsServiceTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(AdsServiceMappingTest, MapsTheShowCountsAndHoldsLockAndMuteOnlyAroundTheAd) {
    const MappingCase& row = GetParam();
    // These stay empty until the mediator's show runs. A show that never reaches the mediator then
    // fails the comparisons with true and TemporaryMuted instead of passing on a default value.
    std::optional<bool> lockedDuringShow;
    std::optional<AudioState> musicDuringShow;
    std::optional<AdsResult> callback;
    auto show = [&](const AdPlacementInfo& placement) {
        EXPECT_EQ(placement.Origin, "Spot");
        EXPECT_EQ(placement.Demand, 2);
        // The lock and the mute are sampled inside the show, the one moment when both must be
        // held; after the await both must be gone.
        lockedDuringShow = !events->Enabled();
        musicDuringShow = profile.Music.Value();
        return Tasks::FromResult(AdShowResult(row.shown, false, ""));
    };
    mediator.LoadInter = mediator.LoadReward = Loaded;
    mediator.ShowInter = mediator.ShowReward = show;
    ads.OnRewardedShownResult = [&](AdsResult result) { callback = result; };

    Task<AdsResult> answer = row.kind == Kind::Inter ? ads.ShowInterstitial(Placement(), cts)
                                                     : ads.ShowRewarded(Placement(), cts);

    EXPECT_EQ(Await(answer), row.expected);
    EXPECT_EQ(lockedDuringShow, true);
    EXPECT_EQ(musicDuringShow, AudioState::TemporaryMuted);
    EXPECT_TRUE(events->Enabled()) << "the input lock is released";
    EXPECT_EQ(profile.Music.Value(), AudioState::Enabled) << "the audio hold is released";
    EXPECT_EQ(AudioUtility::Holders(), 0);
    EXPECT_EQ(profile.InterVideoCounter.Value(), row.interCounted);
    EXPECT_EQ(profile.RewardedVideoCounter.Value(), row.rewardedCounted);
    if (row.kind == Kind::Rewarded)
        EXPECT_EQ(callback, row.expected);
    else
        EXPECT_FALSE(callback.has_value()) << "only rewarded shows reach the callback";
}

// Closed is where the two kinds part: an interstitial that was closed is a Success and is counted,
// while a rewarded ad that was closed is Canceled and not counted. A rewarded show state of
// Canceled, on the other hand, is answered as Failed.
INSTANTIATE_TEST_SUITE_P(
    ShowStates, AdsServiceMappingTest,
    ::testing::Values(MappingCase{"InterShowed", Kind::Inter, AdShowState::Showed, AdsResult::Success, 1, 0},
                      MappingCase{"InterClosed", Kind::Inter, AdShowState::Closed, AdsResult::Success, 1, 0},
                      MappingCase{"InterNotReady", Kind::Inter, AdShowState::NotReady, AdsResult::NotReady, 0, 0},
                      MappingCase{"InterAlreadyShowing", Kind::Inter, AdShowState::AlreadyShowing,
                                  AdsResult::Failed, 0, 0},
                      MappingCase{"InterMediatorError", Kind::Inter, AdShowState::MediatorError,
                                  AdsResult::Failed, 0, 0},
                      MappingCase{"RewardedShowed", Kind::Rewarded, AdShowState::Showed, AdsResult::Success, 0, 1},
                      MappingCase{"RewardedClosed", Kind::Rewarded, AdShowState::Closed, AdsResult::Canceled, 0, 0},
                      MappingCase{"RewardedNotReady", Kind::Rewarded, AdShowState::NotReady, AdsResult::NotReady,
                                  0, 0},
                      MappingCase{"RewardedCanceled", Kind::Rewarded, AdShowState::Canceled, AdsResult::Failed,
                                  0, 0}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.name); });

TEST_F(AdsServiceTest, WithoutAMediatorEveryShowFails) {
    // A null mediator is an accepted setup: the show answers Failed, the reward reads as not
    // ready, and input does not stay locked.
    AdsService bare;
    bare.ConstructOver(reachability, profile, noInternet, nullptr);
    EXPECT_EQ(Await(bare.ShowRewarded(Placement(), cts)), AdsResult::Failed);
    EXPECT_FALSE(bare.IsRewardReady().Value());
    EXPECT_TRUE(events->Enabled());
}

TEST_F(AdsServiceTest, AMediatorThatNeverLoadsFailsAfterThreeSecondsOneAttemptAFrame) {
    Task<AdsResult> answer = ads.ShowInterstitial(Placement(), cts);
    // A second holds about sixty frames here, so this stops one second into the three second
    // limit, with the show still pending.
    loop.Frames(60);
    EXPECT_FALSE(answer.IsCompleted());
    EXPECT_FALSE(events->Enabled()) << "input is locked while the ad loads";
    EXPECT_EQ(Await(answer), AdsResult::Failed);
    // Three seconds at one attempt a frame make about 180 loads; the bounds leave a few frames of
    // slack at either end.
    EXPECT_GE(mediator.InterLoads, 170);
    EXPECT_LE(mediator.InterLoads, 185) << "immediate errors are retried once a frame, not in a loop";
    EXPECT_EQ(mediator.InterShows, 0);
    EXPECT_TRUE(events->Enabled());
    EXPECT_EQ(AudioUtility::Holders(), 0) << "no audio hold without a show";
}

TEST_F(AdsServiceTest, ThePausedGameStillEndsTheLoadOnRealTime) {
    // This load never completes by itself, so the time limit alone can end the show.
    CompletionSource<AdLoadResult> never;
    mediator.LoadReward = [&] { return never.GetTask(); };
    Time::SetTimeScale(0.0f);
    Task<AdsResult> answer = ads.ShowRewarded(Placement(), cts);
    // At scale zero, scaled time stands still and would never reach the limit. 200 frames are
    // about 3.3 seconds, just past the three second limit on real time.
    EXPECT_EQ(Await(answer, 200), AdsResult::Failed);
    EXPECT_TRUE(events->Enabled());
}

TEST_F(AdsServiceTest, TheCallerCancellingDuringTheLoadAborts) {
    CompletionSource<AdLoadResult> pending;
    mediator.LoadReward = [&] { return pending.GetTask(); };
    std::optional<AdsResult> callback;
    ads.OnRewardedShownResult = [&](AdsResult result) { callback = result; };
    Task<AdsResult> answer = ads.ShowRewarded(Placement(), cts);
    loop.Frames(10);
    // The cancel comes after ten frames, long before the time limit, so the answer is Aborted and
    // not Failed. The rewarded callback stays silent for it, although it does report Canceled and
    // Failed shows.
    cts.Cancel();
    EXPECT_EQ(Await(answer), AdsResult::Aborted);
    EXPECT_TRUE(events->Enabled());
    EXPECT_FALSE(callback.has_value());
}

TEST_F(AdsServiceTest, AMutedGameStaysMutedAcrossTheShow) {
    // Releasing the audio hold has to bring back the state from before the show; going to Enabled
    // would unmute a player who chose silence.
    profile.Music.SetValue(AudioState::Muted);
    mediator.LoadInter = Loaded;
    mediator.ShowInter = [](const AdPlacementInfo&) { return Tasks::FromResult(AdShowResult::Showed()); };
    EXPECT_EQ(Await(ads.ShowInterstitial(Placement(), cts)), AdsResult::Success);
    EXPECT_EQ(profile.Music.Value(), AudioState::Muted);
}

TEST_F(AdsServiceTest, AThrowingShowFailsTheTaskAndReleasesLockAndMute) {
    mediator.LoadInter = Loaded;
    mediator.ShowInter = [](const AdPlacementInfo&) -> Task<AdShowResult> { throw std::runtime_error("sdk crashed"); };
    Task<AdsResult> answer = ads.ShowInterstitial(Placement(), cts);
    // The frames are run here and not through Await, which would rethrow the exception before the
    // lock and the mute could be checked.
    for (int i = 0; i < 10 && !answer.IsCompleted(); ++i) loop.Frame();
    EXPECT_TRUE(answer.IsFaulted());
    EXPECT_TRUE(events->Enabled());
    EXPECT_EQ(profile.Music.Value(), AudioState::Enabled);
    EXPECT_EQ(AudioUtility::Holders(), 0);
}

TEST_F(AdsServiceTest, OfflineWithTheAdLoadedShowsItWithoutThePopup) {
    reachability.SetValue(Reach::NotReachable);
    // The ready flag is what sets this apart from the offline case with the popup: an ad that is
    // already loaded needs no network.
    mediator.RewardReady.SetValue(true);
    mediator.LoadReward = Loaded;
    mediator.ShowReward = [](const AdPlacementInfo&) { return Tasks::FromResult(AdShowResult::Showed()); };
    EXPECT_EQ(Await(ads.ShowRewarded(Placement(), cts)), AdsResult::Success);
    // Unloaded shows that the panel was not even created, which says more than that it was hidden.
    EXPECT_EQ(noInternet.State().Value(), PanelLoaderState::Unloaded);
}

// The load with a time-out on its own, where the kind of ending stays visible.
struct LoadEnding {
    const char* name;
    float timeScale;
    // The cancel is sent after sixty frames, about one second, and so ahead of the three second
    // limit.
    bool cancelAtOneSecond;
    AdLoadState expected;
};

class AdsMediatorLoadTest : public AdsServiceTest, public ::testing::WithParamInterface<LoadEnding> {};

TEST_P(AdsMediatorLoadTest, EndsOnTheFirstLimitReached) {
    const LoadEnding& row = GetParam();
    Time::SetTimeScale(row.timeScale);
    CancellationTokenSource caller;
    CompletionSource<AdLoadResult> never;
    // The load never answers, so the ending can come only from the time limit or from the caller's
    // token.
    std::function<Task<AdLoadResult>()> repeater = [&] { return never.GetTask(); };
    Task<AdLoadResult> load = AdsMediator::LoadVideoAsync(repeater, 3.0f, caller.Token());
    loop.Frames(60);
    if (row.cancelAtOneSecond) caller.Cancel();
    // Without a cancel about 120 more frames reach the limit and give Timeout; with one, the load
    // ends as Canceled first.
    const AdLoadResult result = Await(load, 400);
    EXPECT_EQ(result.State, row.expected) << result.ToString();
}

INSTANTIATE_TEST_SUITE_P(Limits, AdsMediatorLoadTest,
                         ::testing::Values(LoadEnding{"FrameTime", 1.0f, false, AdLoadState::Timeout},
                                           LoadEnding{"Cancelled", 1.0f, true, AdLoadState::Canceled}),
                         [](const ::testing::TestParamInfo<LoadEnding>& info) { return std::string(info.param.name); });

TEST_F(AdsServiceTest, TheLoadReportsItsTimeoutAndErrorsInTheirWords) {
    // Errors returned by the load are retried until the limit, and the final report speaks of the
    // time-out, not of the last error "x".
    std::function<Task<AdLoadResult>()> failing = [] { return Tasks::FromResult(AdLoadResult::MediatorError("x")); };
    const AdLoadResult timedOut = Await(AdsMediator::LoadVideoAsync(failing, 3.0f, {}));
    EXPECT_EQ(timedOut.ToString(), "Timeout; Error=Ad wasn't loaded during 3 seconds;");

    // A load that throws is told apart from one that returns an error: it ends as Unexpected and
    // carries the exception's text.
    std::function<Task<AdLoadResult>()> throwing = []() -> Task<AdLoadResult> { throw std::logic_error("broken"); };
    const AdLoadResult unexpected = Await(AdsMediator::LoadVideoAsync(throwing, 3.0f, {}));
    EXPECT_EQ(unexpected.State, AdLoadState::Unexpected);
    EXPECT_NE(unexpected.Error.find("broken"), std::string::npos);

    int attempts = 0;
    // The first two attempts return errors and the third is ready. The count staying at 3 shows
    // that loading stops at the first success.
    std::function<Task<AdLoadResult>()> third = [&] {
        return Tasks::FromResult(++attempts == 3 ? AdLoadResult::Ready() : AdLoadResult::MediatorError("x"));
    };
    EXPECT_EQ(Await(AdsMediator::LoadVideoAsync(third, 3.0f, {})).State, AdLoadState::Loaded);
    EXPECT_EQ(attempts, 3);
}

}  // namespace
}  // namespace landrix
