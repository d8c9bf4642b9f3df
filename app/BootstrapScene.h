#pragma once

namespace landrix {

class AssetCatalog;
class SceneManager;

// Registers the templates of the screens the bootstrap scene's installers bind: the framework's
// own and the game's loading screen.
void RegisterBootstrapTemplates(AssetCatalog& catalog);

// Registers the bootstrap scene (build index 0): the scene context, the core installer, the
// development label, the application object and the bootstrapper that starts them.
void RegisterBootstrapScene(SceneManager& scenes);

}  // namespace landrix
