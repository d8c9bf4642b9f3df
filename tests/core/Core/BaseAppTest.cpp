/*
 * Drives BaseApp's module switches frame by frame and checks what happens in which order, using
 * fakes that write each step to one shared trace. The fixture builds a bootstrap scene with the
 * root container, and registers module scenes whose content is looked up in a map when they load.
 * A test fills that map first, then calls PlayModule, runs frames on the manual loop, finishes the
 * token through the probe and runs more frames. The later tests break a switch at different
 * points, or call the camera stacking directly, and check that the bootstrap's state comes back.
 */
#include "core/Core/BaseApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Waits.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/SceneContext.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using Trace = std::vector<std::string>;

// Restart also serves to show a late overwrite: one test finishes with Win, then with Restart
// while the module is being unloaded.
enum class LevelResult { None, Win, Lose, Restart };
class LevelToken : public ModuleToken<LevelResult> {};

struct LevelArguments {
    int LevelIndex = 0;
};

// Shows and hides over one frame each, so a caller that does not await it is caught.
class RecordingLoadingScreen : public ILoadingScreen {
public:
    explicit RecordingLoadingScreen(Trace& trace) : _trace(trace) {}
    Task<> ShowLoading(float averageLoadingTime) override {
        // The time is cut, not rounded, to three characters, so 0.58 gives "0.5". Tests build the
        // text they expect with the same cut.
        _trace.push_back("show loading " + std::to_string(averageLoadingTime).substr(0, 3));
        co_await NextFrame();
        // Thrown after the frame, so the failure reaches the caller through the await and not at
        // the call, and "shown" is missing from the trace.
        if (showFails) throw std::runtime_error("show failed");
        _trace.push_back("shown");
    }
    Task<> HideLoading() override {
        _trace.push_back("hide loading");
        co_await NextFrame();
        if (hideFails) throw std::runtime_error("hide failed");
        _trace.push_back("hidden");
    }
    bool showFails = false;
    bool hideFails = false;

private:
    Trace& _trace;
};

class TestApp : public BaseApp {
public:
    // Empty because the tests call PlayModule themselves and start no game flow.
    void StartGame() override {}
};

class RecordingInitializer : public IInitializeAsync {
public:
    RecordingInitializer(Trace& trace, std::string name, int frames, bool fails)
        : _trace(trace), _name(std::move(name)), _frames(frames), _fails(fails) {}
    Task<> InitializeAsync() override {
        _trace.push_back("init " + _name);
        // Initializers with different frame counts show whether they run together: A with 2 frames
        // and B with 1 must end as B, then A, though A starts first.
        co_await DelayFrame(_frames);
        if (_fails) throw std::runtime_error("init " + _name + " failed");
        _trace.push_back("initialized " + _name);
    }

private:
    Trace& _trace;
    std::string _name;
    int _frames;
    bool _fails;
};

class RecordingBeginable : public IBeginable {
public:
    RecordingBeginable(Trace& trace, std::string name, bool fails)
        : _trace(trace), _name(std::move(name)), _fails(fails) {}
    void Begin() override {
        _trace.push_back("begin " + _name);
        // The begin line is already in the trace when this throws, so a failing Begin still shows
        // that it was reached.
        if (_fails) throw std::runtime_error("begin " + _name + " failed");
    }

private:
    Trace& _trace;
    std::string _name;
    bool _fails;
};

// What the module sees of its switch: its token under both classes, its cancellation token and
// its arguments.
class ModuleProbe {
public:
    // The container calls this by injection. The arguments are taken as pointers because they may
    // have no binding: a module played without arguments gets null for LevelArguments and an empty
    // std::any.
    void Construct(ModuleToken<>& token, LevelToken& levelToken, CancellationToken& cancellation,
                   LevelArguments* arguments, std::any* noArguments, Container& container) {
        SameToken = &token == &levelToken;
        Token = &levelToken;
        Cancellation = cancellation;
        Arguments = arguments;
        NoArguments = noArguments;
        Module = &container;
        // Kept so that a test can count the frames between the building of the module's container
        // and the loaded event.
        MadeAtFrame = Time::FrameCount();
    }
    bool SameToken = false;
    LevelToken* Token = nullptr;
    // Held by value, unlike the pointers around it, so a test can copy it and still ask it after
    // the module is gone.
    CancellationToken Cancellation;
    LevelArguments* Arguments = nullptr;
    std::any* NoArguments = nullptr;
    Container* Module = nullptr;
    int MadeAtFrame = -1;
};

