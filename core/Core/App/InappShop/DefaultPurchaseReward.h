#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Prefab;
class Text;
class Transform;

// One row of a purchase's rewards: the item's own view and the amount.
class DefaultPurchaseReward : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<Transform> _elementRoot;
    Ref<Text> _amount;

    // Builds the item's template under the element root and writes the amount as a whole number.
    void Initialize(const Prefab& itemTemplate, std::int32_t amount);
};

}  // namespace landrix
