/*
 * Checks where horizontal and vertical layout groups put their children and how large they make
 * them. The fixture builds a row with two children; a test changes the group's settings, has the
 * layout rebuilt at once and compares the rectangles. The last test puts the row into a column to
 * check the order in which nested groups are sized.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

// A 400 x 100 row at (100, 500), padded 10 all round, children 10 apart.
class LayoutGroupTest : public testing::UiFixture {
protected:
    RectTransform& row = MakeRect("Row", canvas.GetTransform(), Rect(100, 500, 400, 100));
    HorizontalLayoutGroup& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    std::vector<RectTransform*> children;

    // The sprites are 100 x 40 and 140 x 40 while the rectangles are 50 x 30 and 70 x 30, so the
    // results show which of the two sizes a group used.
    void SetUp() override {
        group.SetPadding(LayoutPadding{10, 10, 10, 10});
        group.SetSpacing(10);
        for (float width : {50.0f, 70.0f}) {
            auto& child = MakeRect("Child", row, Rect(0, 0, width, 30));
            child.GetGameObject().AddComponent<Image>().SetSprite(
                Sprite::Placeholder("icon", Vec2(width * 2, 40)));
            children.push_back(&child);
        }
    }
    // Each child's rectangle in the row's space, from the row's bottom-left corner.
    std::vector<Rect> Placed() {
        // Settings and active states changed by a test show in the corners only after a rebuild.
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        std::vector<Rect> out;
        for (auto* child : children) {
            const auto corners = child->GetWorldCorners();
            // The row's corner (100, 500) is written in here, so these numbers hold only while the
            // row stays in that place.
            out.emplace_back(corners[0].x - 100, corners[0].y - 500, corners[2].x - corners[0].x,
                             corners[2].y - corners[0].y);
        }
        return out;
    }
};

TEST_F(LayoutGroupTest, ChildrenKeepTheirSizesInSlotsOrAreAlignedTogether) {
    // Force-expand: 380 inner, 130 used with the spacing, 125 more per slot; top-left in each slot.
    EXPECT_EQ(Placed(), (std::vector<Rect>{Rect(10, 60, 50, 30), Rect(195, 60, 70, 30)}));
    // Now the 130 move as one block to the right padding at 390: 260 to 310, then 320 to 390. The
    // height left over is halved: (100 - 30) / 2 = 35.
    group.SetChildForceExpandWidth(false);
    group.SetChildAlignment(TextAnchor::MiddleRight);
    EXPECT_EQ(Placed(), (std::vector<Rect>{Rect(260, 35, 50, 30), Rect(320, 35, 70, 30)}));
}

TEST_F(LayoutGroupTest, ControlledChildrenTakeTheirPreferredSizesOrFillTheGroup) {
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    // The second starts at 10 + 100 + 10 = 120. Both hang from the top padding: 90 - 40 = 50.
    EXPECT_EQ(Placed(), (std::vector<Rect>{Rect(10, 50, 100, 40), Rect(120, 50, 140, 40)}));
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(true);
    // 250 of 380 used: 65 more each.
    EXPECT_EQ(Placed(), (std::vector<Rect>{Rect(10, 10, 165, 80), Rect(185, 10, 205, 80)}));
    // Preferred sizes count padding, sprites and spacing, not the space gained by expanding.
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 10 + 100 + 10 + 140 + 10);
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 10 + 40 + 10);

    // The spacing goes with the child: the first gets all of 400 - 20.
    children[1]->GetGameObject().SetActive(false);
    EXPECT_EQ(Placed()[0], Rect(10, 10, 380, 80)) << "inactive children take no place";
}

TEST_F(LayoutGroupTest, AVerticalGroupStacksFromTheTopAndNestedGroupsGetTheirSizeFirst) {
    RectTransform& column = MakeRect("Column", canvas.GetTransform(), Rect(0, 0, 200, 300));
    VerticalLayoutGroup& vertical = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    vertical.SetChildForceExpandHeight(false);
    vertical.SetChildControlWidth(true);
    row.SetParent(&column, false);
    RectTransform& second = MakeRect("Second", column, Rect(0, 0, 20, 30));
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(row.GetRect().size(), Vec2(200, 100))
        << "the column sized the row before the row placed its children";
    // Corner 1 is the top left one. The row takes y from 300 down to 200; its first child starts
    // 10 in from the row's own corner, at (10, 290).
    EXPECT_EQ(second.GetWorldCorners()[1], Vec3(0, 200, 0)) << "below the row";
    EXPECT_EQ(children[0]->GetWorldCorners()[1], Vec3(10, 290, 0));
}

}  // namespace
}  // namespace landrix
