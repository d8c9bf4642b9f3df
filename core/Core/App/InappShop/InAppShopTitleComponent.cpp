/*
 * Fills a shop section's header with translated texts and, for a section with a timer, lets a
 * stream drive the countdown text through _timerSubscription until Dispose.
 */
#include "core/Core/App/InappShop/InAppShopTitleComponent.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace landrix {

void InAppShopTitleComponent::Initialize(const ILocalizer& localizer, std::optional<Observable<std::string>> timer) {
    // The flag decides, not the argument: with _hasTimer false a passed stream is ignored and only
    // the title is set.
    if (_hasTimer) {
        if (!timer) return;
        if (_timerRoot) _timerRoot->SetActive(true);
        _timerSubscription = timer->Subscribe([this](const std::string& text) {
            if (_timer) _timer->SetText(text);
        });
        if (_timerText) _timerText->SetText(localizer.Translate(_timerKey));
    }
    if (_title) _title->SetText(localizer.Translate(_titleKey));
}

void InAppShopTitleComponent::Dispose() { _timerSubscription.Dispose(); }

}  // namespace landrix
