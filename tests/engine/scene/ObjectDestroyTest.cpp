/*
 * Checks that destruction is deferred: Destroy marks an object or component, which keeps working
 * until the end of the frame, and then its Refs read null and its token is cancelled. The tests
 * therefore look twice, once between the call and the end of the frame and once after it. Probes
 * supply the hook order through the shared trace, and a small coroutine component shows what
 * happens to running tasks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/async/Waits.h"
#include "engine/scene/Ref.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

using Events = std::vector<std::string>;
using testing::Probe;

class ObjectDestroyTest : public testing::SceneFixture {
protected:
    void SetUp() override { scenes.CreateScene("Main"); }
};

TEST_F(ObjectDestroyTest, DestroyedObjectStaysUsableUntilTheFrameEndsAndItsRefsReadNullAfter) {
    Probe& doomed = MakeProbe("D");
    Probe& child = MakeProbe("C", &doomed.GetTransform());
    Probe& watcher = MakeProbe("W");
    Ref<GameObject> object = &doomed.GetGameObject();
    Ref<Probe> childProbe = &child;
    // Converted to a base type, the Ref must still follow the same component and read null with
    // it.
    Ref<Component> asBase = childProbe;
    // Gets Awake and Start out of the way, so the next trace holds just the frame of the
    // destruction.
    loop.Frame();
    trace.Take();

    std::vector<std::string> childSeenByWatcher;
    // D updates before W, so the watcher's hook runs in the same frame but after the Destroy call.
    doomed.onUpdate = [&](Probe& self) { Object::Destroy(&self.GetGameObject()); };
    watcher.onUpdate = [&](Probe&) {
        // Later in the frame of the Destroy call the object is still there, with its hierarchy.
        if (object) childSeenByWatcher.push_back(object->GetTransform().GetChild(0).Name());
    };
    loop.Frame();
    EXPECT_EQ(childSeenByWatcher, (Events{"C"}));
    EXPECT_EQ(trace.Take(),
              (Events{"D.Update", "C.Update", "W.Update", "D.LateUpdate", "C.LateUpdate", "W.LateUpdate",
                      "D.OnDisable", "C.OnDisable", "D.OnDestroy", "C.OnDestroy"}));
    // The raw references doomed and child must not be used from here on; the Refs can still be
    // asked.
    EXPECT_FALSE(object);
    EXPECT_EQ(childProbe, nullptr);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene().RootCount(), 1);

    // The watcher's hook runs once more, and now its null check matters, because object no longer
    // points to anything.
    loop.Frame();
    EXPECT_EQ(trace.Take(), (Events{"W.Update", "W.LateUpdate"}));
}

TEST_F(ObjectDestroyTest, DestroyingAComponentLeavesItsObjectAndRepeatedCallsCountOnce) {
    Probe& probe = MakeProbe("P");
    GameObject& object = probe.GetGameObject();
    Ref<Probe> ref = &probe;
    Object::Destroy(&probe);
    // The second call adds no second OnDisable or OnDestroy, and the null call does nothing.
    Object::Destroy(&probe);
    Object::Destroy(nullptr);
    EXPECT_EQ(object.GetComponent<Probe>(), &probe);
    loop.Frame();
    // Destroyed before its first frame, the probe still gets Start and both updates in that frame
    // before it goes.
    EXPECT_EQ(trace.Take(), (Events{"P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate",
                                    "P.OnDisable", "P.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(&object));
}

TEST_F(ObjectDestroyTest, TheTransformCannotBeDestroyedAlone) {
    LogCapture log;
    GameObject& object = GameObject::Create("Kept");
    Object::Destroy(&object.GetTransform());
    loop.Frame();
    EXPECT_TRUE(log.Contains(LogType::Error, "Can't destroy the Transform of 'Kept'"));
    // The request is refused with a logged error rather than deferred, so the Transform is still
    // alive after the frame.
    EXPECT_TRUE(Ref<Transform>(&object.GetTransform()));
}

class Worker : public Component {
public:
    Task<> work;
    bool finished = false;

protected:
    // Ties the task to this component's own token, so destroying the component ends the wait
    // early.
    void Start() override { work = Run(GetCancellationTokenOnDestroy()); }

private:
    Task<> Run(CancellationToken token) {
        co_await Delay(10.0f, token);
        finished = true;
    }
};

TEST_F(ObjectDestroyTest, TheDestroyTokenCancelsTheTasksOfTheObjectAndOfItsComponents) {
    GameObject& object = GameObject::Create("Busy");
    Worker& worker = object.AddComponent<Worker>();
    CancellationToken objectToken = object.GetCancellationTokenOnDestroy();
    loop.Frame();
    // Copied because the worker goes with its object, and reading worker.work after that would
    // touch a dead component.
    Task<> work = worker.work;
    ASSERT_FALSE(work.IsCompleted());

    Object::Destroy(&object);
    EXPECT_FALSE(objectToken.IsCancellationRequested()) << "cancelled only when the object really goes";
    loop.Frame();
    EXPECT_TRUE(objectToken.IsCancellationRequested());
    // The token is checked straight after the destruction, while the task is given one more frame
    // to end as cancelled.
    loop.Frame();
    EXPECT_TRUE(work.IsCanceled());
}

}  // namespace
}  // namespace landrix
