/*
 * Draws a default CommonConfig through the inspector with Dear ImGui and compares the picture with
 * a stored golden image. The same drawing must leave the config's JSON text unchanged. Two shifted
 * copies of the picture then have to fail the comparison, which shows that the tolerance is not
 * too generous to notice a small displacement.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/CoreTypes.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"
#include "engine/platform/sdl/DearImGuiGui.h"
#include "engine/ui/Screen.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;

TEST(InspectorScreenshot, TheCommonConfigurationInTheInspector) {
    // Registration comes before the config is turned into JSON or drawn field by field.
    RegisterEngineTypes();
    RegisterCoreTypes();
    testing::ScreenshotWindow window(480, 640, testing::ShippedFonts());
    auto config = std::make_shared<CommonConfig>();
    const std::string before = Json::ToText(*config);
    DrawList background;
    background.Reset(Screen::Width(), Screen::Height());
    background.AddClear(background.Bounds(), Color32(30, 40, 60, 255));
    Rect firstRow;
    std::shared_ptr<Texture> image;
    // ImGui sizes a new window over its first frames.
    for (int frame = 0; frame < 3; ++frame) {
        image = window.Draw(background, [&](IGui& gui) {
            GUITools::BeginSection("CommonConfig");
            // Has to be read directly after the section title, before the fields become the last
            // thing drawn.
            firstRow = gui.LastRect();
            GUITools::DrawSimpleFields(*config);
            GUITools::EndSection();
        });
    }
    ASSERT_TRUE(image);
    EXPECT_EQ(Json::ToText(*config), before) << "drawing the inspector changes nothing";
    const testing::ImageTolerance tolerance;  // 16 per channel on at most 0.2 % of the pixels
    EXPECT_TRUE(testing::MatchesGolden(*image, "inspector_common_config", tolerance));
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 3, 0), "inspector_common_config", tolerance));
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 0, 3), "inspector_common_config", tolerance));
    // The row is measured from the window's corner, so that corner is added to get pixels of the
    // image.
    const Rect area = window.Platform().GuiLayer()->Gui().WindowArea();
    const int ink = CountNear(*image,
                              PixelRect{static_cast<int>(area.x + firstRow.x), static_cast<int>(area.y + firstRow.y),
                                        static_cast<int>(firstRow.width), static_cast<int>(firstRow.height)},
                              Color32(255, 255, 255, 255), 40);
    EXPECT_GT(ink, 40) << "the section title's ink inside its row";
}

}  // namespace
}  // namespace landrix
