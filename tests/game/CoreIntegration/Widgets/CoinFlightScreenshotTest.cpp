#include <gtest/gtest.h>

#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/anim/Ease.h"
#include "support/RenderScenes.h"
#include "support/sdl/SceneScreenshot.h"
#include "tests/game/CoreIntegration/Widgets/CounterScene.h"

namespace landrix {
namespace {

using namespace testing;

// A 360 x 640 portrait screen: a brown board cell seen by the level's
// camera, the money counter at the top, and the "+5" coin flying from the cell to the counter with
// linear eases (0.2 s growing in, 0.1 s waiting, 0.4 s flying), caught halfway.
class CoinFlightScreenshotTest : public SceneScreenshot {
protected:
    CoinFlightScreenshotTest() : SceneScreenshot(360, 640) {}

    CounterScene ui;
    ResourceWidgetSettings settings;

    // A pixel row from the top for a screen point given from the bottom-left.
    static int Row(float screenY) { return 639 - static_cast<int>(screenY); }
    // The world centre of a UI element's rectangle (overlay canvas: screen pixels).
    static Vec3 CentreOf(const Component& element) {
        const auto& rect = static_cast<const RectTransform&>(element.GetTransform());
        const Rect area = rect.GetRect();
        return rect.TransformPoint(Vec3(area.x + area.width / 2, area.y + area.height / 2, 0));
    }
    // The pixels of a UI element's rectangle.
    static PixelRect PixelsOf(const Component& element) {
        const auto& rect = static_cast<const RectTransform&>(element.GetTransform());
        const Rect area = rect.GetRect();
        const Vec3 low = rect.TransformPoint(Vec3(area.x, area.y, 0));
        const Vec3 high = rect.TransformPoint(Vec3(area.x + area.width, area.y + area.height, 0));
        return {static_cast<int>(low.x), Row(high.y), static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
    }
    PixelRect AroundPoint(Vec3 screen, int half) const {
        return {static_cast<int>(screen.x) - half, Row(screen.y) - half, 2 * half, 2 * half};
    }
};

TEST_F(CoinFlightScreenshotTest, ACoinHalfwayToItsCounterIsDrawnBetweenTheCellAndTheCounter) {
    loop.clock->SetFrameDelta(0.1);
    auto& fly = ui.config.RegularFlySettings;
    fly.AppearScaleDuration = 0.2f;
    fly.DelayBeforeMove = 0.1f;
    fly.MoveDuration = 0.4f;
    fly.AppearScale = 1.0f;
    fly.TargetScale = 1.0f;
    fly.AppearScaleEase = fly.ScaleEaseToTarget = fly.MovementEaseToTarget = Ease::Linear;
    ui.Build();
    const Color cellColour(0.55f, 0.33f, 0.16f, 1.0f);
    const Vec3 cell(2, 0, -1);  // the top centre of a cell right of and below the screen's centre
    RenderScenes::MakeBox(cell - Vec3(0, 0.5f, 0), Vec3(1, 1, 1), cellColour);
    settings.FlyToWidget = true;
    auto& counter = ui.MakeCounter("Money", settings, 10);

    const Vec3 start = ui.converter->WorldToUIPosition(cell);
    const Vec3 end = counter.GetTransform().Position();
    ui.animations.UpdateResourceWidget(counter, 5, 15, cell, nullptr);
    loop.Frames(5);  // grown in (0.2 s), waited (0.1 s), 0.2 of the 0.4 s flight done
    const auto* hint = ui.popupsRoot->GetComponentInChildren<ResourceWidgetHintView>();
    ASSERT_NE(hint, nullptr);
    const Vec3 halfway = hint->GetTransform().Position();
    ASSERT_NEAR(halfway.x, (start.x + end.x) / 2, 0.5f);
    ASSERT_NEAR(halfway.y, (start.y + end.y) / 2, 0.5f);
    const auto image = Shoot();

    // Samples, within 24 (coin) or 40 (cell, ink) per channel: coin colour around the hint's icon
    // centre (the coin is 30 pixels across); the cell's colour
    // at the projection of its top's centre; the counter's number still "10", its ink in its box.
    const Vec3 coinCentre = CentreOf(*hint->_icon);
    EXPECT_GT(CountNear(*image, AroundPoint(coinCentre, 6), Color32(UiKitPalette::CoinFill), 24), 48)
        << "coin at (" << coinCentre.x << ", " << coinCentre.y << ")";
    const Vec3 cellTop = ui.worldCamera->WorldToScreenPoint(cell);
    EXPECT_GT(CountNear(*image, AroundPoint(cellTop, 4), Color32(cellColour), 40), 30);
    const auto* value = counter.ValueText();
    EXPECT_EQ(value->GetText(), "10");
    EXPECT_GT(CountNear(*image, PixelsOf(*value), Color32(UiKitPalette::TextLight), 40), 20)
        << "the number's ink inside its box";
    EXPECT_EQ(CountNear(*image, AroundPoint(start, 6), Color32(UiKitPalette::CoinFill), 24), 0)
        << "no coin left at the start";

    // The golden within 16 per channel on at most 0.2 % of the pixels; the same frame shifted 3 px
    // across or down must not pass.
    ExpectGolden(*image, "coins_flying_to_counter");
}

}  // namespace
}  // namespace landrix
