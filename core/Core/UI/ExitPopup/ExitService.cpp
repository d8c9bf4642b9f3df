/*
 * Holds at most one back-key subscription and swaps it as modules load and unload: the one for a
 * loaded module starts the confirmation, the other does nothing with the key. Construct() has to
 * run first, since the handlers use the pointers it stores. Terminate() cancels the lifetime
 * before it drops the subscriptions.
 */
#include "core/Core/UI/ExitPopup/ExitService.h"

#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/ExitPopup/ExitPopup.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/app/Application.h"
#include "engine/async/Waits.h"
#include "engine/di/Container.h"

namespace landrix {

void ExitService::Construct(Container& container, IPlatformNavigationStack& navigationStack,
                            IModuleHistory& moduleHistory) {
    _container = &container;
    _navigationStack = &navigationStack;
    _moduleLoaded = moduleHistory.OnModuleLoaded().Subscribe([this](Container&) { OnModuleLoaded(); });
    _moduleUnloaded = moduleHistory.OnModuleUnloaded().Subscribe([this](Container&) { OnModuleUnloaded(); });
}

void ExitService::OnModuleLoaded() {
    _backKey.Dispose();
    _backKey = _navigationStack->Subscribe([this](KeyCode) { ConfirmExit().Forget(); });
}

void ExitService::OnModuleUnloaded() {
    _backKey.Dispose();
    _backKey = _navigationStack->Subscribe([](KeyCode) {});
}

Task<> ExitService::ConfirmExit() {
    const CancellationToken token = _lifetime.Token();
    auto& loader = _container->Resolve<IPanelLoaderT<ExitPopup>>();
    // A second press while the popup is loading or open finds the panel in a state other than
    // Unloaded and ends here, so presses do not stack popups.
    if (loader.State().Value() != PanelLoaderState::Unloaded) co_return;
    ExitPopup* popup = co_await loader.LoadPanel();
    const PopupResult result = co_await popup->ShowAndWaitForResult();
    if (result != PopupResult::Ok) co_return;
    co_await NextFrame(token);
    Application::Main().Quit();
}

void ExitService::Terminate() {
    _lifetime.Cancel();
    _backKey.Dispose();
    _moduleLoaded.Dispose();
    _moduleUnloaded.Dispose();
    Service::Terminate();
}

}  // namespace landrix