struct CameraSpec {
    // All but the name have defaults, so {"World"} means an active base camera that draws to the
    // screen.
    CameraSpec(std::string name, CameraRenderType type = CameraRenderType::Base, bool toTexture = false,
               bool active = true)
        : name(std::move(name)), type(type), toTexture(toTexture), active(active) {}
    std::string name;
    CameraRenderType type;
    bool toTexture;
    bool active;
};

// What a fake module scene holds.
struct ModuleContent {
    struct Initializer {
        std::string name;
        int frames;
        bool fails;
    };
    struct Beginable {
        std::string name;
        bool fails;
    };
    // Returns the object itself so that calls can be chained. The order of the calls becomes the
    // order of the bindings, and so the order in which the trace expects the initializers to
    // start.
    ModuleContent& Init(std::string name, int frames, bool fails = false) {
        initializers.push_back({std::move(name), frames, fails});
        return *this;
    }
    ModuleContent& Begin(std::string name, bool fails = false) {
        beginables.push_back({std::move(name), fails});
        return *this;
    }
    ModuleContent& FailingInstaller() {
        installerFails = true;
        return *this;
    }
    ModuleContent& WithCamera(CameraSpec camera) {
        cameras.push_back(std::move(camera));
        return *this;
    }
    std::vector<Initializer> initializers;
    std::vector<Beginable> beginables;
    bool installerFails = false;
    std::vector<CameraSpec> cameras;
};

// Made as the module's container is built: it hears the module's cancellation from then on.
class CancellationWatcher {
public:
    explicit CancellationWatcher(Trace& trace) : _trace(trace) {}
    void Construct(CancellationToken& cancellation) {
        // The callback captures this, so the registration is held as a member and goes away with
        // the watcher. The watcher is built in the container, so a module whose installer throws
        // never writes "cancelled".
        _registration = cancellation.Register([this] { _trace.push_back("cancelled"); });
    }

private:
    Trace& _trace;
    Subscription _registration;
};

class ModuleSceneInstaller : public MonoInstaller {
public:
    ModuleSceneInstaller(Trace& trace, const ModuleContent& content) : _trace(trace), _content(content) {}
    void InstallBindings(Container& container) override {
        // Throws before anything is bound, so neither the probe nor the watcher exists in this
        // case.
        if (_content.installerFails) throw std::runtime_error("installer failed");
        for (const auto& i : _content.initializers) {
            // Each instance is bound under its interface too, which is how code that knows nothing
            // of these fakes can find them.
            container.Bind<RecordingInitializer>().To<IInitializeAsync>().FromInstance(
                std::make_unique<RecordingInitializer>(_trace, i.name, i.frames, i.fails));
        }
        for (const auto& b : _content.beginables) {
            container.Bind<RecordingBeginable>().To<IBeginable>().FromInstance(
                std::make_unique<RecordingBeginable>(_trace, b.name, b.fails));
        }
        // NonLazy makes the probe while the container is being built. If it were made on first
        // use, MadeAtFrame would give the frame of the loaded event instead.
        container.Bind<ModuleProbe>().AsSingle().NonLazy();
        // A factory is needed because the watcher's constructor takes the trace, which is not
        // bound in the container. Inject then calls Construct, where the watcher registers for
        // cancellation.
        container.Bind<CancellationWatcher>()
            .FromFactory([this](Container& c) {
                auto watcher = std::make_unique<CancellationWatcher>(_trace);
                c.Inject(*watcher);
                return watcher;
            })
            .AsSingle()
            .NonLazy();
    }

private:
    Trace& _trace;
    // A copy, so the scene keeps its own content even if a test changes the map entry while the
    // module runs.
    ModuleContent _content;
};

