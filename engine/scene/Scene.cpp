/*
 * A scene handle is looked up again in the running manager on each query, and falls back to an
 * empty value when the manager or scene is gone.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneManager.h"

namespace landrix {
namespace {
// Name returns a reference, so the fallback must outlive the call.
const std::string s_noName;
}

detail::SceneData* Scene::Data() const {
    auto* manager = SceneManager::TryMain();
    return manager ? manager->FindScene(_handle) : nullptr;
}

bool Scene::IsLoaded() const {
    auto* data = Data();
    // During an unload the data can still be found, but its loaded flag is already false.
    return data && data->loaded;
}

const std::string& Scene::Name() const {
    auto* data = Data();
    return data ? data->name : s_noName;
}

int Scene::BuildIndex() const {
    auto* data = Data();
    return data ? data->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (auto* data = Data()) {
        for (const auto& root : data->roots) roots.push_back(root.get());
    }
    return roots;
}

int Scene::RootCount() const {
    auto* data = Data();
    return data ? static_cast<int>(data->roots.size()) : 0;
}

}  // namespace landrix
