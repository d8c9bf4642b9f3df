#pragma once

#include "core/Utilities/Engine/ResourceRef.h"
#include "engine/di/MonoInstaller.h"

namespace landrix {

class AssetCatalog;
class CanvasGroup;
class VersionPanel;

// Wires the debug tooling into the root container: the GUI pass support, the debug background,
// the log console and the FPS and memory overlay (made from their templates under this object),
// the version panel, the debug menu, its opener and the debug tooling's own entries. The start-up runs it after the
// core installer, in development builds only.
class DebugInstaller : public MonoInstaller {
public:
    static constexpr const char* ConsoleTemplate = "Debug/Console";
    static constexpr const char* OverlayTemplate = "Debug/Overlay";

    // Scene content.
    CanvasGroup* _background = nullptr;
    ResourceRef _consolePath{ConsoleTemplate};
    ResourceRef _overlayPath{OverlayTemplate};
    VersionPanel* _versionPanel = nullptr;

    void InstallBindings(Container& container) override;

    // Registers the console's and the overlay's templates in the catalog under their default paths,
    // once per catalog.
    static void RegisterTemplates(AssetCatalog& catalog);

private:
    template <class TComponent>
    TComponent& Instantiate(const ResourceRef& path);
};

}  // namespace landrix
