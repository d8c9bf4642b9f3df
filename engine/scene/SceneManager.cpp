// Sections: the operation item · construction · scene registry and queries ·
// loading and unloading · hierarchy · lifecycle (activation, registry, frame passes) · destruction.

#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>

#include "engine/scene/Transform.h"

namespace landrix {
namespace {
// Set by the constructor and cleared as the destructor's last step, so callbacks run during
// teardown can still reach the manager.
SceneManager* s_main = nullptr;
// Bounds the rounds of work that callbacks may keep adding (objects made while others die).
constexpr int MaxRounds = 100;

// Handles that survive the objects' removal from the list while it is walked.
std::vector<Ref<GameObject>> RefsTo(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(objects.size());
    for (const auto& object : objects) refs.emplace_back(object.get());
    return refs;
}

// An exception from a component's hook is logged against that component and goes no further, so
// one failing component can't stop a frame pass, an activation or a teardown halfway.
template <class Hook>
void Call(Component& component, Hook&& hook) {
    try {
        hook();
    } catch (...) {
        Log::Exception(std::current_exception(), &component);
    }
}
}  // namespace

// ---- Loop items ----

// Runs an action on the manager at the Update pass `frames` passes after it was added, with the
// progress growing to 0.9 meanwhile; cancelled when the manager is gone first.
class SceneManager::OperationItem final : public IPlayerLoopItem {
public:
    OperationItem(std::shared_ptr<SceneManager*> manager, std::shared_ptr<AsyncOperation::State> state,
                  int frames, std::function<void(SceneManager&)> action)
        : _manager(std::move(manager)),
          _state(std::move(state)),
          _frames(frames),
          _action(std::move(action)) {}

    bool MoveNext() override {
        // The shared cell is read afresh on each pass because the manager's destructor sets it to
        // null while this item may still sit in the loop.
        SceneManager* manager = *_manager;
        if (!manager) {
            _state->done.TrySetCanceled();
            return false;
        }
        // With three frames, the first two passes report 0.3 and 0.6 and the third runs the
        // action. With one frame the action runs on the first pass.
        if (++_step < _frames) {
            _state->progress = 0.9f * static_cast<float>(_step) / static_cast<float>(_frames);
            return true;
        }
        try {
            _action(*manager);
        } catch (...) {
            // A failed action ends the operation with its exception, and the progress stays at its
            // last value below 1.
            _state->done.TrySetException(std::current_exception());
            return false;
        }
        // Progress is completed before the result is published, so code resumed by the result
        // reads 1.
        _state->progress = 1.0f;
        _state->done.TrySetResult();
        return false;
    }
    void Abort() override { _state->done.TrySetCanceled(); }

private:
    std::shared_ptr<SceneManager*> _manager;
    std::shared_ptr<AsyncOperation::State> _state;
    int _frames;
    int _step = 0;
    std::function<void(SceneManager&)> _action;
};

// ---- Construction ----

SceneManager::SceneManager(PlayerLoop& loop) : _loop(loop), _self(std::make_shared<SceneManager*>(this)) {
    // Throwing here leaves the running manager registered, since the destructor of an object whose
    // constructor threw doesn't run.
    if (s_main) throw std::logic_error("A SceneManager already runs; destroy it before making another.");
    s_main = this;
    // This scene is kept outside _scenes: scene counts, name lookups and single-mode loads pass it
    // by, while FindScene still resolves its handle.
    _dontDestroyOnLoad = std::make_unique<detail::SceneData>();
    _dontDestroyOnLoad->handle = _nextHandle++;
    _dontDestroyOnLoad->name = DontDestroyOnLoadSceneName;
    _callbacks.push_back(_loop.AddCallback(PlayerLoopTiming::Update, [this] { RunStartAndUpdate(); }));
    _callbacks.push_back(_loop.AddCallback(PlayerLoopTiming::PreLateUpdate, [this] { RunLateUpdate(); }));
    // Queued destruction has its own later timing, so objects destroyed during Update still take
    // part in LateUpdate of that frame.
    _callbacks.push_back(_loop.AddCallback(PlayerLoopTiming::PostLateUpdate, [this] { RunDestroyQueue(); }));
}

SceneManager::~SceneManager() {
    *_self = nullptr;
    // The loop callbacks are dropped before any object dies, so no frame pass is started on a
    // manager that is being taken apart.
    _callbacks.clear();
    auto destroyRoots = [this](detail::SceneData& scene) {
        // OnDisable and OnDestroy may create new roots, hence the repeated rounds. The bound ends
        // a chain that keeps creating objects, and roots still left are then released by the clear
        // below.
        for (int round = 0; round < MaxRounds && !scene.roots.empty(); ++round) {
            for (auto& root : RefsTo(scene.roots)) {
                if (auto* object = root.Get()) DestroyNow(*object);
            }
        }
        scene.roots.clear();
    };
    // Scenes go from the last in the list to the first, and the persistent scene follows, so its
    // objects are still there while the others run their OnDestroy.
    while (!_scenes.empty()) {
        destroyRoots(*_scenes.back());
        _scenes.pop_back();
    }
    destroyRoots(*_dontDestroyOnLoad);
    s_main = nullptr;
}

SceneManager& SceneManager::Main() {
    // The assert stops debug builds at the call; the exception covers builds where asserts are
    // compiled out.
    assert(s_main && "No SceneManager runs: create one after the PlayerLoop.");
    if (!s_main) throw std::logic_error("No SceneManager runs: create one after the PlayerLoop.");
    return *s_main;
}

SceneManager* SceneManager::TryMain() {
    return s_main;
}

// ---- Scene registry and queries ----

int SceneManager::RegisterScene(std::string name, SceneBuilder builder, int loadFrames) {
    // A frame count of zero or less becomes 1. Entries are appended, so the returned index is the
    // entry's position and serves as its build index.
    _builds.push_back({std::move(name), std::move(builder), std::max(1, loadFrames)});
    return static_cast<int>(_builds.size()) - 1;
}

detail::SceneData* SceneManager::FindScene(int handle) const {
    // Zero is the handle of a default Scene and stands for no scene.
    if (handle == 0) return nullptr;
    if (_dontDestroyOnLoad->handle == handle) return _dontDestroyOnLoad.get();
    for (const auto& scene : _scenes) {
        if (scene->handle == handle) return scene.get();
    }
    return nullptr;
}

detail::SceneData& SceneManager::NewScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<detail::SceneData>();
    scene->handle = _nextHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    _scenes.push_back(std::move(scene));
    // The data sits behind a unique_ptr, so this reference stays good when _scenes grows.
    return *_scenes.back();
}

