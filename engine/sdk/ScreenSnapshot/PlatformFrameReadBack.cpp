/*
 * Waits for PostLateUpdate, then builds, renders and reads in that order, as the pixels come from
 * the render just made.
 */
#include "engine/sdk/ScreenSnapshot/PlatformFrameReadBack.h"

#include "engine/async/Waits.h"

namespace landrix {

Task<std::shared_ptr<Texture>> PlatformFrameReadBack::ReadNextFrame(CancellationToken token) {
    co_await NextFrame(PlayerLoopTiming::PostLateUpdate, token);
    DrawList frame;
    _buildFrame(frame);
    _platform.Render(frame);
    co_return _platform.ReadPixels();
}

}  // namespace landrix
