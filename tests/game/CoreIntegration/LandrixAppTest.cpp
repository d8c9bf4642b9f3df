#include "Scripts/CoreIntegration/LandrixApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/CoreIntegration/GameTypes.h"
#include "Scripts/MainMenu/MainMenuToken.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Modules/IBeginable.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipImporters.h"
#include "engine/di/SceneContext.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// How the next module played ends, taken in turn by each module as it begins.
struct Ending {
    enum class Kind { Menu, Level, Throws };
    Kind kind;
    // Read only for a menu ending; the other kinds leave it at level 0 without the popup.
    CoreModuleArguments chosen{0, false};
    // Read only for a level ending. None is also a value a level may really finish with, so the
    // kind, not this field, tells the endings apart.
    CoreGameModuleResult result = CoreGameModuleResult::None;

    static Ending Menu(int level, bool tutorial = false) { return {Kind::Menu, {level, tutorial}}; }
    static Ending Level(CoreGameModuleResult result) { return {Kind::Level, {0, false}, result}; }
    static Ending Throws() { return {Kind::Throws}; }
};

// Both bodies return without awaiting anything, so the screen itself adds no waiting to the frames
// a test runs.
class InstantLoadingScreen final : public ILoadingScreen {
public:
    Task<> ShowLoading(float) override { co_return; }
    Task<> HideLoading() override { co_return; }
};

struct Script {
    // The front is the ending of the next module to begin, whether that is a menu or a level.
    std::deque<Ending> endings;
    std::vector<std::string> played;
    // Read without a check when a level begins, so it has to be set before the game starts.
    const testing::RecordingAnalytics* analytics = nullptr;
    // The container of the module left open when the script ran out.
    Container* open = nullptr;
};

// Begins a module: notes which it is and what it was given, then ends it as the script says. With
// the script used up, the module stays open.
class ScriptedModule final : public IBeginable {
public:
    ScriptedModule(Script& script, bool menu) : _script(script), _menu(menu) {}
    // Begin resolves its arguments and its token from this container, so injection has to come
    // first.
    void Construct(Container& container) { _container = &container; }

    void Begin() override {
        if (_menu) {
            _script.played.push_back("menu");
        } else {
            // The count of start events is taken while the level begins and includes its own: the
            // first level reads "1 started", which shows that the app reports a level before the
            // module begins.
            const auto& arguments = _container->Resolve<CoreModuleArguments>();
            _script.played.push_back("level " + std::to_string(arguments.LevelIndexToStart()) +
                                     (arguments.IsShowTutorialAfterLevelStart() ? " with popup" : "") + ", " +
                                     std::to_string(_script.analytics->Count("Level Start")) + " started");
        }
        // Returning without finishing the token leaves the app waiting on this module. Its
        // container is kept so that a test can finish it later by hand.
        if (_script.endings.empty()) {
            _script.open = _container;
            return;
        }
        // Copied, because pop_front destroys the element. It is removed before it is acted on, so
        // the following module finds its own ending at the front.
        const Ending ending = _script.endings.front();
        _script.endings.pop_front();
        // Thrown before the kind is compared with the module, so a throwing ending fits a menu and
        // a level alike.
        if (ending.kind == Ending::Kind::Throws) throw std::runtime_error("the module broke");
        if (_menu) {
            // A failed ASSERT returns from Begin, so a script out of step with the app leaves the
            // module open instead of finishing it with the wrong value.
            ASSERT_EQ(ending.kind, Ending::Kind::Menu) << "the script expected a level";
            _container->Resolve<MainMenuToken>().Finish(ending.chosen);
        } else {
            ASSERT_EQ(ending.kind, Ending::Kind::Level) << "the script expected the menu";
            _container->Resolve<CoreGameToken>().Finish(ending.result);
        }
    }

private:
    Script& _script;
    bool _menu;
    Container* _container = nullptr;
};