Scene SceneManager::CreateScene(std::string name) {
    auto& scene = NewScene(std::move(name), -1);
    // A scene made in code becomes active when there is no active one; otherwise the current
    // choice stays.
    if (_activeHandle == 0) _activeHandle = scene.handle;
    return Scene(scene.handle);
}

Scene SceneManager::GetActiveScene() const {
    return Scene(_activeHandle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    for (const auto& loaded : _scenes) {
        // A scene that is being unloaded is still listed but no longer loaded, so it is refused.
        // The persistent scene is not in this list and can't become active either.
        if (loaded->handle == scene.Handle() && loaded->loaded) {
            _activeHandle = loaded->handle;
            return true;
        }
    }
    return false;
}

int SceneManager::SceneCount() const {
    return static_cast<int>(_scenes.size());
}

Scene SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) {
        throw std::out_of_range("Scene index " + std::to_string(index) +
                                " is out of range of the loaded scenes");
    }
    return Scene(_scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name == name) return Scene(scene->handle);
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : _scenes) {
        // Scenes made in code carry -1, so without the lower bound a query for -1 would return the
        // first of them.
        if (scene->buildIndex == buildIndex && buildIndex >= 0) return Scene(scene->handle);
    }
    return {};
}

detail::SceneData& SceneManager::CreationTarget() {
    // The innermost build wins over the active scene, so objects made in a scene builder land in
    // the scene being built.
    if (!_buildTargets.empty()) return *FindScene(_buildTargets.back());
    auto* active = FindScene(_activeHandle);
    if (!active)
        throw std::logic_error("No scene is loaded: create or load a scene before creating game objects.");
    return *active;
}

