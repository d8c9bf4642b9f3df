/*
 * Loads a bootstrap scene, drives it by hand one frame at a time and checks in which order and
 * frame the installers, services and game start. The traced services, installers and app write
 * lines into one shared trace, and the tests compare positions in it or frame numbers taken from
 * its text. A test chooses the build information first, then loads the scene, then runs frames
 * until the game starts or a fixed number has passed. The expectations differ by build type: a
 * development build waits and loads services in order, a release build starts at once.
 */
#include "core/Core/Bootstrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/BaseApp.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "core/Core/UI/Templates/CorePanelTemplates.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/di/SceneContext.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "core/Core/Server/Http/CurlHttpTransport.h"
#include "support/BackendLoop.h"
#include "support/CoreSceneContent.h"
#include "support/ManualLoop.h"
#include "support/StartUpBackend.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// Borrowed pointer to the running test's trace, null outside a test. A global is needed because
// the scene and the container create the objects that write to it, so these cannot be handed the
// fixture.
std::vector<std::string>* g_trace = nullptr;

void Trace(std::string line) {
    if (g_trace) g_trace->push_back(std::move(line));
}

// awokeAt is the frame the tests measure from; it stays -1 until Awake has run.
class RecordingApp : public BaseApp {
public:
    int started = 0;
    int awokeAt = -1;
    void Awake() override { awokeAt = Time::FrameCount(); }
    void StartGame() override {
        ++started;
        Trace("StartGame");
    }
};

// The number makes each instance a type of its own, so several can be bound side by side.
// TracedService<2> writes for example "init Service2 frame 4"; the frame number has to stay the
// last word, because FrameOf parses what follows the last space.
template <int N>
class TracedService : public Service {
public:
    LANDRIX_BASE(Service);
    std::string LogTag() const override { return "Service" + std::to_string(N); }

protected:
    Task<> InitializeAsync() override {
        Trace("init " + LogTag() + " frame " + std::to_string(Time::FrameCount()));
        return Tasks::CompletedTask();
    }
};

// Service1 needs Service2, so a development build loads Service2 first.
template <>
class TracedService<1> : public Service {
public:
    LANDRIX_BASE(Service);
    std::string LogTag() const override { return "Service1"; }
    // ServicesInstaller binds Service1 before Service2, so Service2 coming first in the
    // development list shows this requirement at work.
    void DeclareRequirements(std::vector<RequireServiceAttribute>& out) const override {
        out.push_back(RequireServiceAttribute::Of<TracedService<2>>());
    }

protected:
    Task<> InitializeAsync() override {
        // Traced before the first suspension, so the number is the frame in which the start began,
        // not the one in which it finished.
        Trace("init Service1 frame " + std::to_string(Time::FrameCount()));
        co_await NextFrame();
    }
};

class ServicesInstaller : public MonoInstaller {
public:
    void InstallBindings(Container& container) override {
        Trace("scene installer frame " + std::to_string(Time::FrameCount()));
        CoreExtensions::BindService<TracedService<1>>(container);
        CoreExtensions::BindService<TracedService<2>>(container);
    }
};

// Binds nothing; its trace line is the evidence that it ran. The line carries no frame number, so
// FrameOf must not be asked for it: std::stoi would throw on "installer".
class DebugOnlyInstaller : public MonoInstaller {
public:
    void InstallBindings(Container&) override { Trace("debug installer"); }
};

// The two texts differ in BUILD_TYPE alone, so a difference between the tests' results comes from
// the build type.
const char* const DevelopmentInfo =
    R"({"BUILD_TYPE": "Development", "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";
const char* const ReleaseInfo =
    R"({"BUILD_TYPE": "Release", "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";

class BootstrapperTest : public ::testing::Test {
protected:
    // Declaration order matters: app reads dir's path and strings takes catalog, so both sources
    // have to be constructed first.
    testing::ManualLoop loop;
    testing::StartUpBackend backend;
    testing::TempDir dir;
    Application app{{.DataDirectory = dir.Path(), .Version = "3.1.4"}};
    AssetCatalog catalog;
    StringTables strings{catalog};
    SceneManager scenes;
    std::vector<std::string> trace;
    // These three pointers are set by the scene builder and belong to the scene; a second build of
    // the scene overwrites them.
    RecordingApp* recordingApp = nullptr;
    Bootstrapper* bootstrapper = nullptr;
    GameObject* label = nullptr;
    // Read when the scene is built, so a test has to change it before Start().
    bool withContext = true;
    int builds = 0;

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
    void SetUp() override {
        g_trace = &trace;
        RegisterCorePanelTemplates(catalog);
    }
    // The trace is destroyed before the scene manager, being declared after it; with g_trace null,
    // anything that still traces while the scenes go down is dropped. The build information source
    // is shared by the whole process and would otherwise carry over into the next test.
    void TearDown() override {
        g_trace = nullptr;
        BuildInfo::SetResourceSource(nullptr);
    }

    // Answers whatever resource name is asked for with the same text. The lambda keeps only the
    // pointer, so the text must outlive the source, as the constants above do.
    void UseBuild(const char* info) {
        BuildInfo::SetResourceSource([info](std::string_view) -> std::optional<std::string> { return info; });
    }

