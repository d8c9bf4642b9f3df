#pragma once

// BaseApp: the application object, and the module switch.
//   Container ids ..... the ids of the framework's shared objects
//   Start-up .......... Construct, StartGame
//   Module switch ..... PlayModule: one module scene at a time beside the bootstrap scene
//   Cameras ........... BuildCamerasStack, DestroyCamerasStack

#include <any>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core/Modules/IBeginable.h"
#include "core/Core/Modules/IInitializeAsync.h"
#include "core/Core/Modules/ILoadingScreen.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/Modules/ModuleInstaller.h"
#include "core/Core/Modules/ModuleToken.h"
#include "core/Utilities/Engine/SceneTools.h"
#include "engine/app/Log.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/Time.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerException.h"
#include "engine/di/Id.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace landrix {

// The application object: a component of the bootstrap scene that start-up resolves and starts
// once every service has loaded. It also names the container ids of the framework's shared objects.
class BaseApp : public Component {
public:
    static constexpr const char* STATIC_SPLASH = "STATIC_SPLASH";
    static constexpr const char* SYSTEM_CAMERA_ID = "SYSTEM_CAMERA_ID";
    static constexpr const char* SYSTEM_UI_CANVAS_ID = "SYSTEM_UI_CANVAS_ID";
    static constexpr const char* SYSTEM_UI_GRAPHIC_RAYCASTER_ID = "SYSTEM_UI_GRAPHIC_RAYCASTER_ID";
    static constexpr const char* GAME_POPUPS_ROOT_ID = "GAME_POPUPS_ROOT_ID";
    static constexpr const char* SYSTEM_POPUPS_ROOT_ID = "SYSTEM_POPUPS_ROOT_ID";
    static constexpr const char* OVERLAY_POPUPS_ROOT_ID = "OVERLAY_POPUPS_ROOT_ID";
    static constexpr const char* APP_SPLASH = "APP_SPLASH";
    static constexpr const char* CONSENT_BACKGROUND_ID = "CONSENT_BACKGROUND_ID";
    static constexpr const char* LOADING = "LOADING";
    static constexpr const char* SPIN_ID = "SPIN_ID";
    static constexpr const char* SETTINGS_POPUP = "SETTINGS_POPUP";
    static constexpr const char* INAPP_SHOP_POPUP = "INAPP_SHOP_POPUP";
    static constexpr const char* SUCCESSFUL_RESTORE_ID = "SUCCESSFUL_RESTORE_ID";
    static constexpr const char* NOTHING_RESTORE_ID = "NOTHING_RESTORE_ID";
    static constexpr const char* PURCHASE_FAILED_ID = "PURCHASE_FAILED_ID";
    static constexpr const char* DEBUG_BACKGROUND = "DEBUG_BACKGROUND";

    // --- Start-up -----------------------------------------------------------------------------

    // The loading screen is optional at start-up; PlayModule needs it.
    void Construct(ModuleHistory& moduleHistory, ILoadingScreen* systemView,
                   Id<"SYSTEM_CAMERA_ID", Camera> systemCamera) {
        _moduleHistory = &moduleHistory;
        _systemView = systemView;
        _systemCamera = &systemCamera.Get();
    }

    // Called once, at the end of start-up.
    virtual void StartGame() = 0;

    // Binds this object under its own concrete class as well (C++ has no run-time class to bind
    // by); the core installer calls it after binding the object as BaseApp.
    virtual void BindUnderOwnClass(Container& container) { (void)container; }

    // --- Module switch ------------------------------------------------------------------------
    // Plays the registered scene `scene` as a module and completes with its finished token, once
    // the scene has been unloaded. The scene holds a SceneContext (which never runs by itself);
    // its container is a child of the active scene's context's container and also holds the token
    // (as TModuleToken and ModuleToken<>), the module's CancellationToken (cancelled when the module
    // finishes) and the arguments (as TModuleArguments; std::any, empty, when none are given). One
    // module at a time: the caller awaits the task before playing the next.
    //
    // Errors reach the caller. When an installer, an InitializeAsync or a Begin throws, the module
    // is cancelled, the cameras are restored, the unloaded event follows a loaded one, and the
    // scene is unloaded before the error is rethrown.

