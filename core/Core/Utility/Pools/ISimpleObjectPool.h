/*
 * Lets an element hand its object back without knowing the pool's element type.
 */
#pragma once

namespace landrix {

class GameObject;

class ISimpleObjectPool {
public:
    virtual ~ISimpleObjectPool() = default;
    virtual void ReturnToPool(GameObject& item) = 0;
};

}  // namespace landrix
