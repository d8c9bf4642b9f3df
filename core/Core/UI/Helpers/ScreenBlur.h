#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"
#include "engine/async/CancellationToken.h"
#include "engine/render/Texture.h"
#include "engine/sdk/ScreenSnapshot/IScreenSnapshot.h"

namespace landrix {

class IModuleHistory;

// A blurred snapshot of the current module's cameras without the UI, as a texture for a panel's
// backdrop. While a capture runs, the cameras leave out the ignored layers; their culling masks
// come back however the capture ends (a texture, none, an error, a cancellation).
// One texture is handed out at a time; it belongs to the snapshot effect.
class ScreenBlur : public Service {
public:
    LANDRIX_BASE(Service);

    landrix::BlurMode BlurMode = landrix::BlurMode::FastBlur;
    int BlurFactor = 1;
    int BlurIterations = 2;
    std::vector<std::string> BlurIgonreLayers{"UI"};

    // Without a snapshot effect every capture completes with none.
    void Construct(IModuleHistory& moduleHistory, IScreenSnapshot* screenSnapshot);

    // The blurred texture, or null. The token (and the service's end) cancels the capture.
    Task<std::shared_ptr<Texture>> CaptureScreenshotAndBlurIt(CancellationToken token = {});
    // Hands the texture back; one that was not handed out is logged.
    void Release(const std::shared_ptr<Texture>& texture);

protected:
    void Terminate() override;

private:
    SnapshotSettings Settings() const;

    IModuleHistory* _moduleHistory = nullptr;
    IScreenSnapshot* _screenSnapshot = nullptr;
    std::shared_ptr<Texture> _texture;
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
