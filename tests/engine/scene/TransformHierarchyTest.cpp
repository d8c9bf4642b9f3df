/*
 * Checks the tree that transforms form: component and name searches, sibling order, and moves
 * between parents and scenes. The tests build small trees of labelled objects and compare the
 * names that come back, so the order of results is checked as well as their content. The
 * reparenting test also reads the trace, because a move can switch an object on or off, and
 * captures the log, because a refused move is reported there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

using Events = std::vector<std::string>;
using testing::Probe;

class TransformHierarchyTest : public testing::SceneFixture {
protected:
    void SetUp() override { main = scenes.CreateScene("Main"); }

    static Events Labels(const std::vector<Probe*>& probes) {
        Events names;
        for (auto* probe : probes) names.push_back(probe->Name());
        return names;
    }
    static Events ChildNames(const Transform& parent) {
        Events names;
        for (int i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i).Name());
        return names;
    }

    Scene main;
};

TEST_F(TransformHierarchyTest, ComponentSearchesWalkTheObjectFirstThenDescendantsDepthFirst) {
    Probe& root = MakeProbe("R");
    Probe& a = MakeProbe("A", &root.GetTransform());
    MakeProbe("A1", &a.GetTransform());
    Probe& b = MakeProbe("B", &root.GetTransform());
    // Only B's own flag is cleared. Bare, created below it later, is inactive merely through its
    // parent.
    b.GetGameObject().SetActive(false);
    Probe& c = MakeProbe("C", &root.GetTransform());
    GameObject& bare = GameObject::Create("Bare", &b.GetTransform());

    // A's subtree is finished before the search goes on to the next sibling, so A1 comes before C.
    // B is left out as inactive.
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Probe>()), (Events{"R", "A", "A1", "C"}));
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Probe>(true)), (Events{"R", "A", "A1", "B", "C"}));
    EXPECT_EQ(c.GetComponentInChildren<Probe>(), &c);
    // Bare has no probe, so the search climbs to B and, B being inactive, on to R.
    EXPECT_EQ(bare.GetComponentInParent<Probe>(), &root) << "inactive ancestors are skipped";
    EXPECT_EQ(bare.GetComponentInParent<Probe>(true), &b);
    EXPECT_EQ(root.GetTransform().Find("A/Nothing"), nullptr);
    // A name alone matches at any depth, while a name with slashes is followed as a path.
    EXPECT_EQ(GameObject::Find("A1"), &root.GetTransform().Find("A/A1")->GetGameObject());
    EXPECT_EQ(GameObject::Find("R/C"), &c.GetGameObject());
    EXPECT_EQ(GameObject::Find("B"), nullptr) << "Find skips inactive objects";
}

TEST_F(TransformHierarchyTest, SiblingOrderCanBeChangedAmongChildrenAndAmongRoots) {
    Transform& parent = GameObject::Create("P").GetTransform();
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, &parent);
    parent.GetChild(2).SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (Events{"c", "a", "b"}));
    // An index past the end is cut down to the last place, so c moves from index 0 to 2.
    parent.GetChild(0).SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (Events{"a", "b", "c"}));
    EXPECT_EQ(parent.GetChild(1).GetSiblingIndex(), 1);
    // Reading is stricter than moving: with three children, index 3 throws.
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);

    GameObject::Create("Q");
    // The roots were P and Q. The second Q is put in front of both, giving Q, P, Q.
    GameObject::Create("Q").GetTransform().SetSiblingIndex(0);
    Events roots;
    for (auto* root : main.GetRootGameObjects()) roots.push_back(root->Name());
    EXPECT_EQ(roots, (Events{"Q", "P", "Q"}));
}

TEST_F(TransformHierarchyTest, ReparentingMovesScenesFollowsActivationAndRefusesCycles) {
    // Creating this scene leaves main active, so the objects made below belong to main until
    // SetActiveScene is called.
    Scene other = scenes.CreateScene("Other");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    Probe& moved = MakeProbe("M");
    Transform& grandchild = GameObject::Create("G", &moved.GetTransform()).GetTransform();
    trace.Take();

    // M's own active flag stays set. Only the inactive parent switches it off, so moving it back
    // to the root enables it again without a SetActive call.
    moved.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(trace.Take(), (Events{"M.OnDisable"}));
    moved.GetTransform().SetParent(nullptr);
    EXPECT_EQ(trace.Take(), (Events{"M.OnEnable"}));
    EXPECT_EQ(moved.GetGameObject().GetScene(), main);

    GameObject& inOther = GameObject::Create("Anchor");
    scenes.SetActiveScene(other);
    GameObject& otherRoot = GameObject::Create("OtherRoot");
    // Moving below an object of another scene takes the whole subtree along, which is why the
    // grandchild is checked too.
    moved.GetTransform().SetParent(&otherRoot.GetTransform());
    EXPECT_EQ(moved.GetGameObject().GetScene(), other);
    EXPECT_EQ(grandchild.GetGameObject().GetScene(), other);
    moved.GetTransform().SetParent(nullptr);
    EXPECT_EQ(ChildNames(otherRoot.GetTransform()), Events{});
    // The two roots are OtherRoot and M.
    EXPECT_EQ(other.RootCount(), 2) << "a parent-less move keeps the object in its scene";
    EXPECT_EQ(inOther.GetScene(), main);

    // Capturing starts just before the refused move, so the count of one belongs to that call.
    LogCapture log;
    // Putting M below its own child would close a loop. The call does not throw: it logs an error
    // and leaves both parent links as they were.
    moved.GetTransform().SetParent(&grandchild);
    EXPECT_EQ(grandchild.Parent(), &moved.GetTransform());
    EXPECT_EQ(moved.GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(grandchild.IsChildOf(moved.GetTransform()));
    EXPECT_EQ(&grandchild.Root(), &moved.GetTransform());
}

}  // namespace
}  // namespace landrix
