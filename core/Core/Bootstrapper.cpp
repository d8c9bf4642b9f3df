/*
 * Runs start-up as one coroutine, from the scene's wake to StartGame. It runs the scene's context
 * with the added installers, resolves the services from its container, settles their dependencies
 * and awaits their loading. Development builds also show a version label, wait for the asset cache
 * and load the services one by one in sorted order; other builds load them all at once. Waits use
 * the token of this object's destruction, so the flow stops with it.
 */
#include "core/Core/Bootstrapper.h"

#include <stdexcept>

#include "core/Core/App/Services/ServiceLoadOrder.h"
#include "core/Core/BaseApp.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/scene/SceneManager.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Time.h"
#include "engine/async/Waits.h"
#include "engine/async/WithCancellation.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace landrix {

void Bootstrapper::Awake() {
    // The task is kept in the member so that Flow() can hand it out, and forgotten because nothing
    // here awaits it.
    _flow = RunAsync(GetCancellationTokenOnDestroy());
    _flow.Forget();
}

Task<> Bootstrapper::RunAsync(CancellationToken token) {
    auto& scenes = SceneManager::Main();
    // Start-up needs the bootstrap scene alone. With a second scene loaded, the scene is loaded
    // again in Single mode and this flow ends before it touches the container.
    if (scenes.SceneCount() > 1) {
        auto reload = scenes.LoadSceneAsync(GetGameObject().GetScene().BuildIndex(), LoadSceneMode::Single);
        (void)reload;
        co_return;
    }

    Time::SetTargetFrameRate(60);
    Time::SetSleepTimeout(SleepTimeout::NeverSleep);

    auto* context = SceneExtension::FindFirstComponentOfType<SceneContext>(SceneManager::Main().GetActiveScene(), true);
    if (!context) throw std::runtime_error("Object reference not set: a SceneContext has to be added to the scene");

    const bool development = BuildInfo::IsDevelopment();
    if (development) {
        if (_debugVersionPanel) ShowDevelopmentLabel(*_debugVersionPanel);
        co_await NextFrame(token);
        co_await NextFrame(token);
        auto* catalog = AssetCatalog::TryMain();
        // Without a catalog, or with its cache ready, there is nothing to wait for.
        if (catalog && !catalog->IsCacheReady()) {
            co_await WaitUntil([catalog] { return catalog->IsCacheReady(); }, token);
        }
    }

    // Works on a copy of the scene's list: its own installers come first, then the core one, then
    // the debug one. The list has to be set before Run.
    std::vector<Installer*> installers = context->Installers();
    if (_coreInstaller) installers.push_back(_coreInstaller);
    if (development && _debugInstaller) installers.push_back(_debugInstaller);
    context->SetInstallers(std::move(installers));
    context->Run();

    co_await NextFrame(token);

    auto& container = context->GetContainer();
    _services = container.ResolveAll<Service>();
    // Each service gets the full list, and all have collected before cycles are broken, since a
    // cycle shows only once every link is known. Sort comes after that, as a cycle has no valid
    // order.
    for (Service* service : _services) service->CollectDependencies(_services);
    ServiceLoadOrder::BreakDependencyCycles(_services);
    // The loads run on their own; when this object goes first (the application quits), start-up
    // ends here and never starts the game on a dying container.
    if (development) _services = ServiceLoadOrder::Sort(_services);
    auto loading = WithCancellation(development ? ServiceLoadOrder::LoadOneByOne(_services, token)
                                                : ServiceLoadOrder::LoadAllAtOnce(_services),
                                    token);
    co_await loading;

    // Reached only when the loading completes; an error or a cancellation leaves through the await
    // above.
    container.Resolve<BaseApp>().StartGame();
}

void Bootstrapper::ShowDevelopmentLabel(Transform& panel) {
    panel.GetGameObject().SetActive(true);
    auto* app = Application::TryMain();
    if (auto* text = panel.GetComponentInChildren<Text>(true)) {
        // Version 1.2.3 shows as "DEV 1.2.3"; without an application object only the prefix is
        // shown.
        text->SetText("DEV " + (app ? app->Version() : std::string()));
    }
}

}  // namespace landrix
