/*
 * Checks how the system view moves between the static logo, the splash, the loading screen and the
 * consent background. Each test calls Install to register templates and start the services, then
 * runs the view's show and hide tasks frame by frame and looks at the loaders' states. Releasing
 * the static logo brings up the splash, and HideLoading takes down one screen per call, the splash
 * before the loading screen. The timing tests count frames at 60 to the second, from the call
 * until the panel begins to hide.
 */
#include "core/Core/UI/SystemView/SystemView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SystemScreensFixture.h"
#include "core/Core/UI/SystemView/AppSplash.h"
#include "core/Core/UI/SystemView/LoadingPanel.h"
#include "core/Core/UI/SystemView/StaticLogoHider.h"

namespace landrix {
namespace {

// Installation is left to the tests, not done in the constructor, so that they can choose the
// loading panel's type or subscribe to the logo before anything starts.
class SystemViewTest : public testing::SystemScreensFixture {
protected:
    void Install(bool loadingIsALoadingPanel = true, bool withLogoHider = false) {
        if (loadingIsALoadingPanel)
            AddTemplate<LoadingPanel>(KnownGuids::LOADING);
        else
            AddTemplate<Panel>(KnownGuids::LOADING);
        AddTemplate<AppSplash>(KnownGuids::APP_SPLASH, [](AppSplash& splash) { splash._isShowLoadingProgress = true; });
        AddTemplate<Panel>(KnownGuids::CONSENT_BACKGROUND);
        InstallSystemView();
        if (withLogoHider) CoreExtensions::BindService<StaticLogoHider>(container);
        // Captures what is logged during the start, so that an error there fails the test even
        // when the services carry on.
        LogCapture errors;
        Start();
        for (const auto& entry : errors.Entries()) if (entry.Type == LogType::Error) ADD_FAILURE() << entry.Message;
        view = &Get<SystemView>();
    }