// ---- Loading and unloading ----

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    for (std::size_t i = 0; i < _builds.size(); ++i) {
        // If two entries share a name, the one registered first is loaded.
        if (_builds[i].name == name) return LoadSceneAsync(static_cast<int>(i), mode);
    }
    throw std::invalid_argument(
        "Scene '" + std::string(name) +
        "' couldn't be loaded because it has not been registered with the scene manager");
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        throw std::invalid_argument(
            "Scene with build index " + std::to_string(buildIndex) +
            " couldn't be loaded because it has not been registered with the scene manager");
    }
    // The action captures the index instead of the entry, because a later RegisterScene may
    // reallocate _builds before the action runs.
    return Schedule(_builds[static_cast<std::size_t>(buildIndex)].loadFrames,
                    [buildIndex, mode](SceneManager& manager) { manager.Activate(buildIndex, mode); });
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    auto* data = FindScene(scene.Handle());
    if (!data || data == _dontDestroyOnLoad.get()) throw std::invalid_argument("Scene to unload is invalid");
    const int handle = data->handle;
    // The handle is resolved again when the action runs. If the scene has gone by then, UnloadNow
    // returns without doing anything and the operation still completes.
    return Schedule(1, [handle](SceneManager& manager) { manager.UnloadNow(handle); });
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    // An unknown name gives a default handle, which the other overload rejects with
    // invalid_argument.
    return UnloadSceneAsync(GetSceneByName(name));
}

AsyncOperation SceneManager::UnloadUnusedAssets() {
    return Schedule(1, [](SceneManager& manager) { manager._unusedAssetsUnloaded.Invoke(); });
}

AsyncOperation SceneManager::Schedule(int frames, std::function<void(SceneManager&)> action) {
    auto state = std::make_shared<AsyncOperation::State>();
    _loop.AddItem(PlayerLoopTiming::Update,
                  std::make_unique<OperationItem>(_self, state, frames, std::move(action)));
    return AsyncOperation(state);
}

void SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
    const BuildEntry& entry = _builds[static_cast<std::size_t>(buildIndex)];
    if (mode == LoadSceneMode::Single) {
        // The handles are copied first because UnloadNow erases from _scenes. A scene that a
        // callback creates during these unloads isn't in the copy and stays.
        std::vector<int> handles;
        for (const auto& scene : _scenes) handles.push_back(scene->handle);
        for (int handle : handles) UnloadNow(handle);
    }
    const int handle = NewScene(entry.name, buildIndex).handle;
    // The active scene is switched before the builder runs, so a builder that asks for it in
    // single mode gets its own scene.
    if (mode == LoadSceneMode::Single || _activeHandle == 0) _activeHandle = handle;
    try {
        BuildScope scope(*this, handle);
        entry.builder(Scene(handle));
    } catch (...) {
        // The partly built scene is removed without the unloaded event, since its loaded event was
        // never raised. Objects queued elsewhere still get their activation, unless an outer build
        // is open.
        UnloadNow(handle, false);
        if (_buildDepth == 0) RunPendingActivation();
        throw;
    }
    _sceneLoaded.Invoke(Scene(handle), mode);
}

void SceneManager::UnloadNow(int handle, bool raiseUnloaded) {
    auto* scene = FindScene(handle);
    if (!scene || scene == _dontDestroyOnLoad.get()) return;
    // Cleared before the first callback, so hooks see IsLoaded as false and can't make this scene
    // active again.
    scene->loaded = false;
    for (int round = 0; round < MaxRounds && !scene->roots.empty(); ++round) {
        for (auto& root : RefsTo(scene->roots)) {
            if (auto* object = root.Get()) DestroyNow(*object);
        }
    }
    // Listeners run before the data is removed, so the handle still gives them the scene's name
    // and build index.
    if (raiseUnloaded) _sceneUnloaded.Invoke(Scene(handle));
    RemoveScene(handle);
}

void SceneManager::RemoveScene(int handle) {
    std::erase_if(_scenes, [handle](const auto& scene) { return scene->handle == handle; });
    // If the active scene goes, the first remaining one takes over; with none left the handle
    // becomes 0 and creating objects outside a build throws.
    if (_activeHandle == handle) _activeHandle = _scenes.empty() ? 0 : _scenes.front()->handle;
}

// ---- Hierarchy ----

void SceneManager::AddRoot(detail::SceneData& scene, std::unique_ptr<GameObject> object) {
    object->_parent = nullptr;
    // An attached object has either a parent or a scene handle, not both. Siblings relies on this
    // to pick the list that owns the object.
    object->_sceneHandle = scene.handle;
    scene.roots.push_back(std::move(object));
}