    template <class TModuleToken>
    Task<std::shared_ptr<TModuleToken>> PlayModule(std::string scene) {
        return PlayModuleInternal<TModuleToken, std::any>(std::move(scene), std::any{});
    }
    template <class TModuleToken, class TModuleArguments>
    Task<std::shared_ptr<TModuleToken>> PlayModule(std::string scene, TModuleArguments arguments) {
        return PlayModuleInternal<TModuleToken, TModuleArguments>(std::move(scene), std::move(arguments));
    }

    // --- Cameras ------------------------------------------------------------------------------

    // Stacks the system camera, as an overlay that clears depth, on every base camera of the
    // module scene that renders to the screen. The last such camera is the new base camera; with
    // none, the system camera.
    Camera* BuildCamerasStack(Scene moduleScene);
    // Takes the system camera off the module's cameras' stacks. The new base camera is the base
    // scene's first base camera that renders to the screen; with none, the system camera, made a
    // base camera again.
    Camera* DestroyCamerasStack(Scene baseScene, Scene moduleScene);

private:
    template <class TModuleToken, class TModuleArguments>
    Task<std::shared_ptr<TModuleToken>> PlayModuleInternal(std::string scene, TModuleArguments arguments);

    // Steps of PlayModuleInternal that do not depend on its types.
    struct BaseContext {
        Scene scene;
        Container* container;
    };
    BaseContext FindBaseContext() const;
    Task<> StartModule(const std::string& scene, SceneContext& moduleContext, Installer& moduleInstaller,
                       BaseContext base, double startTime, bool& loadedRaised);
    Task<> FailModule(Scene baseScene, Scene moduleScene, SceneContext& moduleContext, bool loadedRaised);
    // Completes when the token is finished; cancelled when the module scene dies first (the game
    // shuts down while the module runs), which ends PlayModule without touching anything more.
    static Task<> WaitForFinish(const ModuleToken<>& token, CancellationToken sceneDestroyed);

    ModuleHistory* _moduleHistory = nullptr;
    ILoadingScreen* _systemView = nullptr;
    Camera* _systemCamera = nullptr;
};

template <class TModuleToken, class TModuleArguments>
Task<std::shared_ptr<TModuleToken>> BaseApp::PlayModuleInternal(std::string scene,
                                                                TModuleArguments arguments) {
    if (!_moduleHistory || !_systemCamera) throw ContainerException("PlayModule needs an injected BaseApp");
    if (!_systemView)
        throw ContainerException("PlayModule needs a loading screen: nothing is bound as ILoadingScreen");

    auto token = std::make_shared<TModuleToken>();
    CancellationTokenSource cancellation;
    const BaseContext base = FindBaseContext();
    const double startTime = Time::RealtimeSinceStartup();

    auto loading = SceneTools::LoadScene<SceneContext>(scene, true);
    SceneContext* moduleContext = co_await loading;
    const Scene moduleScene = moduleContext->GetGameObject().GetScene();

    _moduleHistory->SetBaseCamera(BuildCamerasStack(moduleScene));
    ModuleInstaller<TModuleToken, TModuleArguments> installer(*token, cancellation.Token(),
                                                              std::move(arguments));
    bool loadedRaised = false;
    std::exception_ptr failure;
    try {
        auto starting = StartModule(scene, *moduleContext, installer, base, startTime, loadedRaised);
        co_await starting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        cancellation.Cancel();
        auto failing = FailModule(base.scene, moduleScene, *moduleContext, loadedRaised);
        co_await failing;
        std::rethrow_exception(failure);
    }

    auto hiding = _systemView->HideLoading();
    co_await hiding;
    auto finished = WaitForFinish(*token, moduleContext->GetCancellationTokenOnDestroy());
    try {
        co_await finished;
    } catch (...) {
        // The scene died first: the module's flows still stop.
        cancellation.Cancel();
        throw;
    }

    cancellation.Cancel();
    auto showing = _systemView->ShowLoading(_moduleHistory->GetAverageLoadingTime(scene));
    co_await showing;
    _moduleHistory->SetBaseCamera(DestroyCamerasStack(base.scene, moduleScene));
    _moduleHistory->SendModuleUnloaded(moduleContext->GetContainer());
    auto unloading = SceneTools::UnloadScene(moduleScene);
    co_await unloading;
    co_return token;
}

}  // namespace landrix
