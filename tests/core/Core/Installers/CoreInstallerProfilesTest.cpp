/*
 * Runs CoreInstaller against a whole bootstrap scene and checks the profile, wallet and timer
 * services together rather than one at a time. InstalledCore builds the scene, installs the panels
 * and the core bindings and resolves the roots; LoadServices then plays frames until the start-up
 * sequence ends. A test that changes the configuration does so between these two steps. After
 * that, frames drive the rest: play time grows, the wallet is saved and timers fire.
 */
#include <gtest/gtest.h>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Analytics/AnalyticsProfile.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/InappShop/InAppShopProfile.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "core/Core/App/Services/ServiceLoadOrder.h"
#include "core/Core/BaseApp.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/System/IInternetTime.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "core/Core/Utility/Timers/TimerWithPeriodUtility.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/Server/Http/CurlHttpTransport.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "support/BackendLoop.h"
#include "support/CoreSceneContent.h"
#include "support/ManualLoop.h"
#include "support/StartUpBackend.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

class SilentApp : public BaseApp {
public:
    void StartGame() override {}
};

// The bootstrap scene's installers over a fresh data folder, without a shipped configuration.
struct InstalledCore {
    InstalledCore() {
        // The types are registered before the scene and the installers exist, ahead of the JSON
        // work that the services do.
        RegisterEngineTypes();
        RegisterCoreTypes();
        scenes.CreateScene("Bootstrap");
        GameObject::Create("App").AddComponent<SilentApp>();
        auto& core = GameObject::Create("Installers").AddComponent<CoreInstaller>();
        auto& panels = testing::FillCoreSceneContent(core);
        container.Install(panels);
        container.Install(core);
        container.ResolveRoots();
    }

    // Loads every bound service, one after another; whether they all ended. The consent question
    // is accepted once it shows; the server service waits for the first network measurement (9 s
    // of frames), and each frame's requests to the local backend are answered before the next.
    bool LoadServices() {
        const auto services = container.ResolveAll<Service>();
        // Dependencies are collected for the whole list before the sort, since the load order is
        // worked out from them.
        for (Service* service : services) service->CollectDependencies(services);
        auto loading = ServiceLoadOrder::LoadOneByOne(ServiceLoadOrder::Sort(services));
        // The reference cast throws if another transport is bound, so a wrong binding ends the
        // test here.
        auto& transport = dynamic_cast<CurlHttpTransport&>(container.Resolve<IHttpTransport>());
        // 1500 frames are 25 seconds at 60 frames a second, well above the 9 seconds of the
        // network measurement. The limit turns a stuck service into a failed test instead of an
        // endless loop.
        for (int frame = 0; frame < 1500 && !loading.IsCompleted(); ++frame) {
            loop.Frame();
            auto* consent = SceneExtension::FindFirstComponentOfType<GdprPanel>(SceneManager::Main().GetActiveScene(), true);
            // The panel may not be there or not be shown yet, so it is looked up on each frame and
            // accepted only in the Show state.
            if (consent && consent->State().Value() == PanelState::Show) consent->Accept();
            testing::SettleTransfers(transport);
        }
        return loading.IsCompleted();
    }

    // Members are destroyed in reverse order: the container goes first, while the scenes, backend,
    // loop and application still exist, and the folder goes last.
    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};
    testing::ManualLoop loop;
    testing::StartUpBackend backend;
    LogCapture log;  // no shipped configuration here
    SceneManager scenes;
    Container container;
};

