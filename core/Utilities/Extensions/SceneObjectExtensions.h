#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace landrix::SceneObjectExtensions {

// The object's T, or a new one added to it when it has none.
template <class T>
T& GetOrAddComponent(GameObject& gameObject) {
    if (T* existing = gameObject.GetComponent<T>()) return *existing;
    return gameObject.AddComponent<T>();
}

// The same on the component's game object.
template <class T>
T& GetOrAddComponent(Component& component) {
    return GetOrAddComponent<T>(component.GetGameObject());
}

// Sets the object's layer and, with includeChildren, every descendant's, inactive ones included.
void SetLayer(GameObject& parent, int layer, bool includeChildren);

}  // namespace landrix::SceneObjectExtensions
