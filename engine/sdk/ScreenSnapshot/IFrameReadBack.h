#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Texture.h"

namespace landrix {

// The pixels of what the window shows, as a platform backend reads them back.
class IFrameReadBack {
public:
    virtual ~IFrameReadBack() = default;
    // The next frame drawn after the call, once it has been drawn; null when there is no picture
    // to read (no window).
    virtual Task<std::shared_ptr<Texture>> ReadNextFrame(CancellationToken token) = 0;
};

}  // namespace landrix
