#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace landrix {

// The components of type T in a scene, found as the caller iterates: root by root in the scene's
// order, each root's own components first, then its descendants' depth-first. A root's components
// are gathered when the walk reaches it; one destroyed before it is reached is left out. Each
// begin() starts the walk over; an invalid scene gives nothing.
template <class T>
class SceneComponents : public std::ranges::view_interface<SceneComponents<T>> {
public:
    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        T* operator*() const { return _walk->components[_walk->index].Get(); }
        Iterator& operator++() {
            ++_walk->index;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) { return !iterator._walk; }

    private:
        friend class SceneComponents;
        struct Walk {
            std::vector<Ref<GameObject>> roots;
            std::size_t nextRoot = 0;
            std::vector<Ref<T>> components;
            std::size_t index = 0;
            bool includeInactive = false;
        };

        explicit Iterator(std::shared_ptr<Walk> walk) : _walk(std::move(walk)) { Settle(); }

        // Moves to the next live component, gathering the next roots' as needed; ends the walk
        // when the roots run out.
        void Settle() {
            for (;;) {
                auto& walk = *_walk;
                while (walk.index < walk.components.size() && !walk.components[walk.index]) ++walk.index;
                if (walk.index < walk.components.size()) return;
                if (walk.nextRoot >= walk.roots.size()) {
                    _walk.reset();
                    return;
                }
                walk.components.clear();
                walk.index = 0;
                if (GameObject* root = walk.roots[walk.nextRoot++].Get()) {
                    for (T* component : root->GetComponentsInChildren<T>(walk.includeInactive)) {
                        walk.components.emplace_back(component);
                    }
                }
            }
        }

        std::shared_ptr<Walk> _walk;
    };

    SceneComponents(Scene scene, bool includeInactive) : _scene(scene), _includeInactive(includeInactive) {}

    Iterator begin() const {
        auto walk = std::make_shared<typename Iterator::Walk>();
        for (GameObject* root : _scene.GetRootGameObjects()) walk->roots.emplace_back(root);
        walk->includeInactive = _includeInactive;
        return Iterator(std::move(walk));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Scene _scene;
    bool _includeInactive;
};

namespace SceneExtension {

template <class T>
SceneComponents<T> FindComponentsOfType(Scene scene, bool includeInactive) {
    return SceneComponents<T>(scene, includeInactive);
}

// The first of FindComponentsOfType, or null.
template <class T>
T* FindFirstComponentOfType(Scene scene, bool includeInactive) {
    auto components = FindComponentsOfType<T>(scene, includeInactive);
    auto first = components.begin();
    return first == components.end() ? nullptr : *first;
}

}  // namespace SceneExtension
}  // namespace landrix
