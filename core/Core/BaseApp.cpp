#include "core/Core/BaseApp.h"

#include <stdexcept>

#include "core/Core/Extensions/CameraExtensions.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace landrix {
namespace {

bool IsBaseScreenCamera(const Camera& camera) {
    return camera.RenderType() == CameraRenderType::Base && !camera.RendersToTexture();
}

}  // namespace

Camera* BaseApp::BuildCamerasStack(Scene moduleScene) {
    _systemCamera->SetRenderType(CameraRenderType::Overlay);
    Camera* baseCamera = _systemCamera;
    for (Camera* camera : SceneExtension::FindComponentsOfType<Camera>(moduleScene, true)) {
        if (!IsBaseScreenCamera(*camera)) continue;
        camera->AddToCameraStack(*_systemCamera);
        baseCamera = camera;
    }
    CameraExtensions::SetClearDepth(_systemCamera, true);
    return baseCamera;
}

Camera* BaseApp::DestroyCamerasStack(Scene baseScene, Scene moduleScene) {
    for (Camera* camera : SceneExtension::FindComponentsOfType<Camera>(moduleScene, true)) {
        if (IsBaseScreenCamera(*camera)) camera->RemoveFromCameraStack(*_systemCamera);
    }
    for (Camera* camera : SceneExtension::FindComponentsOfType<Camera>(baseScene, true)) {
        if (IsBaseScreenCamera(*camera)) return camera;
    }
    _systemCamera->SetRenderType(CameraRenderType::Base);
    return _systemCamera;
}

BaseApp::BaseContext BaseApp::FindBaseContext() const {
    const Scene active = SceneManager::Main().GetActiveScene();
    auto* context = SceneExtension::FindFirstComponentOfType<SceneContext>(active, true);
    if (!context) throw std::runtime_error("There is no SceneContext in the active scene " + active.Name());
    return BaseContext{active, &context->GetContainer()};
}

Task<> BaseApp::StartModule(const std::string& scene, SceneContext& moduleContext, Installer& moduleInstaller,
                            BaseContext base, double startTime, bool& loadedRaised) {
    moduleContext.Installers().push_back(&moduleInstaller);
    moduleContext.SetParentContainer(base.container);
    moduleContext.Run();
    Container& container = moduleContext.GetContainer();

    auto frame = NextFrame();
    co_await frame;

    std::vector<Task<>> initializing;
    for (IInitializeAsync* initializer : container.ResolveAll<IInitializeAsync>()) {
        initializing.push_back(initializer->InitializeAsync());
    }
    auto initialized = WhenAll(initializing);
    co_await initialized;

    _moduleHistory->ReportLoadingTime(scene, static_cast<float>(Time::RealtimeSinceStartup() - startTime));
    _moduleHistory->SendModuleLoaded(container);
    loadedRaised = true;
    for (IBeginable* beginable : container.ResolveAll<IBeginable>()) beginable->Begin();
    _moduleHistory->SendModuleBegan(container);
}

Task<> BaseApp::WaitForFinish(const ModuleToken<>& token, CancellationToken sceneDestroyed) {
    CompletionSource<> ended;
    auto registration = sceneDestroyed.Register([ended] { ended.TrySetCanceled(); });
    [](Task<> finished, CompletionSource<> done) -> detail::Detached {
        try {
            co_await finished;
            done.TrySetResult();
        } catch (...) {
            done.TrySetCanceled();
        }
    }(token.WaitForResult(), ended);
    auto waiting = ended.GetTask();
    co_await waiting;
}

Task<> BaseApp::FailModule(Scene baseScene, Scene moduleScene, SceneContext& moduleContext,
                           bool loadedRaised) {
    _moduleHistory->SetBaseCamera(DestroyCamerasStack(baseScene, moduleScene));
    if (loadedRaised) _moduleHistory->SendModuleUnloaded(moduleContext.GetContainer());
    try {
        auto unloading = SceneTools::UnloadScene(moduleScene);
        co_await unloading;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
}

}  // namespace landrix
