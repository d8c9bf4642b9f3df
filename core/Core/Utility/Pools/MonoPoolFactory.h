#pragma once

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Container;

// Makes the items of one template's pool under the pool's root, "[<template name>_pool]", which it
// creates under the given parent. The template must outlive the factory.
class MonoPoolFactory {
public:
    MonoPoolFactory(Container* container, const Prefab& prefab, Transform& parent);

    // A new instance under the root, keeping the template's local placement, injected when it
    // asks for it. A template without a BaseMonoPoolable on its root, or one asking to be injected
    // by a factory without a container, is a wiring error (throws).
    BaseMonoPoolable& Create();

    Transform* Root() const { return _root ? &_root->GetTransform() : nullptr; }
    const Prefab& Template() const { return *_prefab; }

private:
    Container* _container;
    const Prefab* _prefab;
    Ref<GameObject> _root;
};

}  // namespace landrix
