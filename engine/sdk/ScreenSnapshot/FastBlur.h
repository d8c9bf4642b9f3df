#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/sdk/ScreenSnapshot/SnapshotSettings.h"

namespace landrix {

// The blurred, shrunk and tinted copy of a picture, as SnapshotSettings describe it. Edges repeat
// their outermost pixels, so a flat picture stays flat up to its borders.
std::shared_ptr<Texture> FastBlur(const Texture& source, const SnapshotSettings& settings);

}  // namespace landrix
