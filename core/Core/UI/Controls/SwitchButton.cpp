/*
 * Keeps the switch's on/off value and passes each click to subscribers and the animator.
 * Initialize must come first, as it creates the click stream; DeInitialize ends it, and another
 * Initialize creates a new one.
 */
#include "core/Core/UI/Controls/SwitchButton.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace landrix {

void SwitchButton::Initialize(bool isOn) {
    _isOn = isOn;
    if (_animator) {
        // With the instant flag set, the motion jumps to the new value instead of sliding; the
        // next click clears the flag.
        _animator->SetBool(_instant, true);
        _animator->SetBool(_isOnParam, isOn);
    }
    _clicked = std::make_shared<Subject<bool>>();
    if (_switchButton) _clickHandler = _switchButton->OnClick().Subscribe([this] { OnClick(); });
    if (_onBackground) _onBackground->SetActive(isOn);
    if (_handle) _handle->SetAnchoredPosition(isOn ? _handleOnPosition : _handleOffPosition);
    OnNeedSwitchSprite();
}

void SwitchButton::DeInitialize() {
    if (_clicked) _clicked->OnCompleted();
    _clicked.reset();
    _clickHandler.Dispose();
}

Observable<bool> SwitchButton::RxClicked() const {
    return _clicked ? _clicked->AsObservable() : Observable<bool>();
}

void SwitchButton::OnNeedSwitchSprite() {
    if (_handleImage) _handleImage->SetSprite(_isOn ? _onSprite : _offSprite);
}

void SwitchButton::OnClick() {
    _isOn = !_isOn;
    if (_animator) _animator->SetBool(_instant, false);
    // The local copy keeps the subject alive if a subscriber calls DeInitialize from within this
    // notification, which resets the member.
    if (auto clicked = _clicked) clicked->OnNext(_isOn);
    if (_animator) _animator->SetBool(_isOnParam, _isOn);
}

}  // namespace landrix
