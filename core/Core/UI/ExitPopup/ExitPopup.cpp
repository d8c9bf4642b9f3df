/*
 * Turns a click on either button into the popup's result, Close or Ok, and passes over a button
 * that the content left null.
 */
#include "core/Core/UI/ExitPopup/ExitPopup.h"

#include "engine/ui/Button.h"

namespace landrix {

void ExitPopup::Initialize() {
    Popup::Initialize();
    if (_cancelButton) _subscriptions.Add(_cancelButton->OnClick().Subscribe([this] { HideWithResult(Result::Close); }));
    if (_quitButton) _subscriptions.Add(_quitButton->OnClick().Subscribe([this] { HideWithResult(Result::Ok); }));
}

void ExitPopup::DeInitialize() {
    Popup::DeInitialize();
    _subscriptions.Dispose();
}

}  // namespace landrix
