/*
 * Renders small scenes into a 240 x 320 image, compares each with a golden image and then probes
 * chosen pixels. A test builds its scene first, calls Shoot, asserts that there is an image, and
 * only then reads from it. The golden comparison covers the whole picture, while the probes state
 * which feature must hold, such as a stretched middle or a mask that cuts. The canvas tests place
 * things in canvas units, 4.5 to a pixel, and probe in pixels from the top-left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/RenderScenes.h"
#include "support/sdl/SceneScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

namespace Scenes = testing::RenderScenes;
using testing::CountNear;
using testing::Near;
using testing::PixelAt;

constexpr int Width = 240;
constexpr int Height = 320;

class SceneScreenshot : public testing::SceneScreenshot {
protected:
    SceneScreenshot() : testing::SceneScreenshot(Width, Height) {}

    // The window pixel (from the top-left) under a world point as the camera projects it.
    static std::pair<int, int> Projected(const Camera& camera, Vec3 world) {
        const Vec3 point = camera.WorldToScreenPoint(world);
        // Screen points count y from the bottom and image rows from the top, so y is flipped: a
        // point 200 pixels up is at row 320 - 200 = 120. Fractions are cut off, so probe points
        // should lie well inside a shape.
        return {static_cast<int>(point.x), static_cast<int>(static_cast<float>(Height) - point.y)};
    }
};

// The parameter is true for the orthographic camera and false for the perspective one. It selects
// both the scene and the golden image.
class BoxesScreenshot : public SceneScreenshot, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxesScreenshot, ACameraOverBoxes) {
    const bool orthographic = GetParam();
    const Scenes::Boxes view = Scenes::CameraOverBoxes(orthographic);
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, orthographic ? "scene_boxes_orthographic" : "scene_boxes_perspective");
    const Color32 colours[3] = {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255)};
    // The boxes stand at x = -2, 0 and 2, in the order of the colours. Projecting the face centres
    // through the scene's own camera lets the same loop serve both projections.
    for (int i = 0; i < 3; ++i) {
        // The centre of each box's face towards the camera.
        const auto [x, y] = Projected(*view.View, Vec3(-2.0f + 2.0f * static_cast<float>(i), 0.5f, -0.5f));
        EXPECT_TRUE(Near(PixelAt(*image, x, y), colours[i])) << "box " << i << " at " << x << "," << y;
    }
    EXPECT_TRUE(Near(PixelAt(*image, 2, 2), Color32(51, 51, 51, 255))) << "the camera's background";
}

// The lambda turns the parameter into the test name's suffix, so a failure says which camera it
// was instead of giving an index.
INSTANTIATE_TEST_SUITE_P(Cameras, BoxesScreenshot, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST_F(SceneScreenshot, AnOverlayCanvasWithASlicedImage) {
    Canvas& canvas = Scenes::MakeOverlayCanvas("Canvas");
    // Canvas units are 1080 / 240 of a pixel: the panel covers pixels 40..200 across, 80..240 down.
    Scenes::MakeSlicedPanel(canvas.GetTransform(), Rect(180, 360, 720, 720));
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "scene_sliced_panel");
    EXPECT_TRUE(Near(PixelAt(*image, 120, 160), Color32(26, 77, 204, 255))) << "the stretched middle";
    // Column 180 / 4.5 = 40 is the first one inside the panel, so this probe fails if the panel
    // starts even one pixel further right.
    EXPECT_TRUE(Near(PixelAt(*image, 40, 160), Color32(255, 255, 255, 255))) << "the frame's left edge";
    EXPECT_TRUE(Near(PixelAt(*image, 30, 160), Color32(0, 0, 0, 255))) << "outside the panel";
}

TEST_F(SceneScreenshot, LatinAndCyrillicTextWithABoldRun) {
    Canvas& canvas = Scenes::MakeOverlayCanvas("Canvas");
    // 20 pixels high text in a box of pixels 20..220 across, 100..160 down.
    Scenes::MakeText(canvas.GetTransform(), Rect(90, 720, 900, 270), "Landrix <b>жирный</b> поле", 90.0f,
                     Color::white);
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "scene_text");
    // The box of 900 x 270 units is 200 x 60 pixels. Blended glyph edges mostly fall outside the
    // tolerance of 30, so the count is mainly solid ink.
    const int ink = CountNear(*image, PixelRect{20, 100, 200, 60}, Color32(255, 255, 255, 255), 30);
    EXPECT_GT(ink, 300) << "text ink inside its rectangle";
    // The strip ends at row 90, ten rows above the text box, so text placed too high is caught
    // while ink right at the box's edge is not counted.
    EXPECT_EQ(CountNear(*image, PixelRect{0, 0, Width, 90}, Color32(255, 255, 255, 255), 30), 0) << "none above it";
}

TEST_F(SceneScreenshot, AMaskedScrollArea) {
    Canvas& canvas = Scenes::MakeOverlayCanvas("Canvas");
    // The viewport covers pixels 40..200 across and 80..240 down; rows are 100 units (22 px).
    Scenes::MakeMaskedScrollArea(canvas.GetTransform(), Rect(180, 360, 720, 720), 12, 150.0f);
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "scene_scroll_area");
    const Color32 orange(230, 153, 26, 255);
    const Color32 green(51, 179, 77, 255);
    const int inside = CountNear(*image, PixelRect{40, 80, 160, 160}, orange) + CountNear(*image, PixelRect{40, 80, 160, 160}, green);
    // The viewport has 160 x 160 = 25600 pixels. Fewer than 200 of them may have another colour,
    // which leaves room for blended borders between rows but not for a missing row.
    EXPECT_GT(inside, 160 * 160 - 200) << "rows fill the viewport";
    // The strips above and below the viewport each leave out the one row touching it: this one
    // covers rows 0 to 78 and the viewport starts at 80, while the lower one starts at 241, not
    // 240. Blending at the mask's edge thus cannot fail the check.
    EXPECT_EQ(CountNear(*image, PixelRect{40, 0, 160, 79}, orange) + CountNear(*image, PixelRect{40, 0, 160, 79}, green), 0)
        << "the mask cuts the rows scrolled above it";
    EXPECT_EQ(CountNear(*image, PixelRect{40, 241, 160, 79}, orange) + CountNear(*image, PixelRect{40, 241, 160, 79}, green), 0)
        << "and those below it";
}

}  // namespace
}  // namespace landrix