Camera& MakeCamera(const CameraSpec& spec) {
    auto& object = GameObject::Create(spec.name);
    auto& camera = object.AddComponent<Camera>();
    camera.SetRenderType(spec.type);
    camera.SetRendersToTexture(spec.toTexture);
    object.SetActive(spec.active);
    return camera;
}

std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
    std::vector<std::string> names;
    for (auto* camera : cameras) names.push_back(camera->Name());
    return names;
}

class BaseAppTest : public ::testing::Test {
protected:
    BaseAppTest() {
        bootstrap = scenes.CreateScene("Bootstrap");
        // Must be made before the context runs, because the root installer dereferences this
        // pointer.
        systemCamera = &MakeCamera({"SystemCamera"});
        app = &GameObject::Create("App").AddComponent<TestApp>();
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        context.SetInstallers({&rootInstaller});
        context.Run();
        root = &context.GetContainer();
        // The app was added as a plain component, so it gets its dependencies here, once the root
        // container exists. PlayModule needs them.
        root->Inject(*app);
        history = &root->Resolve<ModuleHistory>();
        for (const char* name : {"Level", "Menu"}) {
            // The content is looked up when the scene loads, not here, so a test can set it after
            // the fixture is built. A name with no entry gets empty content. Capturing the name
            // pointer is fine because it points to a string literal.
            scenes.RegisterScene(name, [this, name](Scene) { BuildModule(contents[name]); });
        }
        scenes.SceneUnloaded()
            .Subscribe([this](Scene scene) { trace.push_back("scene unloaded " + scene.Name()); })
            .AddTo(listening);
        history->OnModuleLoaded().Subscribe([this](Container& c) { OnLoaded(c); }).AddTo(listening);
        history->OnModuleBegan().Subscribe([this](Container&) { trace.push_back("began"); }).AddTo(listening);
        history->OnModuleUnloaded()
            .Subscribe([this](Container& c) {
                // The base camera and the scene count are read at the moment of the event.
                // "SystemCamera, 2 scenes" therefore shows that the cameras were restored before
                // the event and that the module's scene was unloaded after it.
                trace.push_back("unloaded, base camera " + history->BaseCamera()->Name() + ", " +
                                std::to_string(scenes.SceneCount()) + " scenes");
                // Most tests leave this unset, and calling an empty std::function would throw.
                if (onUnloaded) onUnloaded(c);
            })
            .AddTo(listening);
    }

    // As the application quits: every flow ends while what it belongs to still lives.
    ~BaseAppTest() override { scenes.Shutdown(); }

    struct RootInstaller : Installer {
        // Made while the fixture's members are still being initialized, so it only stores the
        // reference. The fixture is read later, in InstallBindings.
        explicit RootInstaller(BaseAppTest& test) : test(test) {}
        void InstallBindings(Container& container) override {
            container.Bind<Camera>().FromInstance(*test.systemCamera).WithId(BaseApp::SYSTEM_CAMERA_ID);
            container.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
            // Binds the fixture's own object, so the failure flags a test sets later reach the
            // screen that the app uses.
            container.Bind<RecordingLoadingScreen>().To<ILoadingScreen>().FromInstance(test.loadingScreen);
        }
        BaseAppTest& test;
    };

    void BuildModule(const ModuleContent& content) {
        auto& installer = GameObject::Create("Installers").AddComponent<ModuleSceneInstaller>(trace, content);
        // Only prepares the context. Unlike for the root context, Run is not called here, so the
        // module's container is built later in the switch and a throwing installer shows up as a
        // fault of PlayModule's task.
        GameObject::Create("SceneContext").AddComponent<SceneContext>().SetInstallers({&installer});
        for (const auto& spec : content.cameras) MakeCamera(spec);
    }

    void OnLoaded(Container& module) {
        // Set on each loaded event. A module that fails before that leaves the pointer as it was,
        // which is why the failure test clears it first.
        probe = &module.Resolve<ModuleProbe>();
        trace.push_back("loaded");
    }

    // Plays the scene to its end: `finish` is called once the module has begun.
    Task<std::shared_ptr<LevelToken>> Play(const std::string& scene, LevelResult result) {
        auto playing = app->PlayModule<LevelToken>(scene);
        // Not a coroutine: the frames run inside this call. Ten must be enough to load and begin
        // the module, or probe is still null or belongs to an earlier one. A module with 12 frames
        // of init cannot be played this way.
        loop.Frames(10);
        probe->Token->Finish(result);
        loop.Frames(10);
        return playing;
    }

