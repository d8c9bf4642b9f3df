/*
 * Rebuilds the row's layout immediately after each value written, including every step of a
 * running count, if the object has a RectTransform.
 */
#include "core/Core/App/Wallet/Components/HorizontalWalletCurrencyCountBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace landrix {

void HorizontalWalletCurrencyCountBar::OnValueApplied() {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace landrix
