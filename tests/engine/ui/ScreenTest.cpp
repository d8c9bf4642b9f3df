/*
 * Checks that the screen's shared static values follow a new resolution and return to their
 * starting state.
 */
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace landrix {
namespace {

TEST(ScreenTest, ANewResolutionResetsTheSafeAreaAndResetRestoresTheStartingScreen) {
    // Smaller than the screen, so the full area seen after the new resolution can only come from
    // its reset.
    Screen::SetSafeArea(Rect(0, 0, 1080, 1800));
    Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 2400, 1080));
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetDpi(160);
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Dpi(), 420.0f);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace landrix