void SceneManager::AddChild(GameObject& parent, std::unique_ptr<GameObject> object) {
    object->_parent = &parent;
    object->_sceneHandle = 0;
    parent._children.push_back(std::move(object));
}

std::vector<std::unique_ptr<GameObject>>& SceneManager::Siblings(GameObject& object) {
    if (object._parent) return object._parent->_children;
    return FindScene(object._sceneHandle)->roots;
}

// Hands ownership to the caller and leaves the object with neither parent nor scene. It must be
// attached on entry, and dropping the result destroys it with its subtree.
std::unique_ptr<GameObject> SceneManager::Detach(GameObject& object) {
    auto& siblings = Siblings(object);
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& sibling) { return sibling.get() == &object; });
    auto owned = std::move(*found);
    siblings.erase(found);
    object._parent = nullptr;
    object._sceneHandle = 0;
    return owned;
}

void SceneManager::MoveToDontDestroyOnLoad(GameObject& root) {
    // An object already kept there returns early, which also preserves its place among the roots.
    if (root._sceneHandle == _dontDestroyOnLoad->handle) return;
    AddRoot(*_dontDestroyOnLoad, Detach(root));
}

// ---- Lifecycle ----

// Recomputes active-in-hierarchy below a changed object and runs the callbacks of the objects
// whose state changed, in hierarchy order; an unchanged object keeps its subtree's state.
void SceneManager::RefreshActive(GameObject& object) {
    // Flags are updated throughout the subtree before any hook runs, so hooks see a settled
    // hierarchy.
    std::vector<GameObject*> changed;
    auto propagate = [&](auto& self, GameObject& node, bool parentActive) -> void {
        const bool active = parentActive && node._activeSelf;
        if (active == node._activeInHierarchy) return;
        node._activeInHierarchy = active;
        changed.push_back(&node);
        for (std::size_t i = 0; i < node._children.size(); ++i) self(self, *node._children[i], active);
    };
    // A root has no parent to hold it back and counts as having an active one.
    propagate(propagate, object, object._parent ? object._parent->_activeInHierarchy : true);
    if (changed.empty()) return;
    // Changes below the object go the same way as its own, so the first entry tells the direction
    // for the whole list.
    if (changed.front()->_activeInHierarchy) {
        if (_buildDepth > 0) {
            // The topmost object is enough, because RunPendingActivation walks down from it.
            _pendingActivation.emplace_back(changed.front());
            return;
        }
        for (auto* node : changed) ActivateComponents(*node);
        return;
    }
    for (auto* node : changed) {
        // An earlier OnDisable may have reactivated this object; its components then stay enabled.
        if (node->_activeInHierarchy) continue;
        // Hooks may add components and reallocate the vector, so it is walked by index with the
        // size read anew.
        for (std::size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            if (component._registryIndex < 0) continue;
            // Unregistering first means that a hook which disables the component again finds it
            // out of the registry and causes no second OnDisable.
            Unregister(component);
            Call(component, [&] { component.OnDisable(); });
        }
    }
}

void SceneManager::ActivateComponents(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        // Checked before each component, since the previous one's hook may have deactivated or
        // destroyed the object.
        if (!object._activeInHierarchy || object._destroying) return;
        Component& component = *object._components[i];
        if (!component._hasLifecycle || component._destroying) continue;
        if (!component._awoken) {
            // The flag is set before the call so that an activation started from inside Awake
            // doesn't run Awake again. A disabled component is awoken too, but not enabled.
            component._awoken = true;
            Call(component, [&] { component.Awake(); });
        }
        // Awake may have disabled the component, deactivated the object or already caused the
        // registration, so the state is read again here.
        if (component._enabled && component._registryIndex < 0 && object._activeInHierarchy &&
            !component._destroying) {
            Register(component);
            Call(component, [&] { component.OnEnable(); });
        }
    }
}

void SceneManager::ComponentAdded(GameObject& object) {
    if (!object._activeInHierarchy || object._destroying) return;
    if (_buildDepth > 0) {
        _pendingActivation.emplace_back(&object);
        return;
    }
    // The whole object is walked again, but components already awoken and registered are passed
    // over, so the new one gets its hooks.
    ActivateComponents(object);
}

