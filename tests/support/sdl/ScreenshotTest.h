#pragma once

// Screenshot tests: draw a frame with the real window backend (software renderer, dummy video
// driver, no display needed), compare it with a golden PNG under tests/golden within a
// stated tolerance, and sample pixels where the test knows what must be drawn.
// Index: tolerance and comparison; image helpers; ScreenshotWindow; golden matching.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/FontFile.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace landrix::testing {

// How far an image may be from its golden: a pixel differs when one channel is off by more than
// ChannelDifference, and the image matches while at most MismatchedFraction of its pixels differ.
// The software renderer gives the same pixels on every run; the slack is for anti-aliased edges
// should SDL's rasteriser change between versions.
struct ImageTolerance {
    int ChannelDifference = 16;
    double MismatchedFraction = 0.002;
};

struct ImageComparison {
    bool SameSize = false;
    int MismatchedPixels = 0;
    int LargestDifference = 0;
    bool Matches(const ImageTolerance& tolerance, int pixelCount) const;
};

ImageComparison CompareImages(const Texture& actual, const Texture& expected, const ImageTolerance& tolerance);
// The differing pixels in red over a darkened copy of `expected`.
std::shared_ptr<Texture> DiffImage(const Texture& actual, const Texture& expected, const ImageTolerance& tolerance);
// A copy moved by (dx, dy) pixels (right, down); what is uncovered is black.
std::shared_ptr<Texture> Shifted(const Texture& image, int dx, int dy);

// The pixel at (x, y) from the top-left corner.
Color32 PixelAt(const Texture& image, int x, int y);
// Whether every channel is within `slack` of the expected colour (alpha ignored).
bool Near(Color32 actual, Color32 expected, int slack = 8);
// How many pixels in the rectangle (from the top-left) are within `slack` of the colour.
int CountNear(const Texture& image, PixelRect area, Color32 color, int slack = 8);

// A window of the given size on the dummy video driver with the software renderer (both pinned
// for the window's life), with its own application. Draw gives the frame's pixels.
class ScreenshotWindow {
public:
    ScreenshotWindow(int width, int height, GuiFonts fonts = {});

    SdlPlatform& Platform() { return *_platform; }
    Application& App() { return *_application; }
    // Renders the list (and a debug GUI pass when `gui` is given) and reads the pixels back.
    std::shared_ptr<Texture> Draw(const DrawList& frame, const std::function<void(IGui&)>& gui = {});

private:
    ScopedEnv _video{"SDL_VIDEODRIVER", std::string("dummy")};
    ScopedEnv _renderer{"SDL_RENDER_DRIVER", std::string("software")};
    TempDir _data;
    std::unique_ptr<Application> _application;
    std::unique_ptr<SdlPlatform> _platform;
};

// The shipped fonts, for GUI and text tests.
GuiFonts ShippedFonts();
// One shipped font file ("DejaVuSans.ttf"), for a glyph source.
std::shared_ptr<const FontFile> ShippedFont(const char* name);

// Compares `image` with tests/golden/<name>.png. On a mismatch (or with no golden) it writes
// <name>.actual.png and <name>.diff.png to the build's screenshots folder and says where.
// With LANDRIX_UPDATE_GOLDENS=1 in the environment it writes the golden instead and passes.
::testing::AssertionResult MatchesGolden(const Texture& image, const std::string& name,
                                         const ImageTolerance& tolerance = {});
// True when the image does NOT match the golden: a test shows with it that its comparison is
// tight enough to catch a frame drawn a few pixels off.
bool DiffersFromGolden(const Texture& image, const std::string& name, const ImageTolerance& tolerance = {});

}  // namespace landrix::testing
