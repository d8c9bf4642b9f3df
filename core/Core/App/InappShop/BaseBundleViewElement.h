#pragma once

#include "core/Core/App/InappShop/PurchasableItemView.h"

namespace landrix {

// The view of one purchasable item inside a bundle.
class BaseBundleViewElement : public PurchasableItemView {};

}  // namespace landrix