void SceneManager::ComponentEnabledChanged(Component& component) {
    if (component._enabled) {
        const GameObject& object = *component._gameObject;
        // Before Awake the change is merely recorded, and activation acts on it later. If Awake
        // itself enables the component, it is registered here, and ActivateComponents then sees
        // its index and doesn't call OnEnable twice.
        if (!component._hasLifecycle || !component._awoken || component._registryIndex >= 0 ||
            component._destroying || !object._activeInHierarchy) {
            return;
        }
        Register(component);
        Call(component, [&] { component.OnEnable(); });
    } else if (component._registryIndex >= 0) {
        Unregister(component);
        Call(component, [&] { component.OnDisable(); });
    }
}

// While registered, a component's index is its slot in _active; -1 means it is not registered and
// gets no frame hooks.
void SceneManager::Register(Component& component) {
    component._registryIndex = static_cast<int>(_active.size());
    _active.push_back(&component);
}

void SceneManager::Unregister(Component& component) {
    // The slot is emptied instead of erased, so a running pass keeps its position and the other
    // components' indices stay right. ForEachActive closes the gaps later.
    _active[static_cast<std::size_t>(component._registryIndex)] = nullptr;
    component._registryIndex = -1;
    _activeHasHoles = true;
}

void SceneManager::RunPendingActivation() {
    auto activate = [this](auto& self, GameObject& node) -> void {
        if (!node._activeInHierarchy || node._destroying) return;
        ActivateComponents(node);
        for (std::size_t i = 0; i < node._children.size(); ++i) self(self, *node._children[i]);
    };
    for (int round = 0; round < MaxRounds && !_pendingActivation.empty(); ++round) {
        // The list is moved out because hooks may queue further objects while it is walked; those
        // wait for the next round. An object destroyed in the meantime reads null.
        auto pending = std::move(_pendingActivation);
        _pendingActivation.clear();
        for (auto& ref : pending) {
            if (auto* node = ref.Get()) activate(activate, *node);
        }
    }
}

template <class Hook>
void SceneManager::ForEachActive(Hook hook) {
    // Compaction waits until no pass is running, because a hook may start a nested one. Closing
    // the gap in A, null, C moves C from slot 2 to slot 1, so the indices are renumbered.
    if (_iterating == 0 && _activeHasHoles) {
        std::erase(_active, nullptr);
        for (std::size_t i = 0; i < _active.size(); ++i) _active[i]->_registryIndex = static_cast<int>(i);
        _activeHasHoles = false;
    }
    ++_iterating;
    const std::size_t count = _active.size();  // components enabled during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // A component disabled earlier in the same pass has left null in its slot and is skipped.
        if (Component* component = _active[i]) Call(*component, [&] { hook(*component); });
    }
    --_iterating;
}

void SceneManager::RunStartAndUpdate() {
    // Start runs for the registered components before the first Update. The flag is set ahead of
    // the call, so a Start that throws isn't repeated and Update still follows.
    ForEachActive([](Component& component) {
        if (component._started) return;
        component._started = true;
        component.Start();
    });
    ForEachActive([](Component& component) {
        // A component enabled during the Start pass is in the list by now but not started; it
        // waits for the next frame.
        if (component._started) component.Update();
    });
}

void SceneManager::RunLateUpdate() {
    ForEachActive([](Component& component) {
        // This likewise holds back a component first enabled during Update, so LateUpdate doesn't
        // come before Start.
        if (component._started) component.LateUpdate();
    });
}

