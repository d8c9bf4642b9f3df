#pragma once

#include "core/Core/UI/Purchases/PurchaseNoticePopup.h"

namespace landrix {

// The store refused or failed a purchase.
class PurchaseFailedPopup final : public PurchaseNoticePopup {
public:
    PurchaseFailedPopup() { _descriptionKey = "purchase_failed_popup_description"; }
};

}  // namespace landrix
