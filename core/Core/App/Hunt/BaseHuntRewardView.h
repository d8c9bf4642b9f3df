#pragma once

#include "core/Core/App/InappShop/PurchasableItemView.h"

namespace landrix {

// The view of one hunt reward, for a purchasable item id.
class BaseHuntRewardView : public PurchasableItemView {};

}  // namespace landrix