void SceneManager::SendApplicationFocus(bool hasFocus) {
    // Focus messages don't check for Start, so an enabled component can receive one before it.
    ForEachActive([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void SceneManager::SendApplicationPause(bool paused) {
    ForEachActive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneManager::SendApplicationQuit() {
    ForEachActive([](Component& component) { component.OnApplicationQuit(); });
}

void SceneManager::Shutdown() {
    // Objects are gathered as Refs before anything is cancelled, because handlers may change the
    // hierarchy being walked.
    std::vector<Ref<Object>> objects;
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->roots) CollectObjects(*root, objects);
    }
    if (_dontDestroyOnLoad) {
        for (const auto& root : _dontDestroyOnLoad->roots) CollectObjects(*root, objects);
    }
    // Cancellation runs handlers at once; an object a handler destroyed reads null and is skipped.
    for (auto& object : objects) {
        if (object && object->_destroySource) object->_destroySource->Cancel();
    }
    // The loop is stopped after the tokens are cancelled. The objects themselves remain, and
    // OnDestroy is left to the manager's destructor.
    _loop.Shutdown();
}

void SceneManager::CollectObjects(GameObject& object, std::vector<Ref<Object>>& out) {
    out.emplace_back(&object);
    for (const auto& component : object._components) out.emplace_back(component.get());
    for (const auto& child : object._children) CollectObjects(*child, out);
}

// ---- Destruction ----

void SceneManager::QueueDestroy(Object& object) {
    if (object._destroyQueued || object._destroying) return;
    object._destroyQueued = true;
    // Queued as a Ref: if a parent earlier in the queue takes this object with it, the entry reads
    // null.
    _destroyQueue.emplace_back(&object);
}

void SceneManager::RunDestroyQueue() {
    for (int round = 0; round < MaxRounds && !_destroyQueue.empty(); ++round) {
        // Destroy calls made from these hooks fill the emptied queue and are handled in the next
        // round of the same frame, up to the round limit.
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : queue) {
            Object* object = ref.Get();
            if (!object || object->_destroying) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(*component);
            }
        }
    }
}

void SceneManager::DestroyNow(GameObject& object) {
    if (object._destroying) return;
    auto collect = [](auto& self, GameObject& node, std::vector<GameObject*>& out) -> void {
        out.push_back(&node);
        for (auto& child : node._children) self(self, *child, out);
    };
    // Callbacks may add children to dying objects: repeat until a pass finds nothing new.
    std::vector<GameObject*> all;
    for (int round = 0; round < MaxRounds; ++round) {
        std::vector<GameObject*> nodes;
        collect(collect, object, nodes);
        std::erase_if(nodes, [](GameObject* node) { return node->_destroying; });
        if (nodes.empty()) break;
        // The whole batch is marked before any hook runs, so a nested DestroyNow on one of its
        // objects returns at once and ActivateComponents refuses them.
        for (auto* node : nodes) node->_destroying = true;
        // OnDisable runs across the batch before the first OnDestroy, so no OnDestroy in it comes
        // ahead of another component's OnDisable.
        for (auto* node : nodes) {
            for (std::size_t i = 0; i < node->_components.size(); ++i) {
                Component& component = *node->_components[i];
                if (component._registryIndex < 0) continue;
                Unregister(component);
                Call(component, [&] { component.OnDisable(); });
            }
        }
        for (auto* node : nodes) {
            for (std::size_t i = 0; i < node->_components.size(); ++i) {
                Component& component = *node->_components[i];
                if (component._destroying) continue;
                component._destroying = true;
                // A component that was never awoken goes without an OnDestroy.
                if (component._awoken) Call(component, [&] { component.OnDestroy(); });
            }
        }
        all.insert(all.end(), nodes.begin(), nodes.end());
    }
    // Objects are marked dead after the hooks, so Refs within the subtree still resolve inside
    // OnDisable and OnDestroy.
    for (auto* node : all) {
        for (auto& component : node->_components) {
            // An OnDisable that enables its component again can put it back into the registry.
            // Without this step _active would keep a pointer to freed memory.
            if (component->_registryIndex >= 0) Unregister(*component);
            component->MarkDead();
        }
        node->MarkDead();
    }
    // Dropping the detached owner frees the object with its components and children, so the
    // reference passed in is dead from here on.
    Detach(object).reset();
}

void SceneManager::DestroyNow(Component& component) {
    if (component._destroying) return;
    if (&component == &component._gameObject->GetTransform()) {
        // The request is refused, so the mark is taken back and IsMarkedForDestruction reads false
        // again.
        component._destroyQueued = false;
        Log::Error(
            "Can't destroy the Transform of '" + component.Name() + "'. Destroy the game object instead.",
            &component);
        return;
    }
    component._destroying = true;
    if (component._registryIndex >= 0) {
        Unregister(component);
        Call(component, [&] { component.OnDisable(); });
    }
    if (component._awoken) Call(component, [&] { component.OnDestroy(); });
    component.MarkDead();
    // The list is fetched through the component before the erase frees it. The hooks have run by
    // then, so they could still find the component on its object.
    auto& components = component._gameObject->_components;
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace landrix
