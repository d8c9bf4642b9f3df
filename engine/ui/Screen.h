#pragma once

#include "engine/math/Rect.h"

namespace landrix {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen the game draws on, as the platform backend reports it: size in pixels, density,
// the safe area (x, y from the bottom-left corner, width, height, in pixels) and the orientation.
// It starts as a portrait phone screen of 1080 x 1920 pixels at 420 dpi with no insets.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();
    static ScreenOrientation Orientation();

    // A new size also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect safeArea);
    static void SetOrientation(ScreenOrientation orientation);
    // Back to the starting screen, for tests.
    static void Reset();
};

}  // namespace landrix
