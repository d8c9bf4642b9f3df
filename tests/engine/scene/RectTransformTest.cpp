/*
 * Checks the layout arithmetic of RectTransform, and what happens when one takes the place of an
 * object's plain Transform. The layout tests hang rectangles below a 400 by 200 canvas centred on
 * the origin, so its edges lie at x -200 and 200 and y -100 and 100. The expected numbers follow
 * from those edges. The replacement tests start from plain objects instead and check that
 * placement and children carry over.
 */
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

class RectTransformTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        scenes.CreateScene("Main");
        canvas = &GameObject::Create("Canvas").AddComponent<RectTransform>();
        canvas->SetSizeDelta({400, 200});
    }

    RectTransform& MakeRect(const char* name, RectTransform& parent) {
        return GameObject::Create(name, &parent).AddComponent<RectTransform>();
    }

    RectTransform* canvas = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    RectTransform& badge = MakeRect("Badge", *canvas);
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({50, 40});
    badge.SetAnchoredPosition({-10, -10});
    // Both anchors sit on the canvas's top right corner, (200, 100), and the anchored position
    // moves the pivot by (-10, -10) from there.
    EXPECT_EQ(badge.LocalPosition(), Vec3(190, 90, 0));
    // The rectangle is measured from the pivot. With the pivot at the top right, its lower left
    // corner is minus the full size.
    EXPECT_EQ(badge.GetRect().position(), Vec2(-50, -40));
    const std::array<Vec3, 4> corners = badge.GetWorldCorners();
    // Corner 0 is the lower left, (190 - 50, 90 - 40), and corner 2 the upper right, which here is
    // the pivot itself.
    EXPECT_EQ(corners[0], Vec3(140, 50, 0));
    EXPECT_EQ(corners[2], Vec3(190, 90, 0));

    canvas->GetTransform().SetPosition({1000, 0, 0});
    canvas->SetLocalScale({2, 2, 2});
    // The canvas's scale applies before its position: 1000 + 2 * 140 = 1280 and 2 * 50 = 100.
    EXPECT_EQ(badge.GetWorldCorners()[0], Vec3(1280, 100, 0));

    canvas->SetSizeDelta({800, 400});
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-10, -10)) << "the anchored position is kept";
    // The corner moved to (400, 200), so the same offset of -10 now gives (390, 190).
    EXPECT_EQ(badge.LocalPosition(), Vec3(390, 190, 0)) << "the badge stays in the corner";
}

TEST_F(RectTransformTest, AStretchedChildFollowsItsParentAndItsOffsetsSetItsEdges) {
    RectTransform& panel = MakeRect("Panel", *canvas);
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({0, 0});
    RectTransform& label = MakeRect("Label", panel);
    label.SetAnchorMin({0, 0});
    label.SetAnchorMax({1, 0});
    label.SetPivot({0.5f, 0});
    label.SetSizeDelta({-20, 30});
    // Across, the anchors span the panel's 400, and the size delta is added to that span: 400 - 20
    // = 380. Upwards, they coincide, so the delta of 30 is the height itself.
    EXPECT_EQ(label.GetRect().size(), Vec2(380, 30));

    panel.SetOffsetMin({10, 20});
    panel.SetOffsetMax({-30, -40});
    // Offsets are measured from the anchored edges: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_EQ(panel.GetRect().size(), Vec2(360, 140));
    EXPECT_EQ(panel.OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(panel.OffsetMax(), Vec2(-30, -40));
    // The left edge is -200 + 10 and the bottom -100 + 20.
    EXPECT_EQ(panel.GetWorldCorners()[0], Vec3(-190, -80, 0));
    EXPECT_EQ(panel.GetWorldCorners()[2], Vec3(170, 60, 0));
    EXPECT_EQ(label.GetRect().size(), Vec2(340, 30)) << "the child stretched with its parent";
    // The label is 20 narrower than the panel and centred on it, so it starts 10 further right, at
    // -190 + 10 = -180.
    EXPECT_EQ(label.GetWorldCorners()[0], Vec3(-180, -80, 0)) << "and stays on its bottom edge";
}

TEST_F(RectTransformTest, AddingARectTransformReplacesThePlainOneKeepingPlacementAndChildren) {
    GameObject& object = GameObject::Create("Plain");
    object.GetTransform().SetLocalPosition({3, 4, 5});
    GameObject::Create("Child", &object.GetTransform());
    Ref<Transform> old = &object.GetTransform();
    RectTransform& rect = object.AddComponent<RectTransform>();
    EXPECT_EQ(&object.GetTransform(), &rect);
    EXPECT_EQ(rect.LocalPosition(), Vec3(3, 4, 5));
    EXPECT_EQ(rect.GetChild(0).Name(), "Child");
    // The old transform is gone after the replacement, so a plain reference taken earlier must not
    // be used any more.
    EXPECT_FALSE(old);
    EXPECT_EQ(&object.AddComponent<RectTransform>(), &rect);
}

TEST_F(RectTransformTest, ChildrenFollowAReplacedTransformWhenItMoves) {
    GameObject& object = GameObject::Create("Plain");
    Transform& child = GameObject::Create("Child", &object.GetTransform()).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    // Reading the world position before the swap matters: a value remembered from the old parent
    // would show up below as 1 instead of 11.
    EXPECT_EQ(child.Position(), Vec3(1, 0, 0));
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(11, 0, 0));
}

}  // namespace
}  // namespace landrix
