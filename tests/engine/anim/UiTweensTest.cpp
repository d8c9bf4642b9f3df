/*
 * Runs the UI tween factories against one live panel and reads the component values back after
 * frames stepped by hand. It ends by destroying the panel's object while a tween on it is still
 * running.
 */
#include "engine/anim/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

class UiTweensTest : public testing::UiFixture {};

TEST_F(UiTweensTest, AlphaColourAnchoredPositionsAndPreferredSizesMoveToTheirEnds) {
    RectTransform& panel = MakeRect("Panel", canvas.GetTransform(), Rect(0, 0, 100, 100));
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    Image& image = panel.GetGameObject().AddComponent<Image>();
    LayoutElement& element = panel.GetGameObject().AddComponent<LayoutElement>();
    element.SetPreferredSize(Vec2(10, 20));
    auto fade = UiTweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    auto tint = UiTweens::ColorTo(image, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    auto slide = UiTweens::AnchorPosY(panel, 200.0f, 1.0f).SetEase(Ease::Linear);
    auto grow = UiTweens::PreferredSize(element, Vec2(30, 20), 1.0f).SetEase(Ease::Linear);
    // Half-second frames against one-second linear tweens put the first Frame at the midpoint:
    // preferred width going from 10 to 30 reads 20, and the second Frame lands on the ends.
    loop.clock->SetFrameDelta(0.5);
    loop.Frame();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(image.GetColor(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, 100));
    EXPECT_EQ(element.PreferredSize(), Vec2(20, 20));
    loop.Frame();
    EXPECT_EQ(element.PreferredSize(), Vec2(30, 20));
    EXPECT_EQ(group.Alpha(), 0.0f);
    // The tint has left the image at (1, 0, 0, 1), so this fade, exactly one frame long, may
    // change the alpha channel only.
    auto fadeOut = UiTweens::Fade(image, 0.0f, 0.5f);
    loop.Frame();
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 0));
    auto alive = UiTweens::AnchorPos(panel, Vec2(5, 5), 1.0f);
    Object::Destroy(&panel.GetGameObject());
    loop.Frames(2);
    EXPECT_FALSE(alive.IsActive()) << "gone with its object";
}

}  // namespace
}  // namespace landrix
