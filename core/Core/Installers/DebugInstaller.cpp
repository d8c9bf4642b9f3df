/*
 * Builds the debug console and overlay from templates, then binds them, together with the scene's
 * background and version panel, ahead of the debug menu and its companions. Instantiate turns a
 * resource path into a live component under this object's transform, and RegisterTemplates
 * supplies catalog entries under the same paths that those references start with. Missing scene
 * content or an unusable template throws ContainerException, which stops the installation at that
 * step.
 */
#include "core/Core/Installers/DebugInstaller.h"

#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/Diagnostic/DebugMenuOpener.h"
#include "core/Core/Diagnostic/Entries/DiagnosticEntry.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "core/Core/Info/BuildInfoDrawer.h"
#include "core/Core/UI/Controls/VersionPanel.h"
#include "core/Core/Vibration/VibrationDebug.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerException.h"
#include "engine/di/GuiRenderDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/sdk/FpsMemoryOverlay.h"
#include "engine/sdk/LogConsole.h"
#include "engine/ui/CanvasGroup.h"

namespace landrix {

void DebugInstaller::InstallBindings(Container& container) {
    // Nothing in this installer asks for the dispatcher, so it is marked non-lazy instead of
    // waiting for a first request.
    container.Bind<GuiRenderDispatcher>().To<InterfacesOf<GuiRenderDispatcher>>().AsSingle().NonLazy();
    if (!_background) throw ContainerException("The debug installer has no background set");
    // The id sets this group apart from other CanvasGroup bindings.
    container.Bind<CanvasGroup>().FromInstance(*_background).WithId(DebugMenu::BackgroundId);
    container.Bind<LogConsole>().FromInstance(Instantiate<LogConsole>(_consolePath));
    container.Bind<FpsMemoryOverlay>().FromInstance(Instantiate<FpsMemoryOverlay>(_overlayPath));
    if (!_versionPanel) throw ContainerException("The debug installer has no version panel set");
    container.Bind<VersionPanel>().FromInstance(*_versionPanel);
    ContainerExtensions::BindCustomClass<DebugMenu>(container);
    ContainerExtensions::BindCustomClass<DebugMenuOpener>(container);
    ContainerExtensions::BindCustomClass<BuildInfoDrawer>(container);
    ContainerExtensions::BindCustomClass<DiagnosticEntry>(container);
    ContainerExtensions::BindCustomClass<VibrationDebug>(container);
}

// Makes a new object on each call, so InstallBindings calls it once per tool and binds the result
// as an instance. Both lookups are checked before use, and the messages carry the path so that a
// wrong ResourceRef can be traced.
template <class TComponent>
TComponent& DebugInstaller::Instantiate(const ResourceRef& path) {
    auto prefab = path.Load<Prefab>();
    if (!prefab) throw ContainerException("No template object at '" + path.Path + "'");
    GameObject& instance = prefab->Instantiate(&GetTransform());
    auto* component = instance.GetComponent<TComponent>();
    if (!component) throw ContainerException("The template '" + path.Path + "' lacks its component");
    return *component;
}

void DebugInstaller::RegisterTemplates(AssetCatalog& catalog) {
    // The console's key stands for both templates, since the two are registered together.
    if (catalog.Contains(ConsoleTemplate)) return;
    catalog.Register<Prefab>(ConsoleTemplate, [] {
        return std::make_shared<Prefab>("Console", [](GameObject& root) { root.AddComponent<LogConsole>(); });
    });
    catalog.Register<Prefab>(OverlayTemplate, [] {
        return std::make_shared<Prefab>("Overlay", [](GameObject& root) { root.AddComponent<FpsMemoryOverlay>(); });
    });
}

}  // namespace landrix
