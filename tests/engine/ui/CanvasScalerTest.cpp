/*
 * Checks the scale a canvas gets from the screen size, a reference resolution and the match
 * between width and height. Each case first asks for the factor directly, then changes the screen
 * and expects the same factor to arrive through a canvas update.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

struct ScaleCase {
    Vec2 Screen;
    float Match;
    float Expected;
};

class CanvasScalerTest : public testing::UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, ScalesFromTheReferenceResolutionByWidthHeightOrBetween) {
    const ScaleCase& c = GetParam();
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(c.Match);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(c.Screen), c.Expected);
    Screen::SetResolution(static_cast<int>(c.Screen.x), static_cast<int>(c.Screen.y));
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.Expected);
    auto& rect = dynamic_cast<RectTransform&>(canvas.GetTransform());
    // The canvas is measured in its own units, so its size times the factor gives the screen
    // again.
    EXPECT_EQ(rect.GetRect().size(), Vec2(c.Screen.x / c.Expected, c.Screen.y / c.Expected));
}

// Match 0 follows the width, 1 the height. At 0.25 the ratios 2 and 0.5 have logs 1 and -1, giving
// 0.75 - 0.25 = 0.5, and 2 to the power 0.5 is 1.414.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScaleCase{Vec2(1080, 1920), 0, 1}, ScaleCase{Vec2(540, 960), 0, 0.5f},
                                           ScaleCase{Vec2(540, 1920), 0, 0.5f}, ScaleCase{Vec2(540, 1920), 1, 1},
                                           // Twice as wide, half as high: the log-scale middle is 1.
                                           ScaleCase{Vec2(2160, 960), 0.5f, 1}, ScaleCase{Vec2(2160, 960), 0.25f, 1.4142135f}));

class CanvasScalerSettingsTest : public testing::UiFixture {};

TEST_F(CanvasScalerSettingsTest, AResolutionWithoutAreaIsIgnoredAndMatchIsClamped) {
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    // One side of zero rejects the whole value, so the height of 100 is not taken either.
    scaler.SetReferenceResolution(Vec2(0, 100));
    EXPECT_EQ(scaler.ReferenceResolution(), Vec2(1080, 1920));
    scaler.SetMatchWidthOrHeight(3);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1);
    // A new reference takes effect at once.
    scaler.SetReferenceResolution(Vec2(540, 960));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
}

}  // namespace
}  // namespace landrix
