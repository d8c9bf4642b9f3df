/*
 * Unloads a scene before sweeping unused assets, so those only it used can go.
 */
#include "core/Utilities/Engine/SceneTools.h"

namespace landrix::SceneTools {

Task<> UnloadScene(Scene scene) {
    auto& scenes = SceneManager::Main();
    co_await scenes.UnloadSceneAsync(scene);
    co_await scenes.UnloadUnusedAssets();
}

}  // namespace landrix::SceneTools
