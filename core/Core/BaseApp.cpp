/*
 * Carries the cameras and the container tree into a module scene and back. PlayModuleInternal
 * creates a ModuleRun, whose constructor stacks the cameras, then StartModule runs the module's
 * context, awaits its initializers and begins it. The way back goes through Restore, reached from
 * End or from the dying container, whichever comes first.
 */
#include "core/Core/BaseApp.h"

#include <stdexcept>

#include "core/Core/Extensions/CameraExtensions.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace landrix {
namespace {

// Building and taking down the stack share this test, so that the cameras the system camera was
// added to are the ones it is removed from.
bool IsBaseScreenCamera(const Camera& camera) {
    return camera.RenderType() == CameraRenderType::Base && !camera.RendersToTexture();
}

}  // namespace

Camera* BaseApp::BuildCamerasStack(Scene moduleScene) {
    // Set before the loop, so that the system camera is already an overlay when it joins a stack.
    _systemCamera->SetRenderType(CameraRenderType::Overlay);
    Camera* baseCamera = _systemCamera;
    for (Camera* camera : SceneExtension::FindComponentsOfType<Camera>(moduleScene, true)) {
        if (!IsBaseScreenCamera(*camera)) continue;
        camera->AddToCameraStack(*_systemCamera);
        // Each match replaces the one before: with screen cameras A and B, both get the overlay
        // and B is returned.
        baseCamera = camera;
    }
    CameraExtensions::SetClearDepth(_systemCamera, true);
    return baseCamera;
}

Camera* BaseApp::DestroyCamerasStack(Scene baseScene, Scene moduleScene) {
    for (Camera* camera : SceneExtension::FindComponentsOfType<Camera>(moduleScene, true)) {
        if (IsBaseScreenCamera(*camera)) camera->RemoveFromCameraStack(*_systemCamera);
    }
    // If the system camera belongs to this scene, it is still an overlay here and gets passed
    // over; it turns into a base camera below only when no other camera qualifies.
    for (Camera* camera : SceneExtension::FindComponentsOfType<Camera>(baseScene, true)) {
        if (IsBaseScreenCamera(*camera)) return camera;
    }
    _systemCamera->SetRenderType(CameraRenderType::Base);
    return _systemCamera;
}

// PlayModuleInternal calls this before it loads the module, so the active scene is still the one
// the module is played from. The container pointer is borrowed from that scene's context.
BaseApp::BaseContext BaseApp::FindBaseContext() const {
    const Scene active = SceneManager::Main().GetActiveScene();
    auto* context = SceneExtension::FindFirstComponentOfType<SceneContext>(active, true);
    if (!context) throw std::runtime_error("There is no SceneContext in the active scene " + active.Name());
    return BaseContext{active, &context->GetContainer()};
}

Task<> BaseApp::StartModule(const std::string& scene, SceneContext& moduleContext, Installer& moduleInstaller,
                            BaseContext base, double startTime, ModuleRun& run) {
    // First, so that the scene's installers can read the token and the arguments while they bind.
    auto& installers = moduleContext.Installers();
    installers.insert(installers.begin(), &moduleInstaller);
    // The parent has to be set before Run, so that the module's bindings can resolve from it.
    moduleContext.SetParentContainer(base.container);
    moduleContext.Run();
    Container& container = moduleContext.GetContainer();

    auto frame = NextFrame(run.SceneGone());
    co_await frame;

    std::vector<Task<>> initializing;
    // Every initializer is started before the first is awaited, so they overlap and none may count
    // on another having finished.
    for (IInitializeAsync* initializer : container.ResolveAll<IInitializeAsync>()) {
        initializing.push_back(initializer->InitializeAsync());
    }
    // A scene that dies meanwhile ends the start here, whatever its initializers do.
    auto initialized = WithCancellation(WhenAll(initializing), run.SceneGone());
    co_await initialized;

    // The time runs from before the scene load to the end of the initializers, without Begin: a
    // start at 10.0 that gets here at 12.5 reports 2.5.
    _moduleHistory->ReportLoadingTime(scene, static_cast<float>(Time::RealtimeSinceStartup() - startTime));
    _moduleHistory->SendModuleLoaded(container);
    // Marked before the Begin calls, so that a Begin that throws is still followed by the unloaded
    // event.
    run.MarkLoaded();
    for (IBeginable* beginable : container.ResolveAll<IBeginable>()) beginable->Begin();
    _moduleHistory->SendModuleBegan(container);
}

BaseApp::ModuleRun::ModuleRun(BaseApp& app, Scene baseScene, SceneContext& moduleContext)
    : _app(app),
      _baseScene(baseScene),
      _moduleScene(moduleContext.GetGameObject().GetScene()),
      _context(&moduleContext),
      _sceneGone(moduleContext.GetCancellationTokenOnDestroy()) {
    // The cameras are stacked before the subscription, so the callback has a finished stack to
    // undo.
    _app._moduleHistory->SetBaseCamera(_app.BuildCamerasStack(_moduleScene));
    _dying = moduleContext.ContainerDying().Subscribe([this](Container& container) {
        Cancel();
        Restore(&container);
    });
}

void BaseApp::ModuleRun::Restore(Container* moduleContainer) {
    if (_restored) return;
    // Set before the work: unloading the scene in End can make the context die, and the callback's
    // second Restore then returns at once.
    _restored = true;
    _app._moduleHistory->SetBaseCamera(_app.DestroyCamerasStack(_baseScene, _moduleScene));
    if (_loaded && moduleContainer) _app._moduleHistory->SendModuleUnloaded(*moduleContainer);
}

Task<> BaseApp::ModuleRun::End() {
    Cancel();
    // A context that never ran has no container to hand out; the null skips the event but still
    // restores the cameras.
    Restore(_context && _context->HasRun() ? &_context->GetContainer() : nullptr);
    if (!_context || !_moduleScene.IsValid()) co_return;
    try {
        auto unloading = SceneTools::UnloadScene(_moduleScene);
        co_await unloading;
    } catch (const OperationCanceled&) {
        // The application is shutting down: the scene goes with the others.
    } catch (...) {
        // Logged and not thrown, so that PlayModuleInternal can still rethrow the module's own
        // failure.
        Log::Exception(std::current_exception(), &_app);
    }
}

}  // namespace landrix
