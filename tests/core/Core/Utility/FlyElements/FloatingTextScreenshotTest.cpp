#include <gtest/gtest.h>

#include "core/Core/Utility/FlyElements/UiTextFlyElement.h"
#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/ManualLoop.h"
#include "support/RenderScenes.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using namespace testing;

constexpr int Size = 240;
const Color32 Ink(255, 220, 40, 255);

// A "+25" springing from the bottom-left corner to the middle of a 240-pixel window, then into
// a counter at the top right; linear eases, so the flight's place at a frame is known.
struct FlightScene {
    ManualLoop loop;
    SceneManager scenes;
    ScreenshotWindow window{Size, Size};
    TtfGlyphSource glyphs{ShippedFont("DejaVuSans-Bold.ttf"), ShippedFont("DejaVuSans-Bold.ttf")};
    DrawListBuilder builder;
    Prefab textTemplate{"FlyText", [](GameObject& root) {
                            auto& rect = root.AddComponent<RectTransform>();
                            rect.SetSizeDelta(Vec2(60, 30));
                            auto& text = root.AddComponent<Text>();
                            text.SetFontSize(24);
                            text.SetColor(Color(Ink));
                            text.SetAlignment(TextAnchor::MiddleCenter);
                            root.AddComponent<TextPoolObj>()._text = &text;
                            root.SetActive(false);
                        }};
    UiTextFlyConfig config;
    UiTextFlyElement* element = nullptr;

    FlightScene() {
        IGlyphSource::SetCurrent(&glyphs);
        Screen::SetResolution(Size, Size);
        scenes.CreateScene("Flight");
        config._durationToScreenCenter = 0.5f;
        config._onScreenCenterDelay = 0.5f;
        config._durationToTarget = 0.5f;
        config._startScale = 0.5f;
        config._onScreenCenterScale = 1.5f;
        config._targetScale = 0.25f;
        auto& canvasObject = GameObject::Create("Hud");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        Canvas::ForceUpdateCanvases();
        auto& counter = RenderScenes::MakeRect("Counter", canvasObject.GetTransform(), Rect(210, 210, 0, 0));
        auto& flyRoot = RenderScenes::MakeRect("FlyTexts", canvasObject.GetTransform(), Rect(0, 0, Size, Size));
        auto& pool = flyRoot.GetGameObject().AddComponent<TextSimplePool>(2, textTemplate);
        element = &flyRoot.GetGameObject().AddComponent<UiTextFlyElement>();
        element->_config = &config;
        element->_pool = &pool;
        element->_pointsFlyTarget = &counter.GetTransform();
        element->Initialize();
    }
    ~FlightScene() {
        IGlyphSource::SetCurrent(nullptr);
        Screen::Reset();
    }

    std::shared_ptr<Texture> Draw() {
        DrawList frame;
        builder.Build(frame);
        return window.Draw(frame);
    }
};

// Ink pixels in a box of the half size around a point given from the bottom-left (UI) corner.
int InkAround(const Texture& image, Vec2 uiPoint, Vec2 half) {
    const PixelRect box{static_cast<int>(uiPoint.x - half.x), static_cast<int>(Size - uiPoint.y - half.y),
                        static_cast<int>(2 * half.x), static_cast<int>(2 * half.y)};
    return CountNear(image, box, Ink, 40);
}

TEST(FloatingTextScreenshot, ATextMidFlightIsDrawnWhereItsFlightHasTakenIt) {
    FlightScene scene;
    scene.element->Play("+25", Vec3(120, 120, 0), {}, {}, [] { return Vec3(40, 40, 0); }, {});
    // One frame to spring up, then 15 of the 30 of the first flight: halfway, at scale 1.
    scene.loop.Frames(1 + 15);
    const auto halfway = scene.Draw();
    // Ink only within the text's 60 x 30 box around (80, 80); none at the start or the middle.
    EXPECT_GT(InkAround(*halfway, Vec2(80, 80), Vec2(30, 15)), 40);
    EXPECT_EQ(InkAround(*halfway, Vec2(80, 80), Vec2(120, 120)), InkAround(*halfway, Vec2(80, 80), Vec2(31, 16)));
    EXPECT_EQ(InkAround(*halfway, Vec2(120, 120), Vec2(12, 12)), 0);

    const ImageTolerance tolerance;  // 16 per channel on at most 0.2 % of the pixels
    EXPECT_TRUE(MatchesGolden(*halfway, "floating_text_halfway", tolerance));
    EXPECT_TRUE(DiffersFromGolden(*Shifted(*halfway, 3, 0), "floating_text_halfway", tolerance));

    // Resting in the middle, grown to 1.5.
    scene.loop.Frames(15 + 10);
    const auto resting = scene.Draw();
    EXPECT_GT(InkAround(*resting, Vec2(120, 120), Vec2(45, 23)), 80);
    EXPECT_EQ(InkAround(*resting, Vec2(80, 80), Vec2(20, 10)), 0);
    EXPECT_TRUE(MatchesGolden(*resting, "floating_text_resting", tolerance));
    EXPECT_TRUE(DiffersFromGolden(*Shifted(*resting, 0, 3), "floating_text_resting", tolerance));
}

}  // namespace
}  // namespace landrix
