// The menu drawn by the window backend: the island map with passed, current and locked markers
// under the menu screen, a won level's completion, and the level-start popup over the map. Each shot is checked against its
// golden (16 per channel on at most 0.2 % of the pixels), shown to fail when shifted by 3 pixels,
// and sampled where the test knows what is drawn: a marker's badge colour at its projected centre
// (within 24 per channel), and text ink inside a text's rectangle.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Core/App/Localization/TableLocalizer.h"
#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/render/DrawListBuilder.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "support/sdl/ScreenshotTest.h"
#include "tests/game/MainMenu/MenuModuleWorld.h"

namespace landrix::testing {
namespace {

constexpr int Width = 360;
constexpr int Height = 640;

class MainMenuScreenshotTest : public ::testing::Test {
protected:
    MainMenuScreenshotTest() {
        IGlyphSource::SetCurrent(&glyphs);
        world.tables.SelectLocale("en");
    }
    ~MainMenuScreenshotTest() override { IGlyphSource::SetCurrent(nullptr); }

    std::shared_ptr<Texture> Shoot() {
        DrawList list;
        builder.Build(list);
        return window.Draw(list);
    }
    void ExpectGolden(const Texture& image, const std::string& name) {
        const ImageTolerance tolerance;
        EXPECT_TRUE(MatchesGolden(image, name, tolerance));
        EXPECT_TRUE(DiffersFromGolden(*Shifted(image, 3, 0), name, tolerance)) << name;
        EXPECT_TRUE(DiffersFromGolden(*Shifted(image, 0, 3), name, tolerance)) << name;
    }
    // The window pixel (from the top-left) of a screen point (pixels from the bottom-left).
    static std::pair<int, int> Pixel(Vec2 screen) {
        return {static_cast<int>(screen.x), static_cast<int>(static_cast<float>(Height) - screen.y)};
    }
    // The badge's centre on the screen: the middle of its number's rectangle.
    Vec2 BadgeCentre(int area) const {
        const Camera* camera = Camera::Main();
        const Vec3 screen =
            camera->WorldToScreenPoint(world.Area(area)._currentLevelNumberText->GetTransform().Position());
        return Vec2(screen.x, screen.y);
    }
    // The window rectangle of a UI element (from the top-left).
    static PixelRect WindowRect(const RectTransform& element) {
        const auto corners = element.GetWorldCorners();
        return PixelRect{static_cast<int>(corners[0].x), static_cast<int>(static_cast<float>(Height) - corners[2].y),
                         static_cast<int>(corners[2].x - corners[0].x), static_cast<int>(corners[2].y - corners[0].y)};
    }

    TableLocalizer localizer;
    ScreenshotWindow window{Width, Height};
    TtfGlyphSource glyphs{ShippedFont("DejaVuSans.ttf"), ShippedFont("DejaVuSans-Bold.ttf")};
    MenuModuleWorld world{localizer, Width, Height};
    DrawListBuilder builder;
};

TEST_F(MainMenuScreenshotTest, TheMapShowsPassedCurrentAndLockedMarkers) {
    world.common.LevelsPassedCount.SetValue(2);
    world.progress.LastLevelCleared = 1;
    world.OpenMenu();
    const auto image = Shoot();
    ExpectGolden(*image, "main_menu_map");

    const LevelArea& passed = world.Area(1);
    const LevelArea& current = world.Area(2);
    const auto [px, py] = Pixel(BadgeCentre(1));
    EXPECT_TRUE(Near(PixelAt(*image, px - 12, py), Color32(passed._completedViewInfo.BackgroundColor), 24))
        << "the passed badge is not drawn in its colour at its projected centre";
    const auto [cx, cy] = Pixel(BadgeCentre(2));
    EXPECT_TRUE(Near(PixelAt(*image, cx - 12, cy), Color32(current._activeViewInfo.BackgroundColor), 24))
        << "the current badge is not drawn in its colour at its projected centre";
    EXPECT_FALSE(world.Area(3)._levelNumberRoot->ActiveInHierarchy()) << "a locked marker shows its number";
}

TEST_F(MainMenuScreenshotTest, TheLevelStartPopupShowsTheLevelsTitleGoalAndPlayButton) {
    world.OpenMenu();
    world.TapMarker(0);
    LevelStartPopup* popup = world.ShownPopup();
    ASSERT_NE(popup, nullptr);
    world.loop.Frames(30);
    const auto image = Shoot();
    ExpectGolden(*image, "main_menu_level_start_popup");

    EXPECT_EQ(popup->_levelTitle->GetText(), "Level 1");
    const Color32 light(UiKitPalette::TextLight);
    EXPECT_GT(CountNear(*image, WindowRect(*popup->_levelTitle->GetGameObject().GetComponent<RectTransform>()), light, 40), 20)
        << "no title ink in the title's rectangle";
    EXPECT_GT(CountNear(*image, WindowRect(*popup->_playButtonText->GetGameObject().GetComponent<RectTransform>()), light, 40), 20)
        << "no label ink on the play button";
}

TEST_F(MainMenuScreenshotTest, AWonLevelsIslandSparklesWhileItsCompletionPlays) {
    world.common.LevelsPassedCount.SetValue(3);
    world.progress.LastLevelCleared = 1;
    world.OpenMenu(40);
    ASSERT_TRUE(world.Area(2)._completeVfx.front()->IsPlaying());
    const auto image = Shoot();
    ExpectGolden(*image, "main_menu_completion");

    // The sparks ring the won island's badge: pale yellow ink around it.
    const auto [x, y] = Pixel(BadgeCentre(2));
    const PixelRect around{x - 90, y - 60, 180, 120};
    EXPECT_GT(CountNear(*image, around, Color32(255, 244, 170, 255), 30) + CountNear(*image, around, Color32(255, 186, 72, 255), 30),
              40)
        << "no sparks around the won level's island";
}

}  // namespace
}  // namespace landrix::testing