TEST(CoreInstaller, BindsTheProfileSectionsAndTheProfileServicesThatLoadAndTickIt) {
    InstalledCore installed;
    auto& container = installed.container;
    auto& common = container.Resolve<CommonProfile>();
    auto& shop = container.Resolve<InAppShopProfile>();
    // The order matters: the container lists the sections in this order and the profile service
    // must take them over unchanged.
    const std::vector<ProfileSection*> sections{&common, &shop, &container.Resolve<AnalyticsProfile>()};
    EXPECT_EQ(container.ResolveAll<ProfileSection>(), sections);
    auto& profiles = container.Resolve<ProfileService>();
    EXPECT_EQ(profiles.Sections(), sections);

    ASSERT_TRUE(installed.LoadServices());
    EXPECT_EQ(profiles.State(), ServiceState::Ready);
    EXPECT_EQ(container.Resolve<ProfileSaverService>().State(), ServiceState::Ready);
    EXPECT_EQ(container.Resolve<UserInfo>().State(), ServiceState::Ready);
    EXPECT_TRUE(Files::Exists(ProfileService::FilePath(common)));
    EXPECT_TRUE(Files::Exists(ProfileService::FilePath(shop)));
    ASSERT_TRUE(common.ServerUserId);
    EXPECT_EQ(container.Resolve<UserInfo>().Id(), *common.ServerUserId) << "the id the backend issued at this start";

    // The container ticks the profile service every frame from now on.
    const float before = common.TotalPlayTime.Value();
    installed.loop.Frames(3);
    // Three frames of 1/60 second add 0.05 seconds of play time.
    EXPECT_NEAR(common.TotalPlayTime.Value() - before, 3.0f / 60.0f, 1e-6f);
    EXPECT_GE(container.Resolve<PlayedTimeProvider>().GetPlayedTime(), 0);
}

TEST(CoreInstaller, BindsTheWalletUnderTheBoardsSeamAndItsChangesReachTheCommonFileAtTheNextTick) {
    InstalledCore installed;
    auto& container = installed.container;
    // No configuration is shipped here, so the currency is added by hand, before the services
    // load.
    container.Resolve<CommonConfig>().Currencies.push_back(std::make_shared<CurrencySettings>("Money"));
    ASSERT_TRUE(installed.LoadServices());
    auto& wallet = container.Resolve<Wallet>();
    EXPECT_EQ(wallet.State(), ServiceState::Ready);
    ASSERT_EQ(&container.Resolve<IWallet>(), static_cast<IWallet*>(&wallet));
    const auto file = ProfileService::FilePath(container.Resolve<CommonProfile>());
    // The file as it was before the change, to tell a delayed save from an immediate one.
    const auto written = Files::ReadAllText(file);

    container.Resolve<IWallet>().Add("Money", 40, SourceData("line_combo", "lines_count_2"));
    EXPECT_EQ(Files::ReadAllText(file), written) << "saved at the tick, not at once";
    installed.loop.Frame();

    EXPECT_EQ(wallet.GetConsumable("Money")->Value(), 40);
    const auto saved = Json::Parse(Files::ReadAllText(file));
    EXPECT_EQ(saved["Wallet"]["Money"]["Value"], 40) << saved.dump();
}

TEST(CoreInstaller, BindsOneCountdownServiceAndOnePeriodicOneThatRunFromTheInstallUntilTheContainerEnds) {
    int completed = 0;
    std::vector<int> periods;
    // Declared outside the block so that both handles outlive the container and its timer
    // services.
    Subscription countdown;
    Subscription periodic;
    {
        InstalledCore installed;
        auto& container = installed.container;
        auto& timers = container.Resolve<TimerUtility>();
        auto& periodTimers = container.Resolve<TimerWithPeriodUtility>();
        // With a duration of zero, one frame is enough to end it.
        countdown = timers.StartTimer(0.0f, [&] { ++completed; }, nullptr);
        // 3600.5 seconds hold 3600 whole periods of one second, and the spare half second keeps a
        // small clock step from changing the count.
        const DateTime anHourAgo = container.Resolve<IInternetTime>().ServerNow().AddSeconds(-3600.5);
        periodTimers.StartTimer(anHourAgo, 1.0f, [&](int n) { periods.push_back(n); }, nullptr, periodic);
        // The callback got the elapsed periods as one number in a single call, during StartTimer
        // and before any frame.
        EXPECT_EQ(periods, std::vector<int>{3600}) << "on the server clock";
        installed.loop.Frame();
        EXPECT_EQ(completed, 1) << "updated every frame once installed";
    }
    // The container disposed both services; the handles outlive them harmlessly.
    countdown.Dispose();
    periodic.Dispose();
}

}  // namespace
}  // namespace landrix
