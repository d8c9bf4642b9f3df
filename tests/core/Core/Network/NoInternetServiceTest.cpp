#include "core/Core/Network/NoInternetService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Network/NetworkService.h"
#include "core/Core/Network/NoInternetPopupTemplate.h"
#include "core/Core/Server/CommandsHandler.h"
#include "core/Core/Server/Http/CurlHttpTransport.h"
#include "core/Core/Server/PermanentAndVolatileStrategy.h"
#include "core/Core/Server/RefreshTokenStrategy.h"
#include "core/Core/Server/ServerService.h"
#include "core/Core/System/InternetTime.h"
#include "core/Core/UI/KnownGuids.h"
#include "core/Core/UI/SystemView/FullscreenSpinner.h"
#include "engine/ui/PointerEventData.h"
#include "engine/app/Application.h"
#include "server/LocalBackend.h"
#include "support/BackendLoop.h"
#include "support/TempDir.h"
#include "tests/core/Core/UI/SystemView/SystemScreensFixture.h"

namespace landrix {
namespace {

using State = NetworkService::NetworkState;

// The offline loop over the real popup template, the spinner, the network service probing the
// local backend on loopback and the server service waiting for the network. "Offline" is a probe
// address where nothing listens (a connection error); "online" is the backend's status route.
class NoInternetServiceTest : public testing::SystemScreensFixture {
protected:
    NoInternetServiceTest() {
        backend.Start();
        online = backend.BaseAddress() + "status";
        config.CheckNetworkAddress = Offline;
        AddTemplate(KnownGuids::SPIN);
        catalog.Register<Prefab>(KnownGuids::NO_INTERNET, [] {
            return std::make_shared<Prefab>(KnownGuids::NO_INTERNET, BuildNoInternetPopup);
        });
        container.Bind<CommonConfig>().FromInstance(config);
        container.Bind<IHttpTransport>().FromInstance(transport);
        InstallSystemView();
        CoreExtensions::BindService<FullscreenSpinner>(container);
        CoreExtensions::BindService<NetworkService>(container);
        CoreExtensions::BindService<NoInternetService>(container);
        Start();

        const std::string base = backend.BaseAddress();
        config.DebugAuthAddress = config.DebugProfileAddress = config.DebugGameStateAddress =
            config.DebugAnalyticsAddress = config.DebugConfigAddress = base;
        profile.UserId = "device-1";
        profile.Version = "1.0";
        commands.Construct(container, history, profile);
        configService.Construct({&config});
        server.Construct(Get<NetworkService>(), config, profile, commands, configService, {&config}, transport, time,
                         nullptr);
        ClientDeviceInfo device;
        device.DeviceId = "device-1";
        device.DeviceModel = "Pixel 7";
        device.OperatingSystem = "Android 14";
        device.AppVersion = "1.0.0";
        server.SetDeviceInfo(device);
        server.SetEnvironment(false, BuildEnvironment::Development);
        serverLoad = server.Load();
    }
    ~NoInternetServiceTest() override {
        for (Service* service : container.ResolveAll<Service>()) service->Dispose();
        server.Dispose();
    }

    // One frame, then the transfers it started are moved on to their end with the clock still,
    // as if the backend answered at once.
    void Frame() {
        loop.Frame();
        testing::SettleTransfers(transport);
    }
    // Frames until `done` holds, at most `seconds` of loop time; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) Frame();
        return done();
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    IPanelLoaderT<NoInternetPopup>& PopupLoader() { return Get<IPanelLoaderT<NoInternetPopup>>(); }
    bool PopupShown() {
        NoInternetPopup* popup = PopupLoader().Panel();
        return popup && PopupLoader().State().Value() == PanelLoaderState::Showing &&
               popup->State().Value() == PanelState::Show;
    }
    bool SpinnerShown() { return Get<IPanelLoaderT<Panel>>(BaseApp::SPIN_ID).State().Value() == PanelLoaderState::Showing; }
    bool Hidden() { return !SpinnerShown() && PopupLoader().State().Value() != PanelLoaderState::Showing; }
    void Retry() {
        PointerEventData click;
        PopupLoader().Panel()->_retryButton->OnPointerClick(click);
    }
    State Reachability() { return Get<NetworkService>().Reachability().Value(); }

