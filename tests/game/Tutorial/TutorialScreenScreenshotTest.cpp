// The tutorial screen over the first level, drawn by the window backend: the hand on the square in
// the tray with the vignette's hole around it and the first message. Checked against its golden
// (16 a channel on at most 0.2 % of the pixels), shown to fail when shifted by 3 pixels, and
// sampled where the test knows what is drawn.

#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Tutorial/UI/TutorialVignette.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/math/Color32.h"
#include "engine/scene/Transform.h"
#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/render/DrawListBuilder.h"
#include "support/sdl/ScreenshotTest.h"
#include "tests/game/Tutorial/FirstLevelFixture.h"

namespace landrix::testing {
namespace {

constexpr int Width = FirstLevelWorld::Width;
constexpr int Height = FirstLevelWorld::Height;

class TutorialScreenScreenshotTest : public ::testing::Test {
protected:
    TutorialScreenScreenshotTest() {
        IGlyphSource::SetCurrent(&glyphs);
        world.Start();
        world.loop.Frames(20);
    }
    ~TutorialScreenScreenshotTest() override { IGlyphSource::SetCurrent(nullptr); }

    std::shared_ptr<Texture> ShootWorld() {
        world.board->view.Sync();
        DrawList list;
        builder.Build(list);
        return window.Draw(list);
    }
    // The window pixel (from the top-left) of a point of the overlay canvas (pixels, y up).
    static std::pair<int, int> Pixel(Vec3 point) {
        return {static_cast<int>(point.x), static_cast<int>(static_cast<float>(Height) - point.y)};
    }

    ScreenshotWindow window{Width, Height};
    TtfGlyphSource glyphs{ShippedFont("DejaVuSans.ttf"), ShippedFont("DejaVuSans-Bold.ttf")};
    StepsCompletedProfile progress;
    FirstLevelWorld world{progress};
    DrawListBuilder builder;
};

TEST_F(TutorialScreenScreenshotTest, TheHandPointsAtTheSquareInTheTrayInsideTheVignettesHole) {
    TutorialScreen& screen = *world.Screen_();
    ASSERT_TRUE(world.Shows(screen._pointerRoot));
    const Vec3 hand = screen._pointerRoot->GetTransform().Position();
    const auto [farX, farY] = std::pair<int, int>{12, Height / 2};
    const Color32 undimmed = PixelAt(*ShootWorld(), farX, farY);

    // The vignette around the square, as a vignette step throws it, fully grown.
    screen.ShowVignette(hand, Vec3(3, 3, 1), Vec3(1, 1, 1), 0.3f);
    world.loop.Frames(30);
    const auto image = ShootWorld();
    EXPECT_TRUE(MatchesGolden(*image, "tutorial_vignette_hand_on_tray"));
    EXPECT_TRUE(DiffersFromGolden(*Shifted(*image, 3, 0), "tutorial_vignette_hand_on_tray"));
    EXPECT_TRUE(DiffersFromGolden(*Shifted(*image, 0, 3), "tutorial_vignette_hand_on_tray"));

    // The hand's white finger just below its tip (8 a channel).
    const auto [tipX, tipY] = Pixel(hand);
    EXPECT_TRUE(Near(PixelAt(*image, tipX, tipY + 12), Color32(255, 255, 255, 255)));
    // Far from the hole the scene is darkened to 28 % (8 a channel).
    const Color32 dimmed = PixelAt(*image, farX, farY);
    const auto darkened = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.28f + 0.5f); };
    EXPECT_TRUE(Near(dimmed, Color32(darkened(undimmed.r), darkened(undimmed.g), darkened(undimmed.b), 255)));
    // Inside the hole, beside the hand, the square's green box is drawn undimmed.
    const Vec3 square = world.board->converter.WorldToUIPosition(world.TrayFigure(FigureType::ShapeO)->Blocks()[0]->Position());
    const auto [boxX, boxY] = Pixel(square);
    const Color32 box = PixelAt(*image, boxX, boxY);
    EXPECT_GT(box.g, box.r + 40);
    EXPECT_GT(box.g, box.b + 40);
    // The message's dark ink inside its box, 520 reference units above the centre.
    const int messageY = Height / 2 - 260;
    EXPECT_GE(CountNear(*image, PixelRect{Width / 2 - 200, messageY - 40, 400, 80}, Color32(UiKitPalette::TextDark), 40), 20);
}

}  // namespace
}  // namespace landrix::testing