    // The builder runs again at each load of the scene, and builds counts those runs.
    void RegisterBootstrapScene() {
        scenes.RegisterScene("Bootstrap", [this](Scene) {
            ++builds;
            auto& root = GameObject::Create("Bootstrap");
            auto& services = root.AddComponent<ServicesInstaller>();
            auto& core = root.AddComponent<CoreInstaller>();
            auto& panels = testing::FillCoreSceneContent(core);
            if (withContext) {
                auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
                // The services installer is listed first, which makes its line the first in the
                // trace.
                context.SetInstallers({&services, &panels});
            }
            recordingApp = &GameObject::Create("App").AddComponent<RecordingApp>();
            label = &GameObject::Create("DevLabel");
            // The label starts inactive, so finding it active later shows that the start-up
            // switched it on.
            label->SetActive(false);
            auto& version = GameObject::Create("Version", &label->GetTransform());
            version.SetActive(false);
            version.AddComponent<Text>();
            auto& debug = root.AddComponent<DebugOnlyInstaller>();
            auto& boot = GameObject::Create("Bootstrapper");
            // The object stays inactive until its fields are filled, so that the bootstrapper does
            // not wake with them still empty.
            boot.SetActive(false);
            bootstrapper = &boot.AddComponent<Bootstrapper>();
            bootstrapper->_coreInstaller = &core;
            bootstrapper->_debugInstaller = &debug;
            bootstrapper->_debugVersionPanel = &label->GetTransform();
            boot.SetActive(true);
        });
    }

    void Start() {
        RegisterBootstrapScene();
        auto load = scenes.LoadSceneAsync("Bootstrap");
        (void)load;
    }

    // Frames until the game has started, at most `limit`: the first run's consent question is
    // accepted once it shows, and each frame's requests to the local backend are answered before
    // the next frame, with the clock standing still, as if the backend answered at once.
    void RunUntilStarted(int limit = 1500) {
        // recordingApp is null until the builder has run, hence the check before started is read.
        // Reaching the limit is no failure here; the tests find out by checking started or the
        // trace.
        for (int frame = 0; frame < limit && (!recordingApp || recordingApp->started == 0); ++frame) {
            loop.Frame();
            // Both lookups are repeated in each frame because a reload replaces the scene and its
            // objects.
            auto* consent = SceneExtension::FindFirstComponentOfType<GdprPanel>(SceneManager::Main().GetActiveScene(), true);
            if (consent && consent->State().Value() == PanelState::Show) consent->Accept();
            auto* context = SceneExtension::FindFirstComponentOfType<SceneContext>(SceneManager::Main().GetActiveScene(), true);
            // The container is asked only once the context has run; until then the transport stays
            // null and nothing is settled. The cast below throws std::bad_cast if a transport of
            // another type is bound.
            auto* transport = context && context->HasRun() ? context->GetContainer().TryResolve<IHttpTransport>() : nullptr;
            if (transport) testing::SettleTransfers(dynamic_cast<CurlHttpTransport&>(*transport));
        }
    }

    // Finds the first entry that begins with the given text and returns the number after its last
    // space: "scene installer" matches "scene installer frame 3" and gives 3. Returns -1 when no
    // entry matches.
    int FrameOf(const std::string& line) const {
        for (const auto& entry : trace) {
            if (entry.rfind(line, 0) == 0) return std::stoi(entry.substr(entry.rfind(' ') + 1));
        }
        return -1;
    }
};

TEST_F(BootstrapperTest, ADevelopmentBuildWaitsTwoFramesRunsEveryInstallerAndLoadsServicesOneByOneInOrder) {
    UseBuild(DevelopmentInfo);
    Start();
    RunUntilStarted();
    ASSERT_NE(recordingApp, nullptr);
    EXPECT_EQ(recordingApp->started, 1);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(label->GetComponentInChildren<Text>(true)->GetText(), "DEV 3.1.4");
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Time::SleepTimeout(), SleepTimeout::NeverSleep);
    // Stops the test here if the trace is too short, since indexing it below would run past its
    // end.
    ASSERT_GE(trace.size(), 5u);
    // The label shows, two frames pass, then the installers run in list order.
    EXPECT_EQ(FrameOf("scene installer"), recordingApp->awokeAt + 2);
    EXPECT_EQ(trace[1], "debug installer");
    EXPECT_EQ(trace.back(), "StartGame");
    std::vector<std::string> order;
    // The order is read from the bootstrapper because only the two traced services write to the
    // trace.
    for (Service* s : bootstrapper->Services()) order.push_back(s->LogTag());
    // These are the same 32 tags as in the release list, in another order. CloudSdk stands twice
    // because two services report that tag.
    EXPECT_EQ(order, (std::vector<std::string>{"Service2", "Service1", "SystemView", "Config", "StaticLogoHider",
                                                "Profile", "ProfileSaverService", "Audio", "Network",
                                                "FullscreenSpinner", "TableLocalizer", "ExitService", "Gdpr",
                                                "UserConsent", "NoInternetService", "ServerService", "UserInfo",
                                                "Analytics", "Wallet", "UpdateMe", "QuenbylyticDriver", "Attribution",
                                                "CloudSdk", "CrashReport", "CloudSdk", "VibrationService",
                                                "SupportChat", "ScreenBlur", "AdsService", "AdsInterWithTimerService",
                                                "MonetizationService", "AdSdkMediator"}));
    // If the app awoke in frame 1, the installers run in frame 3 and Service2 starts in frame 4.
    // It completes without suspending, so Service1 can start in frame 4 as well, even though
    // services load one by one.
    EXPECT_EQ(FrameOf("init Service2"), FrameOf("scene installer") + 1);
    EXPECT_EQ(FrameOf("init Service1"), FrameOf("init Service2"));
    // Index 1 is Service1, which suspends for a frame; Ready shows that its start was carried to
    // the end.
    EXPECT_EQ(bootstrapper->Services()[1]->State(), ServiceState::Ready);
}