    static constexpr const char* Offline = "http://127.0.0.1:1/status";
    backend::LocalBackend backend;
    std::string online;
    CurlHttpTransport transport{CurlHttpTransportSettings{0.5, 1u << 20}};
    CommonConfig config;
    CommonProfile profile;
    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};  // the remote configuration's cache
    InternetTime time;
    CommandsHandler commands;
    ConfigService configService;
    ServerService server;
    Task<> serverLoad;
};

TEST_F(NoInternetServiceTest, OfflineAtStartThePopupAndSpinnerTakeTurnsUntilTheNetworkIsBackThenStartUpGoesOn) {
    // The first measurement (9 s) and its recheck (3 s later) find no network.
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 14.0));
    EXPECT_NEAR(loop.loop.RealtimeSinceStartup(), 12.0, 1.0);
    EXPECT_EQ(server.State(), ServiceState::Initializing) << "the server start-up waits for the network";
    EXPECT_FALSE(SpinnerShown());

    // Retry while still offline: the spinner for SpinnerMaxTime seconds, then the popup again.
    Retry();
    ASSERT_TRUE(RunUntil([&] { return SpinnerShown(); }, 1.0));
    const double spinnerFrom = loop.loop.RealtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 6.0));
    EXPECT_NEAR(loop.loop.RealtimeSinceStartup() - spinnerFrom, config.SpinnerMaxTime, 0.5);
    EXPECT_FALSE(SpinnerShown());

    // The network returns while the popup is open: it stays open until Retry, then nothing follows.
    config.CheckNetworkAddress = online;
    ASSERT_TRUE(RunUntil([&] { return Reachability() == State::Reachable; }, 12.0));
    RunFor(1.0);
    EXPECT_TRUE(PopupShown());
    Retry();
    ASSERT_TRUE(RunUntil([&] { return serverLoad.IsCompleted(); }, 15.0));
    EXPECT_EQ(server.State(), ServiceState::Ready);
    EXPECT_EQ(backend.RequestCount("registry"), 1);
    EXPECT_TRUE(RunUntil([&] { return Hidden(); }, 1.0));
    RunFor(12.0);
    EXPECT_TRUE(Hidden());
}

TEST_F(NoInternetServiceTest, TheNetworkReturningWhileTheSpinnerIsUpEndsItAtOnceWithNoPopupAfter) {
    config.SpinnerMaxTime = 30;  // longer than a measurement interval
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 14.0));
    Retry();
    ASSERT_TRUE(RunUntil([&] { return SpinnerShown(); }, 1.0));

    config.CheckNetworkAddress = online;
    ASSERT_TRUE(RunUntil([&] { return Reachability() == State::Reachable; }, 12.0));
    Frame();
    EXPECT_FALSE(SpinnerShown()) << "the spinner goes with the measurement that found the network";
    RunFor(35.0);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(server.State(), ServiceState::Ready);
}

TEST_F(NoInternetServiceTest, ALossWhileAnEarlierPopupIsOpenIsRefusedByTheLoaderAndTheFirstCycleGoesOn) {
    config.SpinnerMaxTime = 30;
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 14.0));
    // Back and lost again while the first popup is still open.
    config.CheckNetworkAddress = online;
    ASSERT_TRUE(RunUntil([&] { return Reachability() == State::Reachable; }, 12.0));
    config.CheckNetworkAddress = Offline;
    ASSERT_TRUE(RunUntil([&] { return Reachability() == State::NotReachable; }, 15.0));
    Frame();
    bool refused = false;
    for (const auto& entry : log.Entries())
        refused |= entry.Type == LogType::Exception && entry.Message.find("Can't load Panel") != std::string::npos;
    EXPECT_TRUE(refused) << "the second cycle's load is refused while the popup shows";
    EXPECT_TRUE(PopupShown());

    // The first cycle goes on and waits on the newest loss: the network's return ends its spinner.
    Retry();
    ASSERT_TRUE(RunUntil([&] { return SpinnerShown(); }, 1.0));
    config.CheckNetworkAddress = online;
    ASSERT_TRUE(RunUntil([&] { return Reachability() == State::Reachable; }, 12.0));
    Frame();
    EXPECT_FALSE(SpinnerShown());
    RunFor(35.0);
    EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace landrix
