#pragma once

// Runs of the game's backend client against the local backend on loopback: the network service,
// the server service with its command handlers and configuration sections, the game-state
// uploader, and the profile they share. A later run is a new GameRun over the same profile,
// sections and backend.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/Network/NetworkService.h"
#include "support/GameStateModel.h"
#include "core/Core/Server/CommandsHandler.h"
#include "core/Core/Server/ICrashReporter.h"
#include "core/Core/Server/ServerProfileHelper.h"
#include "core/Core/Server/ServerService.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/System/InternetTime.h"
#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/json/EngineTypes.h"
#include "support/BackendLoop.h"
#include "support/TempDir.h"

namespace landrix::testing {

struct RecordingCrashReporter final : ICrashReporter {
    std::vector<std::string> reports;
    void RecordException(const std::string& message) override { reports.push_back(message); }
};

inline ClientDeviceInfo TestDevice() {
    ClientDeviceInfo device;
    device.DeviceId = "device-1";
    device.DeviceModel = "Pixel 7";
    device.OperatingSystem = "Android 14 (build 1)";
    device.SystemLanguage = "de";
    device.AppVersion = "1.2.3";
    device.VersionCode = 10203;
    device.AppId = "com.landrix.game";
    device.ProductName = "Landrix";
    return device;
}

// The configuration sections of every run: those the framework binds first.
struct TestSections {
    CommonConfig common;
    SocialConfig social;
    std::vector<ConfigSection*> All() { return {&common, &social}; }
};

struct GameRun {
    BackendLoop& env;
    CommonConfig& config;
    CommonProfile& profile;
    InternetTime time;
    RecordingCrashReporter crashes;
    Container container;
    ModuleHistory history;
    GameStateModel model;
    CommandsHandler commands;
    ConfigService configService;
    NetworkService network;
    ServerService server;
    ServerProfileHelper uploader;

    GameRun(BackendLoop& environment, TestSections& sections, CommonProfile& commonProfile)
        : env(environment), config(sections.common), profile(commonProfile) {
        container.Bind<GameStateModel>().To<ICommandHandler>().FromInstance(model);
        model.Construct(profile);
        commands.Construct(container, history, profile);
        commands.Initialize();
        configService.Construct(sections.All());
        network.Construct(config, env.transport, nullptr);
        server.Construct(network, config, profile, commands, configService, sections.All(), env.transport, time,
                         &crashes);
        server.SetDeviceInfo(TestDevice());
        server.SetEnvironment(false, BuildEnvironment::Development);
        uploader.Construct(model, server);
        uploader.Initialize();
    }
    ~GameRun() {
        // Acknowledgements and uploads nobody waits for end before the run does.
        env.FrameSettled();
        uploader.Dispose();
        commands.Dispose();
        network.Dispose();
    }

    ServiceState Start() {
        network.Load().Forget();
        Task<> loading = server.Load();
        EXPECT_TRUE(env.RunUntilDone(loading, 20.0)) << "the start-up must end within its bounds";
        return server.State();
    }
};

// The backend's addresses in every section of a run, a profile that has seen one start, and an
// application whose data directory holds the configuration cache.
class ServerRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }

    ServerRunTest() {
        const std::string base = env.backend.BaseAddress();
        config.DebugAuthAddress = base;
        config.DebugProfileAddress = base;
        config.DebugGameStateAddress = base;
        config.DebugAnalyticsAddress = base;
        config.DebugConfigAddress = base;
        config.CheckNetworkAddress = base + "status";
        config.InternetReachabilityCheckDelaySec = 1;
        profile.UserId = "device-1";
        profile.Version = "1.0";
    }

    TempDir data;
    Application application{ApplicationSettings{.DataDirectory = data.Path(), .Version = TestDevice().AppVersion}};
    BackendLoop env;
    TestSections sections;
    CommonConfig& config = sections.common;
    CommonProfile profile;
};

}  // namespace landrix::testing
