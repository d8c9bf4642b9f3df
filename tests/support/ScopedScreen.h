#pragma once

#include "engine/ui/Screen.h"

namespace landrix::testing {

// The screen's resolution for a fixture's lifetime, the default one after it: tests in one binary
// never see another test's screen.
struct ScopedScreen {
    ScopedScreen() { Screen::Reset(); }
    ScopedScreen(int width, int height) { Screen::SetResolution(width, height); }
    ~ScopedScreen() { Screen::Reset(); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;
};

}  // namespace landrix::testing
