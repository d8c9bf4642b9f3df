#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Texture.h"
#include "engine/sdk/ScreenSnapshot/SnapshotSettings.h"

namespace landrix {

// A full-screen snapshot effect: a blurred copy of the next frame drawn. The texture belongs to
// the effect; a later snapshot may replace it.
class IScreenSnapshot {
public:
    virtual ~IScreenSnapshot() = default;
    // Completes with the blurred texture, or null when the effect has no picture to give.
    virtual Task<std::shared_ptr<Texture>> TakeSnapshot(SnapshotSettings settings, CancellationToken token) = 0;
};

}  // namespace landrix
