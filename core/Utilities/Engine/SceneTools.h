#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/app/Log.h"
#include "engine/async/Task.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace landrix::SceneTools {

// Unloads the scene, then the assets nothing references any more; resumes at the Update pass.
Task<> UnloadScene(Scene scene);

// Loads the registered scene beside the loaded ones and returns its first T, inactive objects
// included; with activeAfterLoad the scene becomes the active one. Faults with the scene manager's
// error for an unknown name, with "Can't load scene <name>" when the loaded scene cannot be found,
// and with "Can't find component of type <T> in scene <name>" when it has no T, after unloading
// that scene again. Resumes at the Update pass.
template <class T>
Task<T*> LoadScene(std::string sceneName, bool activeAfterLoad) {
    auto& scenes = SceneManager::Main();
    co_await scenes.LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    Scene scene = scenes.GetSceneByName(sceneName);
    if (!scene.IsValid()) throw std::runtime_error("Can't load scene " + sceneName);
    T* component = SceneExtension::FindFirstComponentOfType<T>(scene, true);
    if (!component) {
        const std::string message =
            "Can't find component of type " + TypeName<T>() + " in scene " + scene.Name();
        try {
            Task<> unload = UnloadScene(scene);
            co_await unload;
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        throw std::runtime_error(message);
    }
    if (activeAfterLoad) scenes.SetActiveScene(scene);
    co_return component;
}

}  // namespace landrix::SceneTools
