#pragma once

#include "core/Core/UI/Purchases/PurchaseNoticePopup.h"

namespace landrix {

// There was no earlier purchase to restore.
class NothingToRestorePopup final : public PurchaseNoticePopup {
public:
    NothingToRestorePopup() { _descriptionKey = "no_restore_popup_description"; }
};

}  // namespace landrix
