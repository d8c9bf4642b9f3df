/*
 * Drives a splash screen, built by hand, through start-up and checks its slider, its texts and its
 * hold on the ads banner. The fixture starts five scripted services whose gates stay closed, so a
 * test decides which of them completes or fails, and when. MakeSplash wires the splash to those
 * services and Show runs its first frame; after that a test opens gates, runs frames and reads the
 * recorded slider targets. The order in which gates open matters, because the slider follows the
 * latest completion and not the furthest one.
 */
#include "core/Core/UI/SystemView/AppSplash.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PanelTestSupport.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/FakeAdsMediator.h"

namespace landrix {

// Services that load when the test says so, under the class names the splash follows.
namespace fake {
class ScriptedService : public Service {
public:
    void Finish() { _gate.TrySetResult(); }
    void Fail() { _gate.TrySetException(std::make_exception_ptr(std::runtime_error("failed on purpose"))); }

protected:
    // Suspends until Finish or Fail completes the gate. After Fail the await rethrows, and the
    // service ends up in the Failed state.
    Task<> InitializeAsync() override {
        const Task<> gate = _gate.GetTask();
        co_await gate;
    }

private:
    CompletionSource<> _gate;
};
class ConfigService : public ScriptedService {};
class NetworkService : public ScriptedService {};
class UserConsent : public ScriptedService {};
class ServerService : public ScriptedService {};
class AnalyticsService : public ScriptedService {};
}  // namespace fake

namespace {

// The services and the banner the splash follows; a base of its own so it outlives the scene.
struct AppSplashServices {
    fake::ConfigService config;
    fake::NetworkService network;
    fake::UserConsent consent;
    fake::ServerService server;
    fake::AnalyticsService analytics;
    std::vector<Service*> services;
    testing::FakeAdsMediator ads;
};

// Bases are built left to right and destroyed in reverse, so the services must stay listed before
// PanelFixture: the splash is given pointers to them and to the ads fake.
class AppSplashTest : protected AppSplashServices, public testing::PanelFixture {
protected:
    AppSplashTest() {
        services = {&config, &network, &consent, &server, &analytics};
        // With no dependencies to wait for, all five loads start here and stop at their own gates,
        // so tests may complete them out of list order.
        for (Service* service : services) {
            service->CollectDependencies({});
            service->Load().Forget();
        }
    }

