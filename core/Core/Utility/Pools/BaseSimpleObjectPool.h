#pragma once

#include <vector>

#include "core/Core/Utility/Pools/ISimpleObjectPool.h"
#include "core/Core/Utility/Pools/PoolElement.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace landrix {

// A fixed number of elements made under this component's object; it never grows. Elements are not
// deactivated when made, so the element template must be inactive for them to be available. The
// template must outlive the pool.
template <class T>
class BaseSimpleObjectPool : public Component, public ISimpleObjectPool {
public:
    BaseSimpleObjectPool(int poolSize, const Prefab& elementTemplate)
        : _poolSize(poolSize), _elementTemplate(&elementTemplate) {}

    void Initialize() {
        for (int i = 0; i < _poolSize; ++i) {
            _poolElements.emplace_back(&PoolElement::Create<T>(*_elementTemplate, *this, &GetTransform()));
        }
    }

    // The first element that still exists and is inactive, activated; false when there is none.
    bool TryGetPoolElement(T*& element) {
        for (const auto& candidate : _poolElements) {
            if (candidate && !candidate->GetGameObject().ActiveSelf()) {
                candidate->GetGameObject().SetActive(true);
                element = candidate.Get();
                return true;
            }
        }
        element = nullptr;
        return false;
    }

    void ReturnToPool(GameObject& item) override { item.SetActive(false); }

    void Dispose() {
        for (const auto& element : _poolElements) {
            if (element) Object::Destroy(&element->GetGameObject());
        }
    }

    const std::vector<Ref<T>>& PoolElements() const { return _poolElements; }

private:
    int _poolSize;
    const Prefab* _elementTemplate;
    std::vector<Ref<T>> _poolElements;
};

// The plain simple pool.
using SimplePool = BaseSimpleObjectPool<PoolElement>;

}  // namespace landrix
