#pragma once

namespace landrix {

class SceneManager;

// Registers the bootstrap scene (build index 0): the scene context, the core installer, the
// development label, the application object and the bootstrapper that starts them.
void RegisterBootstrapScene(SceneManager& scenes);

}  // namespace landrix
