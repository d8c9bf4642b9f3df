#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace landrix {

class GameObject;
class Transform;

// A part of a game object. Components receive the engine's lifecycle, in this order:
// - Awake: once, when the object is first active in the hierarchy (at creation when it is
//   created active, else at its first activation), even if the component is disabled;
// - OnEnable / OnDisable: each time the component becomes active and enabled, and stops being so;
// - Start: once, at the Update pass of the frame after it was first enabled, before its first Update;
// - Update (the frame loop's Update) and LateUpdate (PreLateUpdate), every frame while active and enabled;
// - OnDestroy: when it is destroyed, after OnDisable, if it was ever awoken.
// Objects built together (a scene, an instantiated template) are all awoken and enabled after the
// whole build, in hierarchy order, so Awake sees the complete hierarchy.
// An exception thrown from a hook is logged with the component as context; the rest go on.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    // A component's name is its game object's.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awoken and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _registryIndex >= 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    // For components that take no part in the lifecycle (the transform).
    struct WithoutLifecycle {};
    explicit Component(WithoutLifecycle) : _hasLifecycle(false) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Broadcast by the application layer (SceneManager::SendApplication...) to every active and
    // enabled component.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneManager;

    GameObject* _gameObject = nullptr;
    bool _hasLifecycle = true;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    int _registryIndex = -1;  // slot in the scene manager's list of active components, -1 when not in it
};

}  // namespace landrix

// The component templates above are defined beside GameObject, which they search.
#include "engine/scene/GameObject.h"
