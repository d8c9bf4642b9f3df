/*
 * Checks that a prefab builds its instances by running its factory function on a new root object,
 * and that no hook runs until that function has returned. The factories add probes that write
 * their lifecycle calls to the fixture's shared trace, so a test reads call order from it. Take
 * empties the trace, which is why it is also called where its result is ignored. The last test
 * covers instantiations that throw and checks that no root object stays in the scene.
 */
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

using Events = std::vector<std::string>;
using testing::Probe;

class PrefabTest : public testing::SceneFixture {
protected:
    void SetUp() override { main = scenes.CreateScene("Main"); }

    // A button template: a root probe with a label child, placed at a local offset.
    Prefab Button() {
        return Prefab("Button", [this](GameObject& root) {
            Probe& probe = root.AddComponent<Probe>(trace, "Button");
            // The probe is added before the label exists, yet it counts one child in Awake. That
            // holds only if waking waits for the whole factory to finish.
            probe.onAwake = [this](Probe& self) {
                trace.Add("children at Awake: " + std::to_string(self.GetTransform().ChildCount()));
            };
            GameObject::Create("Label", &root.GetTransform()).AddComponent<Probe>(trace, "Label");
            root.GetTransform().SetLocalPosition({0, 5, 0});
        });
    }

    Scene main;
};

TEST_F(PrefabTest, EachInstanceIsAFreshCopyAwokenWholeBeforeInstantiateReturns) {
    const Prefab button = Button();
    Transform& panel = GameObject::Create("Panel").GetTransform();
    panel.SetPosition({10, 0, 0});

    GameObject& first = Instantiate(button, &panel);
    // Each object gets Awake and OnEnable as a pair before its child gets either.
    EXPECT_EQ(trace.Take(), (Events{"Button.Awake", "children at Awake: 1", "Button.OnEnable", "Label.Awake",
                                    "Label.OnEnable"}));
    Probe& second = Instantiate<Probe>(button, &panel);
    trace.Take();

    EXPECT_NE(&first, &second.GetGameObject());
    EXPECT_EQ(first.Name(), "Button");
    EXPECT_EQ(panel.ChildCount(), 2);
    EXPECT_EQ(first.GetTransform().LocalPosition(), Vec3(0, 5, 0))
        << "the template's local placement is kept";
    // The panel's (10, 0, 0) plus the kept local offset (0, 5, 0).
    EXPECT_EQ(first.GetTransform().Position(), Vec3(10, 5, 0));
    first.GetTransform().GetChild(0).GetGameObject().SetName("Changed");
    EXPECT_EQ(second.GetTransform().GetChild(0).Name(), "Label");

    // The position given here is a world position: it replaces the template's offset and is not
    // shifted by the panel's x of 10.
    GameObject& placed = button.Instantiate({1, 2, 3}, Quaternion::Euler(0, 90, 0), &panel);
    EXPECT_EQ(placed.GetTransform().Position(), Vec3(1, 2, 3));
}

TEST_F(PrefabTest, AnInactiveTemplateInstanceWakesOnlyWhenActivated) {
    const Prefab pooled("Pooled", [this](GameObject& root) {
        root.AddComponent<Probe>(trace, "Pooled");
        root.SetActive(false);
    });
    GameObject& instance = Instantiate(pooled);
    EXPECT_TRUE(trace.Take().empty());
    instance.SetActive(true);
    EXPECT_EQ(trace.Take(), (Events{"Pooled.Awake", "Pooled.OnEnable"}));
}

TEST_F(PrefabTest, FailingFactoriesAndMissingComponentsLeaveNoInstanceBehind) {
    const Prefab broken("Broken", [this](GameObject& root) {
        root.AddComponent<Probe>(trace, "Broken");
        throw std::runtime_error("factory failed");
    });
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    EXPECT_EQ(main.RootCount(), 0);

    const Prefab plain("Plain", [](GameObject&) {});
    EXPECT_THROW(Instantiate<Probe>(plain), std::logic_error);
    // This count is read after a frame, while the one for the throwing factory is read at once.
    loop.Frame();
    EXPECT_EQ(main.RootCount(), 0);
    // Covers the broken instance too: its probe was added before the throw but logged neither
    // Awake nor OnDestroy.
    EXPECT_TRUE(trace.Take().empty());
}

}  // namespace
}  // namespace landrix
