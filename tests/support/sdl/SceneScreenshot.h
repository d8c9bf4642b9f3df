#pragma once

// A scene built in code, drawn by the real draw-list builder into a small window of the window
// backend, with text set in the shipped faces; the fixture of the screenshot tests of scenes and
// screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix::testing {

class SceneScreenshot : public ::testing::Test {
protected:
    SceneScreenshot(int width, int height) : window(width, height) {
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

    ScreenshotWindow window;
    TtfGlyphSource glyphs{ShippedFont("DejaVuSans.ttf"), ShippedFont("DejaVuSans-Bold.ttf")};
    ManualLoop loop;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Main");
    DrawListBuilder builder;
};

}  // namespace landrix::testing
