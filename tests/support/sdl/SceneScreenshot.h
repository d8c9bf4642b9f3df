#pragma once

// A scene built in code, drawn by the real draw-list builder into a small window of the window
// backend, with text set in the shipped faces; the fixture of the screenshot tests of scenes and
// screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix::testing {

class SceneScreenshot : public ::testing::Test {
protected:
    SceneScreenshot(int width, int height) : window(width, height), _width(width), _height(height) {
        Screen::SetResolution(width, height);
        IGlyphSource::SetCurrent(&glyphs);
    }
    ~SceneScreenshot() override {
        IGlyphSource::SetCurrent(nullptr);
        Screen::Reset();
    }

    std::shared_ptr<Texture> Shoot() {
        DrawList list;
        builder.Build(list);
        return window.Draw(list);
    }

    // Checks the golden and that the same frame shifted by a few pixels would not pass.
    void ExpectGolden(const Texture& image, const std::string& name) {
        const ImageTolerance tolerance;  // 16 per channel on at most 0.2 % of the pixels
        EXPECT_TRUE(MatchesGolden(image, name, tolerance));
        EXPECT_TRUE(DiffersFromGolden(*Shifted(image, 3, 0), name, tolerance)) << name;
        EXPECT_TRUE(DiffersFromGolden(*Shifted(image, 0, 3), name, tolerance)) << name;
    }

    // The window pixel (from the top-left) of a point of a canvas scaled by width from the
    // 1080 × 1920 reference (units, y up).
    std::pair<int, int> Pixel(float x, float y) const {
        const float scale = static_cast<float>(_width) / 1080.0f;
        return {static_cast<int>(x * scale), static_cast<int>(static_cast<float>(_height) - y * scale)};
    }

    ScreenshotWindow window;
    TtfGlyphSource glyphs{ShippedFont("DejaVuSans.ttf"), ShippedFont("DejaVuSans-Bold.ttf")};
    ManualLoop loop;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Main");
    DrawListBuilder builder;

private:
    int _width;
    int _height;
};

}  // namespace landrix::testing
