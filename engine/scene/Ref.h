#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace landrix {

// A non-owning handle to a scene object that reads null once the object has been destroyed (at
// the end of the frame in which Destroy was called, or when its scene is unloaded). Copyable;
// keeps no object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _life = static_cast<const Object*>(object)->_life;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _life(other._life), _object(other._object) {}

    T* Get() const { return _life && _life->object ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they read the same object (two dead handles are equal).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<const detail::ObjectLife> _life;
    T* _object = nullptr;
};

// The same handle under the other name the code base uses.
template <class T>
using WeakRef = Ref<T>;

}  // namespace landrix
