#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/PlayerLoop.h"
#include "engine/reactive/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace landrix {

enum class LoadSceneMode {
    Single,    // the loaded scenes are unloaded when the new one activates, and it becomes active
    Additive,  // the new scene joins the loaded ones; the active scene stays
};

// Fills a freshly made scene with its objects (GameObject::Create and Instantiate put new roots
// into it). Its objects are awoken and enabled after it returns.
using SceneBuilder = std::function<void(Scene)>;

namespace detail {
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> roots;
};
}  // namespace detail

// The scenes and the lifecycle of their objects. One instance is the scene manager of the main
// loop while it lives; it must be made after the PlayerLoop and destroyed before it. It drives
// Start and Update at the loop's Update, LateUpdate at PreLateUpdate, and applies Destroy at
// PostLateUpdate. Destroying it destroys every object (with OnDisable and OnDestroy).
class SceneManager {
public:
    static constexpr const char* DontDestroyOnLoadSceneName = "DontDestroyOnLoad";

    explicit SceneManager(PlayerLoop& loop = PlayerLoop::Main());
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Main();
    static SceneManager* TryMain();

    // Scenes the game can load, by name or by the returned build index (0, 1, ... in order).
    // A load takes `loadFrames` frames before the scene activates.
    int RegisterScene(std::string name, SceneBuilder builder, int loadFrames = 1);
    int SceneCountInBuildSettings() const { return static_cast<int>(_builds.size()); }

    // An empty scene, loaded at once; the active scene when there was none.
    Scene CreateScene(std::string name);
    // Loads a registered scene over frames; the returned operation completes in the Update pass
    // where the scene activated: its objects awoken and enabled, SceneLoaded raised. An unknown
    // name or index throws std::invalid_argument. A builder that throws fails the operation, and
    // the half-built scene is unloaded again.
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the next Update pass: every object of the scene is destroyed, then SceneUnloaded
    // is raised. When the active scene goes, the first loaded scene left becomes active. An
    // invalid scene throws std::invalid_argument.
    AsyncOperation UnloadSceneAsync(Scene scene);
    AsyncOperation UnloadSceneAsync(std::string_view name);
    // Completes at the next Update pass, after raising UnusedAssetsUnloaded for the asset caches.
    AsyncOperation UnloadUnusedAssets();

    // The scene new objects are created in.
    Scene GetActiveScene() const;
    // False (and nothing changes) for a scene that is not loaded.
    bool SetActiveScene(Scene scene);
    // The loaded scenes in load order, without the DontDestroyOnLoad scene.
    int SceneCount() const;
    Scene GetSceneAt(int index) const;
    Scene GetSceneByName(std::string_view name) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;

    const Event<Scene, LoadSceneMode>& SceneLoaded() const { return _sceneLoaded; }
    const Event<Scene>& SceneUnloaded() const { return _sceneUnloaded; }
    const Event<>& UnusedAssetsUnloaded() const { return _unusedAssetsUnloaded; }

    // The application's notifications, delivered to every active and enabled component.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Ends every flow while what it belongs to still lives, before the scenes and the loop are
    // torn down: cancels the destroy token of every object (as if all were being destroyed), then
    // shuts the loop down, which cancels every pending wait until none re-arms. The objects stay
    // until the scene manager is destroyed; no frame is meant to run after it.
    void Shutdown();

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class Prefab;

    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
        int loadFrames;
    };
    class OperationItem;

    // Scenes
    detail::SceneData* FindScene(int handle) const;
    detail::SceneData& NewScene(std::string name, int buildIndex);
    detail::SceneData& CreationTarget();
    void MoveToDontDestroyOnLoad(GameObject& root);
    AsyncOperation Schedule(int frames, std::function<void(SceneManager&)> action);
    void Activate(int buildIndex, LoadSceneMode mode);
    // Destroys the scene's objects and drops it; a scene that never finished loading raises nothing.
    void UnloadNow(int handle, bool raiseUnloaded = true);
    void RemoveScene(int handle);

    // Hierarchy
    void AddRoot(detail::SceneData& scene, std::unique_ptr<GameObject> object);
    void AddChild(GameObject& parent, std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    // The list that owns the object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& object);

    // Lifecycle
    // Objects made while it lives are awoken and enabled only when the outermost scope ends (and
    // not at all when it ends by an exception): a scene build or a template instantiation.
    class BuildScope {
    public:
        BuildScope(SceneManager& manager, int targetHandle)
            : _manager(manager), _pushed(targetHandle != 0), _exceptions(std::uncaught_exceptions()) {
            if (_pushed) _manager._buildTargets.push_back(targetHandle);
            ++_manager._buildDepth;
        }
        ~BuildScope() {
            if (_pushed) _manager._buildTargets.pop_back();
            if (--_manager._buildDepth == 0 && std::uncaught_exceptions() == _exceptions) {
                _manager.RunPendingActivation();
            }
        }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        SceneManager& _manager;
        bool _pushed;
        int _exceptions;
    };
    void RefreshActive(GameObject& object);
    void ActivateComponents(GameObject& object);
    void ComponentAdded(GameObject& object);
    void ComponentEnabledChanged(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    void RunPendingActivation();
    void RunStartAndUpdate();
    void RunLateUpdate();
    template <class Hook>
    void ForEachActive(Hook hook);

    // Destruction
    void QueueDestroy(Object& object);
    void RunDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CollectObjects(GameObject& object, std::vector<Ref<Object>>& out);

    PlayerLoop& _loop;
    std::shared_ptr<SceneManager*> _self;  // read by pending loop items; cleared on destruction
    std::vector<BuildEntry> _builds;
    std::vector<std::unique_ptr<detail::SceneData>> _scenes;  // load order
    std::unique_ptr<detail::SceneData> _dontDestroyOnLoad;
    int _nextHandle = 1;
    int _activeHandle = 0;
    std::vector<int> _buildTargets;  // scenes being built, innermost last

    int _buildDepth = 0;
    std::vector<Ref<GameObject>> _pendingActivation;
    std::vector<Component*> _active;  // enabled components on active objects, in enable order
    int _iterating = 0;
    bool _activeHasHoles = false;
    std::vector<Ref<Object>> _destroyQueue;

    Event<Scene, LoadSceneMode> _sceneLoaded;
    Event<Scene> _sceneUnloaded;
    Event<> _unusedAssetsUnloaded;
    std::vector<Subscription> _callbacks;
};

}  // namespace landrix
