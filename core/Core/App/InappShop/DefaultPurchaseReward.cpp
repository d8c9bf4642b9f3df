/*
 * Fills one reward row: the item's view is built under _elementRoot, or under the row's own
 * transform when that is not set, and the amount is written if there is a text for it.
 */
#include "core/Core/App/InappShop/DefaultPurchaseReward.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace landrix {

void DefaultPurchaseReward::Initialize(const Prefab& itemTemplate, std::int32_t amount) {
    itemTemplate.Instantiate(_elementRoot ? _elementRoot.Get() : &GetTransform());
    if (_amount) _amount->SetText(std::to_string(amount));
}

}  // namespace landrix
