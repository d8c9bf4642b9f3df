/*
 * Pins down the order in which components receive their hooks through scene loading, activation,
 * enabling, frames and unloading. Probes write each hook they receive into the fixture's shared
 * trace, and a test compares that list after driving the scene manager or the frame loop. Taking
 * the trace also empties it, so each comparison covers just the events since the last one.
 * Creating an object in a live scene wakes it at once, while Start and the updates wait for a
 * frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

using Events = std::vector<std::string>;
using testing::Probe;

class ComponentLifecycleTest : public testing::SceneFixture {};

TEST_F(ComponentLifecycleTest, SceneLoadAwakesAllBeforeAnyStartAndUnloadDisablesThenDestroys) {
    // Starts at a value no count can have, so an Awake that never ran is told apart from one that
    // saw nothing.
    int componentsSeenByChildAwake = -1;
    scenes.RegisterScene("Level", [&](Scene) {
        Probe& parent = MakeProbe("A");
        Probe& child = MakeProbe("B", &parent.GetTransform());
        // Added after the child: the child's Awake still sees it, since Awake waits for the whole build.
        parent.GetGameObject().AddComponent<Probe>(trace, "A2");
        // Setting the hook after creating the child works only because Awake is held back until
        // the builder returns.
        child.onAwake = [&](Probe& self) {
            componentsSeenByChildAwake =
                static_cast<int>(self.GetTransform().Parent()->GetComponents<Probe>().size());
        };
        // Deactivated during the build, C never wakes. It is missing from the unload events too,
        // since a component that never woke gets no OnDestroy.
        GameObject::Create("Hidden").AddComponent<Probe>(trace, "C").GetGameObject().SetActive(false);
    });
    auto loaded = scenes.SceneLoaded().Subscribe(
        [&](Scene scene, LoadSceneMode) { trace.Add("loaded " + scene.Name()); });

    auto load = scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    // The call itself runs no hooks; waking, the loaded event, Start and the first updates all
    // fall in the next frame, in that order.
    EXPECT_TRUE(trace.Take().empty());
    loop.Frame();
    EXPECT_EQ(trace.Take(),
              (Events{"A.Awake", "A.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable",
                      "loaded Level", "A.Start", "A2.Start", "B.Start", "A.Update", "A2.Update", "B.Update",
                      "A.LateUpdate", "A2.LateUpdate", "B.LateUpdate"}));
    EXPECT_EQ(componentsSeenByChildAwake, 2);

    loop.Frame();
    EXPECT_EQ(trace.Take(),
              (Events{"A.Update", "A2.Update", "B.Update", "A.LateUpdate", "A2.LateUpdate", "B.LateUpdate"}));

    // Unloading also waits for the frame. The components get no Update in it, and each OnDisable
    // comes before the first OnDestroy.
    auto unload = scenes.UnloadSceneAsync(scenes.GetSceneByName("Level"));
    loop.Frame();
    EXPECT_EQ(trace.Take(), (Events{"A.OnDisable", "A2.OnDisable", "B.OnDisable", "A.OnDestroy",
                                    "A2.OnDestroy", "B.OnDestroy"}));
    EXPECT_TRUE(unload.IsDone());
}

TEST_F(ComponentLifecycleTest, ActivationAndEnablingDriveAwakeOnceAndEnableDisablePairs) {
    scenes.CreateScene("Main");
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    Probe& probe = MakeProbe("P", &parent.GetTransform());
    EXPECT_TRUE(trace.Take().empty()) << "nothing wakes under an inactive parent";

    parent.SetActive(true);
    EXPECT_EQ(trace.Take(), (Events{"P.Awake", "P.OnEnable"}));
    // Awake has run but Start is still due. Disabling now postpones Start until the first frame
    // after the component is enabled again.
    probe.SetEnabled(false);
    loop.Frame();
    EXPECT_EQ(trace.Take(), (Events{"P.OnDisable"}))
        << "a component disabled before its first frame does not start";

    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(trace.Take().empty()) << "a disabled component stays quiet through reactivation";

    probe.SetEnabled(true);
    loop.Frame();
    EXPECT_EQ(trace.Take(), (Events{"P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"}));

    // The frame spent inactive adds no updates, and the return brings OnEnable without a second
    // Awake or Start.
    parent.SetActive(false);
    loop.Frame();
    parent.SetActive(true);
    loop.Frame();
    EXPECT_EQ(trace.Take(), (Events{"P.OnDisable", "P.OnEnable", "P.Update", "P.LateUpdate"}))
        << "Awake and Start run once only";
}

TEST_F(ComponentLifecycleTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    scenes.CreateScene("Main");
    Probe& spawner = MakeProbe("S");
    loop.Frame();
    trace.Take();
    bool spawned = false;
    spawner.onUpdate = [&](Probe&) {
        // exchange returns the old value and stores true, so N is made in the first call and not
        // again in later frames.
        if (!std::exchange(spawned, true)) MakeProbe("N");
    };
    loop.Frame();
    // N wakes inside the spawner's Update, but gets neither Start nor LateUpdate in that frame.
    EXPECT_EQ(trace.Take(), (Events{"S.Update", "N.Awake", "N.OnEnable", "S.LateUpdate"}));
    loop.Frame();
    // Pending Starts run before the frame's first Update, so N.Start comes ahead of S.Update
    // although S is older.
    EXPECT_EQ(trace.Take(), (Events{"N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"}));
}

class Throwing : public Component {
protected:
    // Throws in each frame it is updated, so the single frame below gives exactly one logged
    // exception.
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(ComponentLifecycleTest, AHookThatThrowsIsLoggedWithItsObjectAndTheOthersStillRun) {
    LogCapture log;
    scenes.CreateScene("Main");
    GameObject::Create("Faulty").AddComponent<Throwing>();
    MakeProbe("Q");
    loop.Frame();
    EXPECT_EQ(trace.Take(), (Events{"Q.Awake", "Q.OnEnable", "Q.Start", "Q.Update", "Q.LateUpdate"}));
    // Stops the test here if nothing was logged, as front() on an empty list is undefined.
    ASSERT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains("update failed"));
    EXPECT_EQ(log.Entries().front().Context, "Faulty");
}

TEST_F(ComponentLifecycleTest, ApplicationNotificationsReachOnlyActiveEnabledComponents) {
    scenes.CreateScene("Main");
    MakeProbe("On");
    MakeProbe("Off").SetEnabled(false);
    MakeProbe("Hidden").GetGameObject().SetActive(false);
    // Off and Hidden were awake for a moment before being switched off; this drops those events
    // from the comparison.
    trace.Take();
    // Notifications arrive within the call, so no frame is run. The flag picks the event: false
    // gives FocusLost here, true gives Pause below.
    scenes.SendApplicationFocus(false);
    scenes.SendApplicationPause(true);
    scenes.SendApplicationPause(false);
    scenes.SendApplicationFocus(true);
    scenes.SendApplicationQuit();
    EXPECT_EQ(trace.Take(), (Events{"On.FocusLost", "On.Pause", "On.Resume", "On.Focus", "On.Quit"}));
}

}  // namespace
}  // namespace landrix