    // What the module's flows write to is made before, and so outlives, the scenes and the loop.
    Trace trace;
    RecordingLoadingScreen loadingScreen{trace};
    testing::ManualLoop loop{0.1};
    SceneManager scenes;
    RootInstaller rootInstaller{*this};
    Scene bootstrap;
    Camera* systemCamera = nullptr;
    TestApp* app = nullptr;
    Container* root = nullptr;
    ModuleHistory* history = nullptr;
    std::map<std::string, ModuleContent> contents;
    // Belongs to the container of the module loaded last and dangles once that module is unloaded.
    // Only dereference it while the module lives.
    ModuleProbe* probe = nullptr;
    std::function<void(Container&)> onUnloaded;
    // Declared last, so it is destroyed first, while the trace and the scenes that the listeners
    // use still exist.
    CompositeDisposable listening;
};

TEST_F(BaseAppTest, PlayingAModuleRunsEveryStepInOrderAndGivesTheResultAfterTheUnload) {
    contents["Level"] = ModuleContent().Init("A", 2).Init("B", 1).Begin("A").Begin("B");
    auto playing = app->PlayModule<LevelToken, LevelArguments>("Level", LevelArguments{7});
    loop.Frames(10);
    // Entering a module only hides the loading screen; showing it belongs to leaving one. The hide
    // comes after "began", so the player first sees a module that is already running.
    EXPECT_EQ(trace, (Trace{"init A", "init B", "initialized B", "initialized A", "loaded", "begin A",
                            "begin B", "began", "hide loading", "hidden"}));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->SameToken);
    ASSERT_NE(probe->Arguments, nullptr);
    EXPECT_EQ(probe->Arguments->LevelIndex, 7);
    EXPECT_FALSE(playing.IsCompleted());
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Level");

    trace.clear();
    // Finishes the token a second time from inside the unloaded event. PlayModule must return
    // Restart and not the earlier Win, so it may not read the result before the listeners have
    // run.
    onUnloaded = [](Container& module) { module.Resolve<LevelToken>().Finish(LevelResult::Restart); };
    probe->Token->Finish(LevelResult::Win);
    const float average = history->GetAverageLoadingTime("Level");
    loop.Frames(10);
    ASSERT_TRUE(playing.IsCompleted());
    EXPECT_EQ(trace, (Trace{"cancelled", "show loading " + std::to_string(average).substr(0, 3), "shown",
                            "unloaded, base camera SystemCamera, 2 scenes", "scene unloaded Level"}));
    EXPECT_EQ(playing.GetResult()->Result(), LevelResult::Restart) << "the result is read after the unload";
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.GetActiveScene(), bootstrap);
}

TEST_F(BaseAppTest, TheLoadingTimeRunsFromBeforeTheSceneLoadToTheEndOfTheInitializers) {
    contents["Level"] = ModuleContent().Init("A", 3);
    const double start = Time::RealtimeSinceStartup();
    double loadedAt = 0;
    auto atLoad =
        history->OnModuleLoaded().Subscribe([&](Container&) { loadedAt = Time::RealtimeSinceStartup(); });
    auto playing = app->PlayModule<LevelToken>("Level");
    loop.Frames(10);
    // The tolerance covers the loss from the double clock to the float average.
    EXPECT_NEAR(history->GetAverageLoadingTime("Level"), loadedAt - start, 1e-5);
    // Five frames of 0.1 seconds: one for the load, one wait and three of init make 0.5.
    EXPECT_GE(history->GetAverageLoadingTime("Level"), 0.5f - 1e-5f)
        << "load, one frame, three frames of init";
}

