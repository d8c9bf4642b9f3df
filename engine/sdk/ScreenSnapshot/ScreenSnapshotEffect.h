#pragma once

#include "engine/sdk/ScreenSnapshot/IFrameReadBack.h"
#include "engine/sdk/ScreenSnapshot/IScreenSnapshot.h"

namespace landrix {

// The snapshot effect over a read-back of the window: reads the next frame drawn and blurs it on
// the CPU (FastBlur). It keeps the last texture it made. The read-back must outlive it.
class ScreenSnapshotEffect final : public IScreenSnapshot {
public:
    explicit ScreenSnapshotEffect(IFrameReadBack& readBack) : _readBack(readBack) {}

    Task<std::shared_ptr<Texture>> TakeSnapshot(SnapshotSettings settings, CancellationToken token) override;
    const std::shared_ptr<Texture>& LastTexture() const { return _texture; }

private:
    IFrameReadBack& _readBack;
    std::shared_ptr<Texture> _texture;
};

}  // namespace landrix
