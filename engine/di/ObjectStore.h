#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace landrix::detail {

// Identity of an object whatever base it is seen through.
template <class U>
const void* ObjectKey(U* object) {
    if constexpr (std::is_polymorphic_v<U>) {
        return dynamic_cast<const void*>(object);
    } else {
        return static_cast<const void*>(object);
    }
}

// Owns objects of any type; destroys them in reverse order of arrival.
class ObjectStore {
public:
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore() { Clear(); }

    template <class U>
    U& Own(std::unique_ptr<U> object) {
        _objects.emplace_back(static_cast<void*>(object.get()), &Delete<U>);
        return *object.release();
    }

    void Clear() {
        while (!_objects.empty()) _objects.pop_back();
    }

private:
    template <class U>
    static void Delete(void* object) {
        delete static_cast<U*>(object);
    }

    std::vector<std::unique_ptr<void, void (*)(void*)>> _objects;
};

}  // namespace landrix::detail