TEST_F(BaseAppTest, AModuleWithoutInitializersStillWaitsOneFrameBeforeItHasLoaded) {
    contents["Level"] = {};
    int loadedFrame = -1;
    auto atModule =
        history->OnModuleLoaded().Subscribe([&](Container&) { loadedFrame = Time::FrameCount(); });
    auto playing = app->PlayModule<LevelToken>("Level");
    loop.Frames(5);
    ASSERT_NE(probe, nullptr);
    // The extra frame gives objects made with the container a frame of their own before anyone
    // hears that the module has loaded.
    EXPECT_EQ(loadedFrame, probe->MadeAtFrame + 1) << "one frame after the module's container was built";
}

TEST_F(BaseAppTest, AModulePlayedWithoutArgumentsStillHasAnEmptyArgumentsBinding) {
    contents["Level"] = {};
    auto playing = app->PlayModule<LevelToken>("Level");
    loop.Frames(5);
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->NoArguments, nullptr);
    EXPECT_FALSE(probe->NoArguments->has_value());
    EXPECT_EQ(probe->Arguments, nullptr);
}

TEST_F(BaseAppTest, TheModuleContainerAnswersFromTheBootstrapContainer) {
    contents["Level"] = {};
    auto playing = app->PlayModule<LevelToken>("Level");
    loop.Frames(5);
    ASSERT_NE(probe, nullptr);
    // Having the root as parent is what lets a module resolve services it never bound itself, as
    // the next check does.
    EXPECT_EQ(probe->Module->Parent(), root);
    EXPECT_EQ(&probe->Module->Resolve<ModuleHistory>(), history);
}

TEST_F(BaseAppTest, TheLoadingScreenWhenLeavingAModuleGetsThatModulesAverage) {
    contents["Level"] = ModuleContent().Init("A", 2);
    contents["Menu"] = ModuleContent().Init("M", 12);
    auto first = Play("Level", LevelResult::Win);
    trace.clear();
    auto menuPlaying = app->PlayModule<LevelToken>("Menu");
    // Menu needs 12 frames for its initializer alone, so the ten frames that Play uses would end
    // before its token could be finished.
    loop.Frames(20);
    probe->Token->Finish(LevelResult::None);
    loop.Frames(10);
    const float level = history->GetAverageLoadingTime("Level");
    const float menu = history->GetAverageLoadingTime("Menu");
    // Ten more init frames of 0.1 seconds put the two averages about 1.0 apart. Without a clear
    // gap both could be cut to the same text, and the searches would prove nothing.
    ASSERT_GT(menu, level + 0.5f);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "show loading " + std::to_string(menu).substr(0, 3)),
              trace.end());

    // Clears the menu's lines, so that the search below can only match what leaving the level
    // writes.
    trace.clear();
    auto second = Play("Level", LevelResult::Win);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "show loading " + std::to_string(level).substr(0, 3)),
              trace.end())
        << "the level's own average, not the menu's";
    // Level was played twice and Menu once: a repeated scene adds to its own average and gets no
    // second entry.
    EXPECT_EQ(history->GetAverageLoadingTime().size(), 2u);
    EXPECT_EQ(history->GetAverageLoadingTime()[0].first, "Level");
}

