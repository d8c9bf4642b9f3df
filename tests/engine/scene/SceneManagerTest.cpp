/*
 * Checks how scenes are loaded, unloaded, activated and torn down through SceneManager. Tests
 * register a builder under a name, start an operation and then run frames on the manual loop,
 * since loads and unloads take effect during a frame and not in the call. Most builders create one
 * probe, so the shared trace shows the order in which scenes are destroyed, awoken and updated.
 * The shutdown test stands apart from the fixture because it has to destroy the manager halfway
 * through.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/OperationCanceled.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

using Events = std::vector<std::string>;
using testing::Probe;

class SceneManagerTest : public testing::SceneFixture {
protected:
    // Registers a scene holding one probe labelled after the scene.
    int AddScene(const std::string& name, int loadFrames = 1) {
        // The builder runs in a later frame, so it holds its own copy of the name. The probe lands
        // in the scene being built without the scene being passed on.
        return scenes.RegisterScene(
            name, [this, name](Scene) { MakeProbe(name); }, loadFrames);
    }
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < scenes.SceneCount(); ++i) names.push_back(scenes.GetSceneAt(i).Name());
        return names;
    }
};

TEST_F(SceneManagerTest, AnAdditiveSceneAndItsUnloadLeaveTheFirstSceneUntouched) {
    AddScene("Menu");
    AddScene("Level");
    Events unloaded;
    auto listening = scenes.SceneUnloaded().Subscribe([&](Scene scene) { unloaded.push_back(scene.Name()); });
    auto first = scenes.LoadSceneAsync("Menu");
    loop.Frame();
    Scene menu = scenes.GetActiveScene();
    // A Ref turns false once its object is destroyed, so it can be tested after the unload, where
    // a raw pointer could not.
    Ref<GameObject> menuObject = menu.GetRootGameObjects().front();

    auto second = scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    loop.Frame();
    EXPECT_EQ(LoadedNames(), (Events{"Menu", "Level"}));
    EXPECT_EQ(scenes.GetActiveScene(), menu) << "an additive load keeps the active scene";
    Scene level = scenes.GetSceneByName("Level");
    ASSERT_TRUE(level.IsLoaded());
    Ref<GameObject> levelObject = level.GetRootGameObjects().front();
    // Drops what the two loads wrote, so that the next Take shows the unload frame alone.
    trace.Take();

    auto unload = scenes.UnloadSceneAsync(level);
    EXPECT_TRUE(level.IsLoaded()) << "unloading starts at the next frame";
    loop.Frame();
    // The unload runs ahead of the frame's updates: Level is torn down without another Update, and
    // Menu then updates as usual.
    EXPECT_EQ(trace.Take(), (Events{"Level.OnDisable", "Level.OnDestroy", "Menu.Update", "Menu.LateUpdate"}));
    EXPECT_EQ(unloaded, (Events{"Level"}));
    EXPECT_FALSE(level.IsValid());
    EXPECT_FALSE(levelObject);
    EXPECT_TRUE(menuObject);
    EXPECT_TRUE(menuObject->ActiveInHierarchy());
    EXPECT_EQ(LoadedNames(), (Events{"Menu"}));
    EXPECT_EQ(scenes.GetActiveScene(), menu);
}

TEST_F(SceneManagerTest, ALoadReportsProgressOverItsFramesAndCompletesWhenTheSceneIsActive) {
    AddScene("Slow", 4);
    auto load = scenes.LoadSceneAsync("Slow");
    // The first sample is taken before any frame has run, so four frames give five samples.
    std::vector<float> progress{load.Progress()};
    std::vector<bool> done{load.IsDone()};
    for (int frame = 0; frame < 4; ++frame) {
        loop.Frame();
        progress.push_back(load.Progress());
        done.push_back(load.IsDone());
    }
    // Each of the first three frames adds 0.9 / 4 = 0.225. The fourth goes straight to 1 instead
    // of 0.9, in the same frame in which IsDone turns true.
    const std::vector<float> expected{0.0f, 0.225f, 0.45f, 0.675f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(progress[i], expected[i]) << "after frame " << i;
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Slow");
}

TEST_F(SceneManagerTest, AwaitingALoadResumesWithTheSceneBuiltAwokenAndFindable) {
    AddScene("Menu");
    std::string seen;
    // The coroutine reads its captures through the lambda object, so the lambda must stay alive
    // until the task has completed.
    auto flow = [&]() -> Task<> {
        co_await scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
        Scene scene = scenes.GetSceneByName("Menu");
        seen = scene.Name() + " " + std::to_string(scene.RootCount()) + " " +
               std::to_string(trace.events.size());
    };
    auto task = flow();
    loop.Frame();
    EXPECT_TRUE(task.IsCompleted());
    // One root object and two trace entries, Awake and OnEnable. A third entry would mean that
    // Start had run before the await resumed.
    EXPECT_EQ(seen, "Menu 1 2") << "the probe was awoken and enabled before the await resumed";
}

TEST_F(SceneManagerTest, ASingleLoadByBuildIndexReplacesEveryLoadedSceneButTheKeptObjects) {
    const int bootstrap = AddScene("Bootstrap");
    AddScene("Level");
    auto load = scenes.LoadSceneAsync(bootstrap);
    loop.Frame();
    auto additive = scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    loop.Frame();
    Probe& kept = MakeProbe("Kept");
    // The probe was created in the active scene, Bootstrap, and would be destroyed with it without
    // this call.
    Object::DontDestroyOnLoad(&kept);
    trace.Take();

    auto reload = scenes.LoadSceneAsync(bootstrap, LoadSceneMode::Single);
    loop.Frame();
    // The old scenes are destroyed in load order before the new one awakes. Kept has not lived
    // through a frame yet, so its Start falls in this one, ahead of Bootstrap's.
    EXPECT_EQ(trace.Take(),
              (Events{"Bootstrap.OnDisable", "Bootstrap.OnDestroy", "Level.OnDisable", "Level.OnDestroy",
                      "Bootstrap.Awake", "Bootstrap.OnEnable", "Kept.Start", "Bootstrap.Start", "Kept.Update",
                      "Bootstrap.Update", "Kept.LateUpdate", "Bootstrap.LateUpdate"}));
    // The scene that holds the kept objects is not among those counted by SceneCount.
    EXPECT_EQ(LoadedNames(), (Events{"Bootstrap"}));
    EXPECT_EQ(scenes.GetActiveScene().BuildIndex(), bootstrap);
    EXPECT_EQ(kept.GetGameObject().GetScene().Name(), SceneManager::DontDestroyOnLoadSceneName);
}

TEST_F(SceneManagerTest, ObjectsAreCreatedInTheActiveSceneWhichFallsBackWhenUnloaded) {
    Scene first = scenes.CreateScene("First");
    Scene second = scenes.CreateScene("Second");
    // The first scene created becomes active by itself, and creating a second does not change
    // that.
    EXPECT_EQ(scenes.GetActiveScene(), first);
    EXPECT_TRUE(scenes.SetActiveScene(second));
    EXPECT_EQ(GameObject::Create("Made").GetScene(), second);

    auto unload = scenes.UnloadSceneAsync(second);
    loop.Frame();
    // A handle to an unloaded scene is refused with a false result, not an exception.
    EXPECT_FALSE(scenes.SetActiveScene(second));
    EXPECT_EQ(scenes.GetActiveScene(), first);
    EXPECT_EQ(GameObject::Create("Next").GetScene(), first);
}

TEST_F(SceneManagerTest, UnknownScenesAndFailingBuildersAreReportedToTheCaller) {
    scenes.RegisterScene("Broken", [this](Scene) {
        MakeProbe("Half");
        throw std::runtime_error("builder failed");
    });
    // Bad arguments throw from the call itself, so there is no operation to wait for. Index 7 is
    // out of range because only one scene is registered.
    EXPECT_THROW((void)scenes.LoadSceneAsync("Nowhere"), std::invalid_argument);
    EXPECT_THROW((void)scenes.LoadSceneAsync(7), std::invalid_argument);
    EXPECT_THROW((void)scenes.UnloadSceneAsync(Scene()), std::invalid_argument);

    auto load = scenes.LoadSceneAsync("Broken");
    loop.Frame();
    // An exception in the builder does not escape from the frame. It is kept in the operation's
    // task and rethrown by GetResult.
    EXPECT_TRUE(load.AsTask().IsFaulted());
    EXPECT_THROW(load.AsTask().GetResult(), std::runtime_error);
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_TRUE(trace.Take().empty()) << "the half-built scene was never awoken";
}

TEST_F(SceneManagerTest, UnloadingUnusedAssetsNotifiesTheCachesAtTheNextFrame) {
    int notified = 0;
    auto listening = scenes.UnusedAssetsUnloaded().Subscribe([&] { ++notified; });
    auto operation = scenes.UnloadUnusedAssets();
    EXPECT_EQ(notified, 0);
    loop.Frame();
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(operation.IsDone());
}

// The manager is held by pointer so that it can be destroyed while the loop and the trace live on.
// The trace must outlast it because the probe writes OnDisable and OnDestroy during that
// destruction.
TEST(SceneManagerShutdownTest, DestroyingTheManagerDestroysEveryObjectAndEndsPendingLoads) {
    testing::ManualLoop loop;
    testing::Trace trace;
    auto scenes = std::make_unique<SceneManager>();
    scenes->RegisterScene("Later", [](Scene) {});
    scenes->CreateScene("Main");
    GameObject::Create("Object").AddComponent<testing::Probe>(trace, "P");
    // No frame runs before the reset, so this load is still pending when the manager goes.
    auto load = scenes->LoadSceneAsync("Later");
    scenes.reset();
    EXPECT_EQ(trace.Take(), (Events{"P.Awake", "P.OnEnable", "P.OnDisable", "P.OnDestroy"}));
    // The loop must still be able to run a frame with the manager gone. The pending load then
    // reads as canceled, not as faulted or completed.
    loop.Frame();
    EXPECT_TRUE(load.AsTask().IsCanceled());
}

}  // namespace
}  // namespace landrix