    // Runs the task to its end; the number of frames it took.
    int Run(const Task<>& task, int limit = 600) {
        // The default limit of 600 frames is ten seconds. The result is read only from a completed
        // task, since a timeout has already been reported.
        const int frames = FramesUntil([&] { return task.IsCompleted(); }, limit);
        EXPECT_TRUE(task.IsCompleted());
        if (task.IsCompleted()) task.GetResult();
        return frames;
    }
    // The frames from now until `panel` starts hiding, running `task` meanwhile. The panel may be
    // destroyed in the frame it hides, so its state is watched rather than read.
    int FramesUntilHiding(Panel& panel, const Task<>& task) {
        // The flag latches: once the panel has started to hide, later states cannot reset it. It
        // is declared before the subscription, which refers to it and is therefore destroyed
        // first.
        bool hiding = false;
        const Subscription watch = panel.State().Subscribe(
            [&hiding](PanelState state) { hiding = hiding || state == PanelState::Hiding || state == PanelState::Hide; });
        const int frames = FramesUntil([&hiding] { return hiding; });
        Run(task);
        return frames;
    }
    // Rounds instead of truncating, because a product such as 0.6f * 60 may fall just short of 36
    // and would otherwise lose a frame.
    static int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    SystemView* view = nullptr;
};

TEST_F(SystemViewTest, TheSplashReplacesTheStaticLogoWithoutAGap) {
    std::vector<std::string> seen;
    // Subscribed before the system view is bound, hence TryResolve and the null checks. The
    // splash's state is sampled at the very moment the logo begins to hide, which a check after
    // the fact could not show.
    auto watch = staticSplash->State().Subscribe([&](PanelState state) {
        if (state != PanelState::Hiding) return;
        auto* systemView = container.TryResolve<SystemView>();
        Panel* splash = systemView ? systemView->AppSplash().Panel() : nullptr;
        seen.push_back(splash && splash->State().Value() == PanelState::Show ? "logo hides over the splash"
                                                                             : "logo hides over nothing");
    });
    Install(true, true);
    // Install runs no frames, so the whole handover has to finish within Start; these templates
    // carry no animators to wait for.
    EXPECT_EQ(Get<StaticLogoHider>().State(), ServiceState::Ready);
    EXPECT_EQ(seen, std::vector<std::string>{"logo hides over the splash"});
    loop.Frames(5);
    EXPECT_EQ(view->StaticSplash().State().Value(), PanelLoaderState::Unloaded);
    EXPECT_EQ(view->AppSplash().State().Value(), PanelLoaderState::Showing);
}

TEST_F(SystemViewTest, HideLoadingHidesTheSplashFirstThenTheLoadingScreenAndNothingWhenNeitherShows) {
    Install();
    Run(view->HideLoading());  // neither is up: nothing to hide
    Run(view->ReleaseStaticLogo());
    Run(view->ShowLoading(2.5f));
    ASSERT_EQ(view->AppSplash().State().Value(), PanelLoaderState::Showing);
    ASSERT_EQ(view->Loading().State().Value(), PanelLoaderState::Showing);
    // The cast yields a panel because Install registers a LoadingPanel under this key by default.
    EXPECT_FLOAT_EQ(dynamic_cast<LoadingPanel*>(view->Loading().Panel())->AverageLoadingTime(), 2.5f);

    Run(view->HideLoading());
    EXPECT_EQ(view->AppSplash().State().Value(), PanelLoaderState::Unloaded);
    EXPECT_EQ(view->Loading().State().Value(), PanelLoaderState::Showing) << "one call hides one screen";
    Run(view->HideLoading());
    EXPECT_EQ(view->Loading().State().Value(), PanelLoaderState::Unloaded);
}

TEST_F(SystemViewTest, EachScreenStaysUpForItsMinimumTime) {
    struct Case {
        const char* screen;
        float upFor;       // seconds the screen has been up when HideLoading is called
        float waitsFor;    // seconds until its hide starts
        int extraFrames;   // and frames beyond that
    };
    // The loading screen's minimum counts from when it appeared: after 0.4 s it waits the
    // remaining 0.6 s, after 1.5 s nothing. The splash waits its full second and a frame from the
    // call, whether it was up for 0.4 s or 60 s.
    const Case cases[] = {
        {"loading", 0.4f, 0.6f, 0},
        {"loading", 1.5f, 0.0f, 0},
        {"splash", 0.4f, 1.0f, 1},
        {"splash", 60.0f, 1.0f, 1},
    };
    Install();
    // Each case hides the screen it showed, so only one is up at a time and HideLoading has no
    // choice to make.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " up for " + std::to_string(c.upFor));
        const bool splash = std::string(c.screen) == "splash";
        Run(splash ? view->ReleaseStaticLogo() : view->ShowLoading(0));
        Panel* panel = (splash ? view->AppSplash() : view->Loading()).Panel();
        ASSERT_NE(panel, nullptr);
        loop.Frames(FramesOf(c.upFor));
        const int waited = FramesUntilHiding(*panel, view->HideLoading());
        // For a splash this expects 60 + 1 = 61 frames, for the first loading case 36, with one
        // frame of tolerance either way.
        EXPECT_NEAR(waited, FramesOf(c.waitsFor) + c.extraFrames, 1);
        loop.Frames(3);
    }
}

TEST_F(SystemViewTest, APlainPanelUnderLoadingShowsAndHidesWithoutAMinimumTime) {
    Install(false);
    Run(view->ShowLoading(3.0f));
    Panel* panel = view->Loading().Panel();
    ASSERT_NE(panel, nullptr);
    // With no LoadingPanel here, the average time passed to ShowLoading does not delay the hide
    // either.
    EXPECT_EQ(dynamic_cast<LoadingPanel*>(panel), nullptr);
    EXPECT_EQ(panel->State().Value(), PanelState::Show);
    EXPECT_LE(FramesUntilHiding(*panel, view->HideLoading()), 1);
}

TEST_F(SystemViewTest, TheBackgroundShowsOnceHoweverOftenItIsAskedFor) {
    Install();
    Run(view->HideBackground());  // not showing: nothing happens
    EXPECT_EQ(templateLoads[KnownGuids::CONSENT_BACKGROUND], 0);
    Run(view->ShowBackground());
    Panel* first = view->ConsentBackground().Panel();
    Run(view->ShowBackground());
    // The same panel pointer and a load count of 1 show that the second request reused the
    // background instead of stacking another over it.
    EXPECT_EQ(view->ConsentBackground().Panel(), first);
    EXPECT_EQ(templateLoads[KnownGuids::CONSENT_BACKGROUND], 1);
    EXPECT_EQ(systemRoot.GetTransform().ChildCount(), 2) << "the static logo and one background";
    Run(view->HideBackground());
    EXPECT_EQ(view->ConsentBackground().State().Value(), PanelLoaderState::Unloaded);
}

}  // namespace
}  // namespace landrix