TEST_F(BaseAppTest, AFailingModuleIsCancelledAndUnloadedSoTheNextOneIsAlone) {
    struct Case {
        const char* what;
        ModuleContent content;
        bool installed;  // the module's cancellation can be heard
        bool loaded;
    };
    // Each case fails one stage later than the one before. The flags follow from that: a failed
    // installer leaves no watcher to hear the cancellation, and only a failing Begin comes after
    // the loaded event.
    const std::vector<Case> cases{
        {"installer", ModuleContent().FailingInstaller().WithCamera({"LevelCamera"}), false, false},
        {"initializer", ModuleContent().Init("A", 1, true).WithCamera({"LevelCamera"}), true, false},
        {"begin", ModuleContent().Begin("A", true).WithCamera({"LevelCamera"}), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contents["Level"] = c.content;
        trace.clear();
        // The previous case's probe died with its module, and a case that fails before loading
        // sets no new one.
        probe = nullptr;
        auto failing = app->PlayModule<LevelToken>("Level");
        loop.Frames(10);
        ASSERT_TRUE(failing.IsFaulted());
        EXPECT_THROW(failing.GetResult(), std::runtime_error);
        EXPECT_EQ(scenes.SceneCount(), 1);
        EXPECT_EQ(history->BaseCamera(), systemCamera);
        EXPECT_EQ(systemCamera->RenderType(), CameraRenderType::Base);
        const bool cancelled = std::find(trace.begin(), trace.end(), "cancelled") != trace.end();
        EXPECT_EQ(cancelled, c.installed);
        const bool unloadedEvent = std::any_of(trace.begin(), trace.end(), [](const std::string& line) {
            return line.rfind("unloaded,", 0) == 0;
        });
        EXPECT_EQ(unloadedEvent, c.loaded) << "a loaded module is also reported unloaded";
        // The scene goes last in every case, after the cancellation and the unloaded event where
        // there are any.
        EXPECT_EQ(trace.back(), "scene unloaded Level");
    }
    contents["Menu"] = {};
    auto next = app->PlayModule<LevelToken>("Menu");
    loop.Frames(5);
    // The bootstrap and Menu. A third scene would mean that a failed Level was left behind.
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_FALSE(scenes.GetSceneByName("Level").IsValid());
}

std::size_t UnloadedEvents(const Trace& trace) {
    return static_cast<std::size_t>(std::count_if(trace.begin(), trace.end(), [](const std::string& line) {
        // Matches at the start of the line only, so "scene unloaded Level" is not counted.
        return line.rfind("unloaded,", 0) == 0;
    }));
}

TEST_F(BaseAppTest, ALoadingScreenThatFailsLeavesNothingOfTheModuleBehind) {
    struct Case {
        const char* what;
        bool hideFails;
        bool showFails;
    };
    for (const Case& c : {Case{"hiding", true, false}, Case{"showing", false, true}}) {
        SCOPED_TRACE(c.what);
        contents["Level"] = ModuleContent().WithCamera({"LevelCamera"});
        // Both flags are set on every pass, so the failure of the first case does not carry over
        // into the second.
        loadingScreen.hideFails = c.hideFails;
        loadingScreen.showFails = c.showFails;
        trace.clear();
        auto playing = app->PlayModule<LevelToken>("Level");
        loop.Frames(10);
        // When hiding fails, the first ten frames have already ended the switch and unloaded the
        // module, so its token no longer exists to be finished.
        if (!c.hideFails) probe->Token->Finish(LevelResult::Win);
        loop.Frames(10);
        ASSERT_TRUE(playing.IsFaulted());
        EXPECT_THROW(playing.GetResult(), std::runtime_error);
        EXPECT_NE(std::find(trace.begin(), trace.end(), "cancelled"), trace.end());
        // Exactly one: cleaning up after the failure must not report the module a second time.
        EXPECT_EQ(UnloadedEvents(trace), 1u);
        EXPECT_EQ(history->BaseCamera(), systemCamera);
        EXPECT_EQ(systemCamera->RenderType(), CameraRenderType::Base);
        EXPECT_EQ(scenes.SceneCount(), 1);
        EXPECT_EQ(trace.back(), "scene unloaded Level");
    }
}

TEST_F(BaseAppTest, AModuleWhoseSceneDiesWhileItRunsIsCancelledAndReportedUnloadedWhileItsContainerLives) {
    contents["Level"] = ModuleContent().WithCamera({"LevelCamera"});
    auto playing = app->PlayModule<LevelToken>("Level");
    loop.Frames(5);
    ASSERT_NE(probe, nullptr);
    // Copied out now because the probe is destroyed with the module's container, while the token
    // is asked after the unload.
    const CancellationToken moduleCancellation = probe->Cancellation;
    onUnloaded = [this](Container& module) {
        EXPECT_EQ(&module.Resolve<ModuleProbe>(), probe) << "listeners still reach the module's objects";
    };
    trace.clear();
    // Unloads the scene behind the app's back, with the token unfinished. The waiting switch must
    // notice and end as canceled, not as faulted and not with a result.
    auto unloading = scenes.UnloadSceneAsync("Level");
    loop.Frames(3);
    EXPECT_TRUE(playing.IsCanceled());
    EXPECT_EQ(trace, (Trace{"cancelled", "unloaded, base camera SystemCamera, 2 scenes", "scene unloaded Level"}));
    EXPECT_TRUE(moduleCancellation.IsCancellationRequested()) << "flows given the module's token stop too";
    EXPECT_EQ(systemCamera->RenderType(), CameraRenderType::Base);
}

// The application quits after a number of frames of a module switch: from before the scene has
// loaded to after the module has been left.
class QuitDuringModuleSwitchTest : public BaseAppTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitDuringModuleSwitchTest, EndsTheSwitchWhileEverythingLivesAndUndoesWhatItDid) {
    contents["Level"] = ModuleContent().Init("A", 2).Begin("A").WithCamera({"LevelCamera"});
    auto playing = app->PlayModule<LevelToken>("Level");
    for (int frame = 0; frame < GetParam(); ++frame) {
        // Only runs longer than eight frames get here, by which time the module has loaded and
        // probe is set. Parameters 0 to 8 quit with the token unfinished, and 9 to 15 quit while
        // the module is being left or after that.
        if (frame == 8) probe->Token->Finish(LevelResult::Win);
        loop.Frames(1);
    }
    // No frame runs after this, so the switch has to end inside the call. The fixture's destructor
    // calls Shutdown again.
    scenes.Shutdown();
    EXPECT_TRUE(playing.IsCompleted());
    const bool loaded = std::find(trace.begin(), trace.end(), "loaded") != trace.end();
    EXPECT_EQ(UnloadedEvents(trace), loaded ? 1u : 0u);
    const auto cancelled = std::count(trace.begin(), trace.end(), "cancelled");
    // For a module that never loaded this compares the count with itself and holds for any value,
    // since the watcher may or may not have been built by then. The limit of one on the next line
    // still applies.
    EXPECT_EQ(cancelled, loaded ? 1 : cancelled) << "a loaded module is cancelled";
    EXPECT_LE(cancelled, 1);
    EXPECT_EQ(systemCamera->RenderType(), CameraRenderType::Base);
}