    AppSplash& MakeSplash(bool showProgress) {
        auto& object = GameObject::Create("AppSplash");
        object.AddComponent<RectTransform>();
        AppSplash& splash = object.AddComponent<AppSplash>();
        splash.Construct(localizer, nullptr, navigation, services, nullptr, nullptr, nullptr, &ads);
        splash._isShowLoadingProgress = showProgress;
        splash._slider = &GameObject::Create("Slider", &object.GetTransform()).AddComponent<Slider>();
        splash._slider->SetMaxValue(100);
        // Takes the addresses of the pointer fields, so that the loop can fill each one with a
        // Text of its own.
        for (Text** text : {&splash._currentLoadingModule, &splash._userId, &splash._appVersion, &splash._loadingProgress})
            *text = &GameObject::Create("Text", &object.GetTransform()).AddComponent<Text>();
        return splash;
    }
    void Show(AppSplash& splash) {
        splash.ShowAsync().Forget();
        loop.Frame();
    }
    // Reads the object's own active flag, not its parents', so "(hidden)" means this very text was
    // switched off.
    static std::string TextOf(const Text* text) { return text->GetGameObject().ActiveSelf() ? text->GetText() : "(hidden)"; }
};

TEST_F(AppSplashTest, TheSliderHeadsForTheStepThatCompletedLastEvenWhenThatMovesItBack) {
    AppSplash& splash = MakeSplash(true);
    Show(splash);
    EXPECT_EQ(TextOf(splash._currentLoadingModule), "splash.loading.first");
    server.Finish();
    // The server's step aims at 60, and 70 frames are enough for the slider to arrive.
    loop.Frames(70);
    EXPECT_FLOAT_EQ(splash._slider->Value(), 60.0f);
    consent.Finish();
    // The consent step aims at 25, so partway through the move the value must lie between 25 and
    // 60.
    loop.Frames(30);
    EXPECT_LT(splash._slider->Value(), 60.0f) << "on its way back down";
    EXPECT_GT(splash._slider->Value(), 25.0f);
    loop.Frames(40);
    EXPECT_FLOAT_EQ(splash._slider->Value(), 25.0f);
    EXPECT_EQ(splash.SliderTargets(), (std::vector<float>{60, 25}));
    EXPECT_EQ(TextOf(splash._currentLoadingModule), "splash.loading.third");
    EXPECT_EQ(TextOf(splash._loadingProgress), "splash.loading.progress(25)");
}

TEST_F(AppSplashTest, AFailedServiceMovesTheSliderLikeAReadyOneAndStepsWithoutTextKeepThePreviousText) {
    AppSplash& splash = MakeSplash(true);
    Show(splash);
    network.Finish();
    loop.Frame();
    EXPECT_EQ(TextOf(splash._currentLoadingModule), "splash.loading.second");
    // The network step has already aimed at 10. The failure now aims at 80 and config, within the
    // same frame, at 3; both targets are recorded, though the slider ends at the last.
    analytics.Fail();
    config.Finish();
    loop.Frames(70);
    EXPECT_EQ(analytics.State(), ServiceState::Failed);
    EXPECT_EQ(splash.SliderTargets(), (std::vector<float>{10, 80, 3}));
    EXPECT_FLOAT_EQ(splash._slider->Value(), 3.0f);
    EXPECT_EQ(TextOf(splash._currentLoadingModule), "splash.loading.second");
}

TEST_F(AppSplashTest, TheFinalWaitRunsToAHundredThenWaitsASecondAndAFrame) {
    AppSplash& splash = MakeSplash(true);
    Show(splash);
    EXPECT_EQ(TextOf(splash._appVersion).rfind("splash.version(", 0), 0u);
    EXPECT_EQ(ads.Holds, 1) << "no banner over the splash";
    auto waiting = splash.WaitMinimumDelay();
    EXPECT_EQ(TextOf(splash._currentLoadingModule), "splash.loading.fifth");
    // One second is 60 frames here, and the extra frame makes 61.
    const int frames = FramesUntil([&] { return waiting.IsCompleted(); });
    EXPECT_EQ(frames, 61);
    EXPECT_FLOAT_EQ(splash._slider->Value(), 100.0f);
    splash.Hide();
    loop.Frames(3);
    EXPECT_EQ(ads.Holds, 0);
    // This step would aim at 60, as in the first test, but the hidden splash no longer follows it.
    server.Finish();
    loop.Frames(70);
    EXPECT_EQ(splash.SliderTargets(), (std::vector<float>{100})) << "a step after the hide changes nothing";
}

TEST_F(AppSplashTest, WithoutProgressTheSplashIsAPlainPicture) {
    AppSplash& splash = MakeSplash(false);
    Show(splash);
    // The downcast is valid because the fixture fills the list with ScriptedService descendants
    // only.
    for (Service* service : services) static_cast<fake::ScriptedService*>(service)->Finish();
    loop.Frames(5);
    EXPECT_TRUE(splash.SliderTargets().empty());
    EXPECT_EQ(TextOf(splash._currentLoadingModule), "(hidden)");
    EXPECT_EQ(TextOf(splash._appVersion), "(hidden)");
    auto waiting = splash.WaitMinimumDelay();
    // With progress off the one-second wait is dropped and only the single frame remains.
    EXPECT_EQ(FramesUntil([&] { return waiting.IsCompleted(); }), 1);
}

}  // namespace
}  // namespace landrix
