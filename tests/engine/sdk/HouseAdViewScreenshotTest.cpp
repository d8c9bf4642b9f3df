#include "engine/sdk/HouseAdView.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/sdl/SceneScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

class HouseAdScreenshot : public testing::SceneScreenshot {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    HouseAdScreenshot() : SceneScreenshot(Width, Height) {}

    HouseAdView view;
};

TEST_F(HouseAdScreenshot, TheFullScreenAdPromotesTheGameWithItsCountdownAndCloseButtonAboveTheBanner) {
    view.ShowFullscreen(true, 4, [] {});
    view.SetSecondsLeft(3);
    loop.Frame();
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "house_ad_fullscreen");
    // Window pixels from the top-left; flat fills within 12 per channel, letters within 60.
    // The dark backdrop in a corner clear of everything.
    EXPECT_TRUE(Near(PixelAt(*image, 10, Height - 10), Color32(26, 41, 71, 255), 12));
    // The orange band from 28 % to 48 % of the height from the top, with the white title in it.
    EXPECT_TRUE(Near(PixelAt(*image, 8, static_cast<int>(Height * 0.30f)), Color32(245, 140, 41, 255), 12));
    EXPECT_GT(CountNear(*image, PixelRect{60, static_cast<int>(Height * 0.33f), 150, 30}, Color32(255, 255, 255, 255), 60),
              80);
    // The countdown's "3", white digits between 76 % and 90 % from the top.
    EXPECT_GT(CountNear(*image, PixelRect{115, static_cast<int>(Height * 0.78f), 40, 50}, Color32(255, 255, 255, 255), 60),
              40);
    // The red close square at the top right.
    EXPECT_TRUE(Near(PixelAt(*image, static_cast<int>(Width * 0.85f), static_cast<int>(Height * 0.10f) - 4),
                     Color32(227, 69, 56, 255), 12));

    view.HideFullscreen();
    view.ShowBanner(Color{1, 1, 1, 1}, 60.0f);
    loop.Frame();
    const auto banner = Shoot();
    ASSERT_TRUE(banner);
    // Only the white strip of 60 pixels along the bottom edge, with dark lettering; nothing above.
    EXPECT_TRUE(Near(PixelAt(*banner, 4, Height - 4), Color32(255, 255, 255, 255), 12));
    EXPECT_GT(CountNear(*banner, PixelRect{0, Height - 60, Width, 60}, Color32(74, 46, 23, 255), 60), 40);
    EXPECT_FALSE(Near(PixelAt(*banner, 4, Height - 70), Color32(255, 255, 255, 255), 12));
}

}  // namespace
}  // namespace landrix
