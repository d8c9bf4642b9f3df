#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace landrix {

// A picture an image shows, by name, with its size in pixels. Shared by the images that show it.
struct Sprite {
    std::string Name;
    Vec2 Size;
};

}  // namespace landrix
