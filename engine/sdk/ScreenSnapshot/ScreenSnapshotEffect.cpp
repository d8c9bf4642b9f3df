/*
 * Chains the read-back into the blur and keeps the result; a null frame clears the kept texture.
 */
#include "engine/sdk/ScreenSnapshot/ScreenSnapshotEffect.h"

#include "engine/sdk/ScreenSnapshot/FastBlur.h"

namespace landrix {

Task<std::shared_ptr<Texture>> ScreenSnapshotEffect::TakeSnapshot(SnapshotSettings settings,
                                                                  CancellationToken token) {
    auto read = _readBack.ReadNextFrame(token);
    const std::shared_ptr<Texture> frame = co_await read;
    // Cancellation during the wait throws here, before the blur, leaving the old _texture.
    token.ThrowIfCancellationRequested();
    _texture = frame ? FastBlur(*frame, settings) : nullptr;
    co_return _texture;
}

}  // namespace landrix