// The end of the range is left out, so this runs 0 to 15 frames.
INSTANTIATE_TEST_SUITE_P(EveryFrame, QuitDuringModuleSwitchTest, ::testing::Range(0, 16));

TEST_F(BaseAppTest, AnUnknownModuleSceneFailsBeforeAnythingChanges) {
    auto failing = app->PlayModule<LevelToken>("Nowhere");
    loop.Frames(3);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_EQ(systemCamera->RenderType(), CameraRenderType::Base);
    EXPECT_EQ(scenes.SceneCount(), 1);
}

TEST_F(BaseAppTest, WithoutALoadingScreenPlayingAModuleIsAWiringError) {
    TestApp bare;
    ModuleHistory lonely;
    // Wired by hand with null for the loading screen, without a container. The task is already
    // faulted with no frame run, so the check comes before any waiting.
    bare.Construct(lonely, nullptr, Id<"SYSTEM_CAMERA_ID", Camera>(*systemCamera));
    auto failing = bare.PlayModule<LevelToken>("Level");
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), ContainerException);
}

class CameraStackTest : public BaseAppTest {
protected:
    Scene MakeModuleScene(const std::vector<CameraSpec>& cameras) {
        Scene module = scenes.CreateScene("Module");
        // New objects go to the active scene, so the module's scene is active while its cameras
        // are made. The bootstrap is made active again afterwards, so that later objects do not
        // land in the module.
        scenes.SetActiveScene(module);
        made.clear();
        for (const auto& spec : cameras) made[spec.name] = &MakeCamera(spec);
        scenes.SetActiveScene(bootstrap);
        return module;
    }
    // A name that was never made is added to the map with an empty Ref. Callers check the result
    // for null before using it.
    Camera* Find(const std::string& name) { return made[name].Get(); }

    std::map<std::string, Ref<Camera>> made;
};

