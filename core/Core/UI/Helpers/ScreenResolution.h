#pragma once

#include "engine/ui/Screen.h"

namespace landrix {

// The screen's current resolution in pixels.
class ScreenResolution {
public:
    int Width() const { return Screen::Width(); }
    int Height() const { return Screen::Height(); }
    float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    bool IsDevice() const { return true; }
};

}  // namespace landrix