class ScriptedModuleInstaller final : public Installer {
public:
    ScriptedModuleInstaller(Script& script, bool menu) : _script(script), _menu(menu) {}
    void InstallBindings(Container& container) override {
        // The factory captures this installer, which therefore has to outlive the container. The
        // module is injected before it is handed over, since Begin depends on the container it
        // receives there.
        container.Bind<ScriptedModule>()
            .To<IBeginable>()
            .FromFactory([this](Container& c) {
                auto module = std::make_unique<ScriptedModule>(_script, _menu);
                c.Inject(*module);
                return module;
            })
            .AsSingle();
    }

private:
    Script& _script;
    bool _menu;
};

class LandrixAppTest : public ::testing::Test {
protected:
    // The parameterized suite inherits this, so the registrations run once for each of the two
    // suites and must bear being repeated in one process.
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        RegisterGameTypes();
    }

    LandrixAppTest() {
        script.analytics = &analytics;
        // Eight levels give the indices 0 to 7, the range that the clamping cases rely on.
        levels.Levels.resize(8);
        bootstrap = scenes.CreateScene("Bootstrap");
        AddAudioClipImporters(catalog);
        audioConfig = AudioConfig::Load(catalog);
        audio.Construct(audioConfig.get(), &profile);
        audio.IgnoreDependencies({});
        audio.CollectDependencies({&audio});
        // The audio has to be ready before the app starts music and ambience; five frames are
        // enough for the load, and the expectation below reports it if they are not.
        auto loading = audio.Load();
        loop.Frames(5);
        EXPECT_TRUE(loading.IsCompleted());
        systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
        app = &GameObject::Create("App").AddComponent<LandrixApp>();
        // These two names must match the scenes registered below, as the app finds its modules by
        // them.
        app->_menuScene = "Menu";
        app->_gameScene = "Game";
        for (const bool menu : {true, false}) {
            // Runs at each load of the scene, so each module played gets a fresh installer and
            // context. The flag is captured by value because the loop variable is gone by then.
            scenes.RegisterScene(menu ? "Menu" : "Game", [this, menu](Scene) {
                // The context is given a bare pointer, so the fixture owns the installer. Holding
                // it through unique_ptr keeps its address stable when the vector grows.
                moduleInstallers.push_back(std::make_unique<ScriptedModuleInstaller>(script, menu));
                GameObject::Create("SceneContext").AddComponent<SceneContext>().SetInstallers(
                    {moduleInstallers.back().get()});
            });
        }
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        context.SetInstallers({&rootInstaller});
        // Comes last because the root bindings dereference the system camera and the app, which
        // must both exist by now.
        context.Run();
    }

    // The body runs before the members are destroyed, so the scenes close while the installers,
    // the profile and the audio they refer to are still alive, and the audio is disposed after
    // them.
    ~LandrixAppTest() override {
        scenes.Shutdown();
        audio.Dispose();
    }

    // Binds the fixture's own objects by reference, so a test can read the same profile, analytics
    // and audio that the app works with.
    struct RootInstaller : Installer {
        explicit RootInstaller(LandrixAppTest& test) : test(test) {}
        void InstallBindings(Container& container) override {
            container.Bind<Camera>().FromInstance(*test.systemCamera).WithId(BaseApp::SYSTEM_CAMERA_ID);
            container.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
            container.Bind<InstantLoadingScreen>().To<ILoadingScreen>().FromInstance(test.loadingScreen);
            container.Bind<AudioService>().FromInstance(test.audio);
            container.Bind<CommonProfile>().FromInstance(test.profile);
            container.Bind<testing::RecordingAnalytics>().To<IAnalyticsService>().FromInstance(test.analytics);
            container.Bind<LevelsConfig>().FromInstance(test.levels);
            // The app was made by hand rather than by the container, so it is queued to receive
            // its dependencies along with the other bindings.
            container.QueueForInject<BaseApp>(*test.app);
            test.app->BindUnderOwnClass(container);
        }
        LandrixAppTest& test;
    };

    // Starts the game with the player's passed-levels count and runs it until it settles.
    std::vector<std::string> Play(int levelsPassed, std::vector<Ending> endings) {
        // Set before the start because the count decides the first module: 0 or less opens level
        // 0, a higher count opens the menu.
        profile.LevelsPassedCount.SetValue(levelsPassed);
        script.endings.assign(endings.begin(), endings.end());
        app->StartGame();
        // Sixty frames of 0.1 s are 6 s of game time. Endings still unused after that mean the app
        // stopped asking for modules too early.
        loop.Frames(60);
        EXPECT_TRUE(script.endings.empty()) << "the loop stopped before the script's end";
        return script.played;
    }

    std::vector<int> StartedLevelNumbers() const {
        std::vector<int> numbers;
        for (const auto& event : analytics.Events) {
            if (event.Name != "Level Start") continue;
            // The event carries the number counted from one, so level index 3 is reported as 4.
            // std::get throws if the parameter is stored as another type.
            numbers.push_back(std::get<std::int32_t>(event.Parameters.Find("level")->Value()));
        }
        return numbers;
    }

    bool Playing(const std::string& key) const { return audio.LiveDescriptor(key) != nullptr; }

    // Declared ahead of the application, whose settings take this directory's path; members are
    // built in this order and destroyed in reverse.
    testing::TempDir data;
    Application application{ApplicationSettings{.DataDirectory = data.Path()}};
    Script script;
    testing::ManualLoop loop{0.1};
    LogCapture log;
    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    std::unique_ptr<AudioConfig> audioConfig;
    CommonProfile profile;
    AudioService audio;
    testing::RecordingAnalytics analytics;
    LevelsConfig levels;
    InstantLoadingScreen loadingScreen;
    SceneManager scenes;
    std::vector<std::unique_ptr<ScriptedModuleInstaller>> moduleInstallers;
    // Only the reference to the fixture is stored here; the members declared further down are read
    // later, when the bindings are installed.
    RootInstaller rootInstaller{*this};
    Scene bootstrap;
    Camera* systemCamera = nullptr;
    LandrixApp* app = nullptr;
};

