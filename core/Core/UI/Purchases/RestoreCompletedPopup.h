#pragma once

#include "core/Core/UI/Purchases/PurchaseNoticePopup.h"

namespace landrix {

// Earlier purchases were restored.
class RestoreCompletedPopup final : public PurchaseNoticePopup {
public:
    RestoreCompletedPopup() { _descriptionKey = "restore_completed_popup_description"; }
};

}  // namespace landrix
