/*
 * Draws debug GUI controls over a flat background in a test window and checks the pixels and the
 * values the controls give back. The GUI callbacks write into variables of the test, which are
 * overwritten on each pass, so after DrawGui they describe the last frame. Appearance is compared
 * with a golden image, and ink counts then check separately that the text was really drawn.
 */
#include "engine/platform/sdl/DearImGuiGui.h"

#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;

// Draws the GUI pass `frames` times (ImGui sizes a new window over its first frames) and gives
// the last frame's pixels.
std::shared_ptr<Texture> DrawGui(testing::ScreenshotWindow& window, const std::function<void(IGui&)>& gui,
                                 int frames = 3) {
    // One flat colour behind the GUI lets a test tell from a single pixel that the GUI left that
    // place alone.
    DrawList background;
    background.Reset(Screen::Width(), Screen::Height());
    background.AddClear(background.Bounds(), Color32(40, 90, 60, 255));
    std::shared_ptr<Texture> image;
    // The callback runs again for each pass, so it must bear repeating. With zero frames the
    // result stays null, which is why the golden test asserts the image before using it.
    for (int i = 0; i < frames; ++i) image = window.Draw(background, gui);
    return image;
}

TEST(DearImGuiGui, AWindowOfControlsWithLatinCyrillicAndBoldTextLooksAsTheGoldenShows) {
    testing::ScreenshotWindow window(360, 300, testing::ShippedFonts());
    Rect label;
    Rect bold;
    GuiStyle boldLabel = GuiStyle::Label();
    boldLabel.Bold = true;
    const auto image = DrawGui(window, [&](IGui& gui) {
        gui.Label("Board 8x8 / Поле 8×8");
        label = gui.LastRect();
        gui.Label("Жирный bold", boldLabel);
        bold = gui.LastRect();
        gui.BeginHorizontal();
        (void)gui.Button("Reset");
        (void)gui.Toggle(true, "Sound");
        gui.EndHorizontal();
        (void)gui.HorizontalSlider(0.25f, 0.0f, 1.0f, GuiLayout{.Width = 200.0f});
        (void)gui.SelectionGrid(1, {"One", "Two", "Three"}, 3, GuiLayout{.Width = 240.0f});
        gui.SetEnabled(false);
        (void)gui.Button("Disabled");
    });
    ASSERT_TRUE(image);
    const testing::ImageTolerance tolerance;  // 16 per channel on at most 0.2 % of the pixels
    EXPECT_TRUE(testing::MatchesGolden(*image, "imgui_window", tolerance));
    // A copy moved by two pixels has to fail the same comparison, which shows that the tolerance
    // is tight enough to notice a small displacement.
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 2, 0), "imgui_window", tolerance));

    // Text ink (ImGui's near-white text colour) inside each label's rectangle.
    const Rect area = window.Platform().GuiLayer()->Gui().WindowArea();
    // LastRect is relative to the GUI window's content area, so the area's origin is added to get
    // image pixels. The tolerance of 40 also accepts near-white text.
    auto ink = [&](Rect r) {
        return CountNear(*image,
                         PixelRect{static_cast<int>(area.x + r.x), static_cast<int>(area.y + r.y),
                                   static_cast<int>(r.width), static_cast<int>(r.height)},
                         Color32(255, 255, 255, 255), 40);
    };
    EXPECT_GT(ink(label), 60);
    EXPECT_GT(ink(bold), 40);
    EXPECT_GT(label.width, 120.0f) << "the Cyrillic glyphs are in the font, not missing boxes";
    EXPECT_TRUE(testing::Near(testing::PixelAt(*image, 355, 295), Color32(40, 90, 60, 255))) << "the scene beside it";
}

TEST(DearImGuiGui, AScrollViewRemembersThePositionItReturned) {
    testing::ScreenshotWindow window(300, 300, testing::ShippedFonts());
    Vec2 position;
    bool changed = false;
    // The position goes in and the returned one replaces it, so each frame continues from the one
    // before, and the test can set a new position between two DrawGui calls.
    auto list = [&](IGui& gui) {
        position = gui.BeginScrollView(position, false, true, GuiLayout{.Width = 200.0f, .Height = 100.0f});
        // Forty rows are much taller than the 100 unit view, so the offset of 120 used below lies
        // within the scroll range.
        for (int i = 0; i < 40; ++i) gui.Label("Row " + std::to_string(i));
        gui.EndScrollView();
        changed = gui.Changed();
    };
    DrawGui(window, list, 2);
    EXPECT_EQ(position, Vec2(0, 0));
    position = Vec2(0, 120);
    // One frame is enough here: the set position must come back from the first pass, without being
    // reset or delayed.
    DrawGui(window, list, 1);
    EXPECT_EQ(position, Vec2(0, 120)) << "a position the caller sets is what it gets back";
    DrawGui(window, list, 3);
    EXPECT_EQ(position, Vec2(0, 120)) << "passing it back keeps it";
    EXPECT_FALSE(changed) << "nobody scrolled";
}

}  // namespace
}  // namespace landrix
