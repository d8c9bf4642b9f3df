/*
 * Translates a notice's texts anew at each show and makes its button close it with Ok.
 */
#include "core/Core/UI/Purchases/PurchaseNoticePopup.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void PurchaseNoticePopup::Initialize() {
    Popup::Initialize();
    if (_descriptionText) _descriptionText->SetText(Localizer()->Translate(_descriptionKey));
    if (_buttonText) _buttonText->SetText(Localizer()->Translate(_buttonKey));
    // Kept outside _disposers, so it survives a hide; the check prevents a second listener.
    if (_button && _buttonClick.IsDisposed()) _buttonClick = _button->OnClick().Subscribe([this] { Ok(); });
}

}  // namespace landrix
