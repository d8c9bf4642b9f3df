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
#include "engine/async/WithCancellation.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerException.h"
#include "engine/di/Id.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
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
    // Errors reach the caller. Whichever way the call ends (an installer, an InitializeAsync, a
    // Begin or the loading screen throws, the module scene dies, the application shuts down), the
    // module is cancelled, the cameras are restored, the unloaded event follows a loaded one once,
    // while the module's container still lives, and the scene, if it is still there, is unloaded.
    // A module scene that dies while it runs, or a shutdown, ends the call as cancelled.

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

    // One module's run from its scene load on: the camera stack, the module's cancellation and
    // what its end has to undo. Ending it is idempotent, so every exit path can end it.
    class ModuleRun {
    public:
        // Stacks the cameras; when the module's context dies first, the run ends right then, while
        // its container still lives.
        ModuleRun(BaseApp& app, Scene baseScene, SceneContext& moduleContext);
        ModuleRun(const ModuleRun&) = delete;
        ModuleRun& operator=(const ModuleRun&) = delete;

        CancellationToken Token() const { return _cancellation.Token(); }
        // Cancelled when the module scene dies, or when the application shuts down.
        CancellationToken SceneGone() const { return _sceneGone; }
        void MarkLoaded() { _loaded = true; }
        void Cancel() { _cancellation.Cancel(); }
        // Cancels, restores the cameras, raises the unloaded event after a loaded one (once) and
        // unloads the scene when it is still there; an unload error is logged.
        Task<> End();

    private:
        void Restore(Container* moduleContainer);

        BaseApp& _app;
        Scene _baseScene;
        Scene _moduleScene;
        Ref<SceneContext> _context;
        CancellationToken _sceneGone;
        CancellationTokenSource _cancellation;
        bool _loaded = false;
        bool _restored = false;
        Subscription _dying;
    };

    Task<> StartModule(const std::string& scene, SceneContext& moduleContext, Installer& moduleInstaller,
                       BaseContext base, double startTime, ModuleRun& run);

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
    const BaseContext base = FindBaseContext();
    const double startTime = Time::RealtimeSinceStartup();

    auto loading = SceneTools::LoadScene<SceneContext>(scene, true);
    SceneContext* moduleContext = co_await loading;

    ModuleRun run(*this, base.scene, *moduleContext);
    ModuleInstaller<TModuleToken, TModuleArguments> installer(*token, run.Token(), std::move(arguments));
    std::exception_ptr failure;
    try {
        auto starting = StartModule(scene, *moduleContext, installer, base, startTime, run);
        co_await starting;
        auto hiding = _systemView->HideLoading();
        co_await hiding;
        auto finished = WithCancellation(token->WaitForResult(), run.SceneGone());
        co_await finished;
        run.Cancel();
        auto showing = _systemView->ShowLoading(_moduleHistory->GetAverageLoadingTime(scene));
        co_await showing;
    } catch (...) {
        failure = std::current_exception();
    }
    auto ending = run.End();
    co_await ending;
    if (failure) std::rethrow_exception(failure);
    co_return token;
}

}  // namespace landrix