using Result = CoreGameModuleResult;
using Played = std::vector<std::string>;

// In each case the modules played number one more than the endings, as the last module stays open.
// Each level played adds its index plus one to the started levels.
struct LoopCase {
    std::string name;
    int levelsPassed;
    std::vector<Ending> endings;
    Played played;
    std::vector<int> startedLevels;
};

class LandrixAppLoopTest : public LandrixAppTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LandrixAppLoopTest, PlaysTheMenuAndTheLevelsInTurn) {
    const LoopCase& c = GetParam();
    EXPECT_EQ(Play(c.levelsPassed, c.endings), c.played);
    EXPECT_EQ(StartedLevelNumbers(), c.startedLevels);
}

// Worked example of the clamping: a choice of 99 plays index 7 and reports 8, while -4 plays index
// 0 and reports 1. When the menu throws, the level comes from the profile instead, so a count of 2
// plays index 2 and a count of 40 plays index 7. A level that throws leads back to the menu,
// except with no level passed, where level 0 is tried again.
INSTANTIATE_TEST_SUITE_P(
    Loop, LandrixAppLoopTest,
    ::testing::Values(
        LoopCase{"FreshPlayerGoesStraightIntoTheFirstLevel", 0, {}, {"level 0, 1 started"}, {1}},
        LoopCase{"NegativeCountIsAFreshPlayer", -1, {}, {"level 0, 1 started"}, {1}},
        LoopCase{"FirstLevelEndsOnTheMenu", 0, {Ending::Level(Result::Win)}, {"level 0, 1 started", "menu"}, {1}},
        LoopCase{"PassedPlayerStartsOnTheMenuThenPlaysItsChoice",
                 3,
                 {Ending::Menu(3, true)},
                 {"menu", "level 3 with popup, 1 started"},
                 {4}},
        LoopCase{"RestartReplaysTheSameArguments",
                 2,
                 {Ending::Menu(2, true), Ending::Level(Result::Restart), Ending::Level(Result::Restart)},
                 {"menu", "level 2 with popup, 1 started", "level 2 with popup, 2 started",
                  "level 2 with popup, 3 started"},
                 {3, 3, 3}},
        LoopCase{"WinLoseAndExitReturnToTheMenu",
                 1,
                 {Ending::Menu(1), Ending::Level(Result::Win), Ending::Menu(2), Ending::Level(Result::Lose),
                  Ending::Menu(2), Ending::Level(Result::Exit)},
                 {"menu", "level 1, 1 started", "menu", "level 2, 2 started", "menu", "level 2, 3 started", "menu"},
                 {2, 3, 3}},
        LoopCase{"ALevelWithoutResultGoesBackToTheMenu",
                 1,
                 {Ending::Menu(1), Ending::Level(Result::None)},
                 {"menu", "level 1, 1 started", "menu"},
                 {2}},
        LoopCase{"AThrowingLevelGoesBackToTheMenu",
                 1,
                 {Ending::Menu(1), Ending::Throws(), Ending::Menu(1), Ending::Level(Result::Win)},
                 {"menu", "level 1, 1 started", "menu", "level 1, 2 started", "menu"},
                 {2, 2}},
        LoopCase{"AFailedFirstLevelIsPlayedAgainWhileNoneIsPassed",
                 0,
                 {Ending::Throws(), Ending::Level(Result::Win)},
                 {"level 0, 1 started", "level 0, 2 started", "menu"},
                 {1, 1}},
        LoopCase{"AThrowingMenuPlaysThePlayersLevel", 2, {Ending::Throws()}, {"menu", "level 2, 1 started"}, {3}},
        LoopCase{"TheMenusChoiceIsClampedToTheLevelsThatExist",
                 1,
                 {Ending::Menu(99), Ending::Level(Result::Win), Ending::Menu(-4)},
                 {"menu", "level 7, 1 started", "menu", "level 0, 2 started"},
                 {8, 1}},
        LoopCase{"TheProfilesLevelIsClampedToo", 40, {Ending::Throws()}, {"menu", "level 7, 1 started"}, {8}}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

TEST_F(LandrixAppTest, ModulesThatFailOneAfterTheOtherStopTheLoopWithAnError) {
    // The menu fails, the app falls back to level 2, and that fails as well. Two failures in a row
    // end the loop, whereas a single one is followed by another module.
    EXPECT_EQ(Play(2, {Ending::Throws(), Ending::Throws()}), (Played{"menu", "level 2, 1 started"}));
    loop.Frames(100);
    EXPECT_EQ(script.played.size(), 2u) << "nothing is started after the second failure";
    EXPECT_TRUE(log.Contains(LogType::Error, "the menu can not be played: the module broke"));
    EXPECT_TRUE(log.Contains(LogType::Error, "level 2 can not be played: the module broke"));
    EXPECT_TRUE(log.Contains(LogType::Error, "the game stops here"));
}

TEST_F(LandrixAppTest, MusicPlaysThroughoutAndEachModuleHasItsAmbience) {
    // With no endings the menu stays open, so its sounds can be checked while it is running.
    Play(3, {});
    EXPECT_TRUE(Playing("Music.Music"));
    EXPECT_TRUE(Playing("AmbienceSounds.Menu"));
    EXPECT_FALSE(Playing("AmbienceSounds.Gameplay"));

    ASSERT_NE(script.open, nullptr);
    // Finishes the open menu from outside. The level that follows finds the script empty too and
    // stays open, ready for the second round of checks.
    script.open->Resolve<MainMenuToken>().Finish(CoreModuleArguments(3, false));
    loop.Frames(60);
    EXPECT_EQ(script.played, (Played{"menu", "level 3, 1 started"}));
    EXPECT_TRUE(Playing("Music.Music"));
    EXPECT_TRUE(Playing("AmbienceSounds.Gameplay"));
}

}  // namespace
}  // namespace landrix
