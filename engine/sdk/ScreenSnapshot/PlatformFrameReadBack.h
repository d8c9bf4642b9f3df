#pragma once

#include <functional>

#include "engine/platform/IPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/sdk/ScreenSnapshot/IFrameReadBack.h"

namespace landrix {

// Reads back the scene as it stands at the end of the next frame: builds that frame's draw list,
// draws it through the platform and reads its pixels, before the app runner draws the frame it
// presents. Null on a platform without pixels (headless). The platform must outlive it.
class PlatformFrameReadBack final : public IFrameReadBack {
public:
    PlatformFrameReadBack(IPlatform& platform, std::function<void(DrawList&)> buildFrame)
        : _platform(platform), _buildFrame(std::move(buildFrame)) {}

    Task<std::shared_ptr<Texture>> ReadNextFrame(CancellationToken token) override;

private:
    IPlatform& _platform;
    std::function<void(DrawList&)> _buildFrame;
};

}  // namespace landrix
