#pragma once

#include <stdexcept>

#include "core/Core/Utility/Pools/ISimpleObjectPool.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace landrix {

// An element of a fixed-size simple pool: made once by the pool, handed out while its object is
// inactive, and "destroyed" by handing it back (which only deactivates it).
class PoolElement : public Component {
public:
    // A new instance of the template under the parent, belonging to the pool (which must outlive
    // it); the template's root must hold a T.
    template <class T>
    static T& Create(const Prefab& elementTemplate, ISimpleObjectPool& pool, Transform* parent) {
        static_assert(std::is_base_of_v<PoolElement, T>, "a simple pool's elements derive from PoolElement");
        T& element = Instantiate<T>(elementTemplate, parent);
        element._pool = &pool;
        return element;
    }

    // Hands the element back to its pool.
    void Destroy();

private:
    ISimpleObjectPool* _pool = nullptr;
};

}  // namespace landrix
