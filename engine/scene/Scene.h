#pragma once

#include <string>
#include <vector>

namespace landrix {

class GameObject;

namespace detail {
struct SceneData;
}

// A handle to a scene of the running SceneManager. It stays valid while the scene is loaded; a
// default handle, or one whose scene has been unloaded, is invalid and reads as empty.
class Scene {
public:
    Scene() = default;

    bool IsValid() const { return Data() != nullptr; }
    bool IsLoaded() const;
    const std::string& Name() const;
    // The index the scene's builder was registered under; -1 for scenes made in code.
    int BuildIndex() const;
    int Handle() const { return _handle; }
    // The root objects in their order (sibling order of roots).
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const;

    bool operator==(const Scene& other) const { return _handle == other._handle; }

private:
    friend class SceneManager;
    friend class GameObject;
    explicit Scene(int handle) : _handle(handle) {}
    detail::SceneData* Data() const;

    int _handle = 0;
};

}  // namespace landrix
