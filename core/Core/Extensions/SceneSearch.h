#pragma once

#include "engine/scene/SceneManager.h"

namespace landrix {

class SceneSearch {
public:
    // The first component of type T in the active scene, in hierarchy order, inactive objects included.
    template <class T>
    static T* FindFirstInActiveScene() {
        auto* manager = SceneManager::TryMain();
        if (!manager) return nullptr;
        for (GameObject* root : manager->GetActiveScene().GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
};

}  // namespace landrix
