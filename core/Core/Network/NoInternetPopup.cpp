/*
 * Fills in the translated texts and closes the popup with Ok when Retry is clicked. Each widget
 * reference may be unset, and its step is then skipped.
 */
#include "core/Core/Network/NoInternetPopup.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void NoInternetPopup::Initialize() {
    Popup::Initialize();
    if (_descriptionText) _descriptionText->SetText(Localizer()->Translate(_descriptionKey));
    if (_retryButtonText) _retryButtonText->SetText(Localizer()->Translate(_retryButtonKey));
    if (_retryButton) _retryClick = _retryButton->OnClick().Subscribe([this] { HideWithResult(Result::Ok); });
}

}  // namespace landrix
