#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Core/Modules/IModuleHistory.h"
#include "engine/di/Id.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ref.h"

namespace landrix {

// The one record of module events, the last loading times per module scene and the current base
// camera; a single instance of the root container, kept up to date by BaseApp.PlayModule.
class ModuleHistory : public IModuleHistory {
public:
    LANDRIX_INTERFACES(IModuleHistory);

    static constexpr std::size_t MaxLoadTimes = 4;

    // The base camera starts as the system camera.
    void Construct(Id<"SYSTEM_CAMERA_ID", Camera> systemCamera) { _baseCamera = &systemCamera.Get(); }

    const Event<Container&>& OnModuleLoaded() const override { return _onModuleLoaded; }
    const Event<Container&>& OnModuleUnloaded() const override { return _onModuleUnloaded; }
    // Raised with the module's container after its objects have begun.
    const Event<Container&>& OnModuleBegan() const { return _onModuleBegan; }

    void SendModuleLoaded(Container& container) { _onModuleLoaded.Invoke(container); }
    void SendModuleBegan(Container& container) { _onModuleBegan.Invoke(container); }
    void SendModuleUnloaded(Container& container) { _onModuleUnloaded.Invoke(container); }

    // Keeps the scene's last four loading times.
    void ReportLoadingTime(const std::string& scene, float elapsed);
    // The mean of the scene's kept times; 0 for a scene never loaded.
    float GetAverageLoadingTime(std::string_view sceneName) const;
    std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const override;

    Camera* BaseCamera() const override { return _baseCamera.Get(); }
    void SetBaseCamera(Camera* camera) { _baseCamera = camera; }

private:
    static float Average(const std::deque<float>& times);

    std::vector<std::pair<std::string, std::deque<float>>>
        _loadTimeHistory;  // first-load order, oldest time first
    Event<Container&> _onModuleLoaded;
    Event<Container&> _onModuleBegan;
    Event<Container&> _onModuleUnloaded;
    Ref<Camera> _baseCamera;
};

}  // namespace landrix