TEST_F(BootstrapperTest, TheCoreInstallerBindsTheApplicationAndTheSharedSceneObjectsUnderTheirIds) {
    UseBuild(ReleaseInfo);
    Start();
    // A few frames are enough, because a release build installs in the frame the scene wakes; the
    // game itself need not start for the bindings to exist.
    loop.Frames(4);
    auto* context =
        SceneExtension::FindFirstComponentOfType<SceneContext>(SceneManager::Main().GetActiveScene(), true);
    ASSERT_NE(context, nullptr);
    auto& container = context->GetContainer();
    // Comparing addresses proves that the container hands out the scene's own objects and not new
    // ones of the same type.
    EXPECT_EQ(&container.Resolve<BaseApp>(), recordingApp);
    EXPECT_EQ(&container.Resolve<Camera>(BaseApp::SYSTEM_CAMERA_ID),
              GameObject::Find("SystemCamera")->GetComponent<Camera>());
    EXPECT_EQ(&container.Resolve<RectTransform>(BaseApp::GAME_POPUPS_ROOT_ID),
              GameObject::Find("GamePopups")->GetComponent<RectTransform>());
}

TEST_F(BootstrapperTest,
       AReleaseBuildRunsAtOnceWithoutTheDebugInstallerAndStartsIndependentServicesTogether) {
    UseBuild(ReleaseInfo);
    Start();
    RunUntilStarted();
    EXPECT_EQ(recordingApp->started, 1);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "debug installer"), 0);
    std::vector<std::string> order;
    for (Service* s : bootstrapper->Services()) order.push_back(s->LogTag());
    EXPECT_EQ(order, (std::vector<std::string>{"Service1", "Service2", "ServerService", "SystemView", "UserInfo",
                                                "Config", "Analytics", "StaticLogoHider", "Profile",
                                                "ProfileSaverService", "UserConsent", "Audio", "Network",
                                                "FullscreenSpinner", "Wallet", "TableLocalizer", "ExitService", "Gdpr",
                                                "UpdateMe", "NoInternetService", "QuenbylyticDriver", "Attribution",
                                                "CloudSdk", "CrashReport", "CloudSdk", "VibrationService",
                                                "SupportChat", "ScreenBlur", "AdsService", "AdsInterWithTimerService",
                                                "MonetizationService", "AdSdkMediator"}));
    // The context runs in the frame the scene wakes; every service starts one frame later.
    EXPECT_EQ(FrameOf("scene installer"), recordingApp->awokeAt);
    // If the app awoke in frame 1, the installers run in frame 1 and Service2 starts in frame 2,
    // two frames sooner than in a development build.
    EXPECT_EQ(FrameOf("init Service2"), recordingApp->awokeAt + 1);
}

TEST_F(BootstrapperTest, WakingBesideAnotherSceneReloadsTheBootstrapSceneAloneAndStartsOnce) {
    UseBuild(ReleaseInfo);
    scenes.RegisterScene("Other", [](Scene) { GameObject::Create("Other"); });
    auto other = scenes.LoadSceneAsync("Other");
    // Lets the other scene finish loading, so that the bootstrap scene really joins one that is
    // already there.
    loop.Frames(3);
    RegisterBootstrapScene();
    auto load = scenes.LoadSceneAsync("Bootstrap", LoadSceneMode::Additive);
    RunUntilStarted();
    // One build comes from the additive load, the second from the reload that leaves the scene
    // alone.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.GetSceneAt(0).Name(), "Bootstrap");
    // The trace spans both builds, so a single StartGame also shows that the first build never
    // started the game.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "StartGame"), 1);
}

TEST_F(BootstrapperTest, WithoutASceneContextNothingIsInstalledAndTheErrorIsLogged) {
    UseBuild(ReleaseInfo);
    withContext = false;
    // Created before the load so that it is already listening when the error is logged.
    LogCapture log;
    Start();
    loop.Frames(5);
    // An empty trace covers everything at once: no installer ran, no traced service started and
    // the game did not start.
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.Contains(LogType::Exception, "a SceneContext has to be added to the scene"));
}

}  // namespace
}  // namespace landrix
