/*
 * Captures the screen with chosen layers masked out of the cameras and remembers the resulting
 * texture until Release(). The masks are changed by a scope object inside the capture coroutine,
 * so they stay reduced across its wait and come back when its body ends. The capture is given a
 * token linked from the caller's and the service's own, which Terminate() cancels.
 */
#include "core/Core/UI/Helpers/ScreenBlur.h"

#include "core/Core/Modules/IModuleHistory.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LayerMask.h"

namespace landrix {
namespace {

// Takes the ignored layers out of the cameras' masks while it lives.
class CullingMasksScope {
public:
    CullingMasksScope(Camera* baseCamera, const std::vector<std::string>& ignoredLayers) {
        if (!baseCamera) return;
        int ignored = 0;
        for (const auto& name : ignoredLayers) {
            const int layer = LayerMask::NameToLayer(name);
            // A name that yields a negative index adds no bit, so the other names still count.
            if (layer >= 0) ignored |= LayerMask::Bit(layer);
        }
        for (Camera* camera : baseCamera->CameraStack()) Save(*camera, ignored);
        Save(*baseCamera, ignored);
    }
    CullingMasksScope(const CullingMasksScope&) = delete;
    CullingMasksScope& operator=(const CullingMasksScope&) = delete;
    ~CullingMasksScope() {
        for (const auto& [camera, mask] : _saved) {
            // A camera can be destroyed while the capture waits, so the reference is tested before
            // the mask is put back.
            if (camera) camera->SetCullingMask(mask);
        }
    }

private:
    void Save(Camera& camera, int ignored) {
        // The full mask is stored before the bits are cleared: with ignored 0b100000, a mask of
        // 0b100111 is kept and 0b000111 is set.
        _saved.emplace_back(Ref<Camera>(&camera), camera.CullingMask());
        camera.SetCullingMask(camera.CullingMask() & ~ignored);
    }

    std::vector<std::pair<Ref<Camera>, int>> _saved;
};

}  // namespace

void ScreenBlur::Construct(IModuleHistory& moduleHistory, IScreenSnapshot* screenSnapshot) {
    _moduleHistory = &moduleHistory;
    _screenSnapshot = screenSnapshot;
}

SnapshotSettings ScreenBlur::Settings() const {
    SnapshotSettings settings;
    settings.Mode = BlurMode;
    settings.BlurFactor = BlurFactor;
    settings.BlurIterations = BlurIterations;
    // The rest as the settings come: sampled and shrunk twice, bilinear, no tint.
    return settings;
}

Task<std::shared_ptr<Texture>> ScreenBlur::CaptureScreenshotAndBlurIt(CancellationToken token) {
    const CullingMasksScope masks(_moduleHistory ? _moduleHistory->BaseCamera() : nullptr, BlurIgonreLayers);
    if (!_screenSnapshot) co_return nullptr;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
    auto snapshot = _screenSnapshot->TakeSnapshot(Settings(), linked.Token());
    std::shared_ptr<Texture> texture = co_await snapshot;
    _texture = texture;
    co_return texture;
}

void ScreenBlur::Release(const std::shared_ptr<Texture>& texture) {
    if (texture != _texture) LogError("Trying to release unexpected blur texture");
    _texture.reset();
}

void ScreenBlur::Terminate() {
    _lifetime.Cancel();
    // Passing the held texture itself makes the check in Release() match, so nothing is logged.
    Release(_texture);
    Service::Terminate();
}

}  // namespace landrix
