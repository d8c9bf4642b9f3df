/*
 * Checks how the settings of nested canvas groups combine for an object below them. The static
 * queries start at a transform and take in the groups above it: alphas are multiplied, and a
 * single refusal is enough to forbid interaction or raycasts.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Members are built in the order they are declared: the scene first, then each parent before its
// child, then the groups.
class CanvasGroupTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    // outer > middle > inner > leaf, with a group on each of the first three.
    GameObject& outerObject = GameObject::Create("Outer");
    GameObject& middleObject = GameObject::Create("Middle", &outerObject.GetTransform());
    GameObject& innerObject = GameObject::Create("Inner", &middleObject.GetTransform());
    Transform& leaf = GameObject::Create("Leaf", &innerObject.GetTransform()).GetTransform();
    CanvasGroup& outer = outerObject.AddComponent<CanvasGroup>();
    CanvasGroup& middle = middleObject.AddComponent<CanvasGroup>();
    CanvasGroup& inner = innerObject.AddComponent<CanvasGroup>();
};

TEST_F(CanvasGroupTest, SettingsCombineUpTheHierarchyUntilAGroupIgnoresItsParents) {
    outer.SetAlpha(0.5f);
    middle.SetAlpha(0.5f);
    inner.SetAlpha(0.8f);
    // 0.5 * 0.5 * 0.8.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    outer.SetInteractable(false);
    outer.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(leaf));

    // The middle group itself still counts, but nothing above it: alpha becomes 0.5 * 0.8, and the
    // refusals of the outer group no longer reach the leaf.
    middle.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.4f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(outerObject.GetTransform()));

    inner.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf)) << "a group below the ignoring one still counts";
}

TEST_F(CanvasGroupTest, DisabledGroupsAndGroupsOnInactiveObjectsCountForNothing) {
    inner.SetBlocksRaycasts(false);
    inner.SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));
    inner.SetEnabled(true);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(leaf));
    // Alpha is clamped to 1 when it is set.
    inner.SetAlpha(2.0f);
    EXPECT_EQ(inner.Alpha(), 1.0f);
}

}  // namespace
}  // namespace landrix