TEST_F(CameraStackTest, TheSystemCameraIsStackedOnTheModulesBaseScreenCamerasAndRestoredAfter) {
    struct Case {
        const char* what;
        std::vector<CameraSpec> bootstrapCameras;
        std::vector<CameraSpec> moduleCameras;
        std::string builtBase;
        std::vector<std::string> stacked;  // the module cameras that get the system camera
        std::string restoredBase;
        CameraRenderType restoredType;
    };
    const std::vector<Case> cases{
        {"no cameras", {}, {}, "SystemCamera", {}, "SystemCamera", CameraRenderType::Base},
        {"one screen camera", {}, {{"World"}}, "World", {"World"}, "SystemCamera", CameraRenderType::Base},
        {"a texture camera is skipped",
         {},
         {{"World"}, {"Minimap", CameraRenderType::Base, true}},
         "World",
         {"World"},
         "SystemCamera",
         CameraRenderType::Base},
        {"overlays are skipped",
         {},
         {{"World"}, {"Hud", CameraRenderType::Overlay}},
         "World",
         {"World"},
         "SystemCamera",
         CameraRenderType::Base},
        {"the last of two is the base",
         {},
         {{"Back"}, {"Front"}},
         "Front",
         {"Back", "Front"},
         "SystemCamera",
         CameraRenderType::Base},
        {"inactive cameras count",
         {},
         {{"Sleeping", CameraRenderType::Base, false, false}},
         "Sleeping",
         {"Sleeping"},
         "SystemCamera",
         CameraRenderType::Base},
        {"the bootstrap's base camera takes over",
         {{"Backdrop"}},
         {{"World"}},
         "World",
         {"World"},
         "Backdrop",
         CameraRenderType::Overlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<GameObject>> extra;
        for (const auto& spec : c.bootstrapCameras) extra.emplace_back(&MakeCamera(spec).GetGameObject());
        // The previous case leaves the depth flag set and may leave the system camera as an
        // overlay. Resetting both means that the checks below see what this call to
        // BuildCamerasStack did.
        systemCamera->SetRenderType(CameraRenderType::Base);
        systemCamera->SetClearDepth(false);
        Scene module = MakeModuleScene(c.moduleCameras);

        EXPECT_EQ(app->BuildCamerasStack(module)->Name(), c.builtBase);
        EXPECT_EQ(systemCamera->RenderType(), CameraRenderType::Overlay);
        EXPECT_TRUE(systemCamera->ClearDepth());
        for (const auto& spec : c.moduleCameras) {
            // A skipped camera, such as Minimap or Hud, must have an empty stack, while every base
            // camera that draws to the screen carries exactly the system camera, even if it is not
            // the returned base.
            const bool expected = std::find(c.stacked.begin(), c.stacked.end(), spec.name) != c.stacked.end();
            EXPECT_EQ(Names(Find(spec.name) ? Find(spec.name)->CameraStack() : std::vector<Camera*>{}),
                      expected ? std::vector<std::string>{"SystemCamera"} : std::vector<std::string>{})
                << spec.name;
        }

        // With Backdrop in the bootstrap, that camera becomes the base and the system camera stays
        // an overlay. With no other camera there, the system camera itself turns back into the
        // base.
        EXPECT_EQ(app->DestroyCamerasStack(bootstrap, module)->Name(), c.restoredBase);
        EXPECT_EQ(systemCamera->RenderType(), c.restoredType);
        for (const auto& spec : c.moduleCameras) {
            if (Camera* camera = Find(spec.name)) {
                EXPECT_TRUE(camera->CameraStack().empty()) << spec.name;
            }
        }

        auto unloading = scenes.UnloadSceneAsync(module);
        for (auto& object : extra) Object::Destroy(object.Get());
        // Lets the unload and the destroyed cameras finish, so the next case starts with the
        // bootstrap alone and can make its own "Module" scene.
        loop.Frames(2);
    }
}

TEST_F(BaseAppTest, ThePlayedModulesCamerasCarryTheSystemCameraWhileItRuns) {
    contents["Level"] = ModuleContent().WithCamera({"LevelCamera"});
    auto playing = app->PlayModule<LevelToken>("Level");
    loop.Frames(5);
    EXPECT_EQ(history->BaseCamera()->Name(), "LevelCamera");
    EXPECT_EQ(Names(history->BaseCamera()->CameraStack()), (std::vector<std::string>{"SystemCamera"}));
    probe->Token->Finish(LevelResult::Win);
    loop.Frames(5);
    EXPECT_EQ(history->BaseCamera(), systemCamera);
}

}  // namespace
}  // namespace landrix
