/*
 * Holds an on / off state and reports its changes; a click goes through SetIsOn, so listeners hear
 * of it just as from code.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace landrix {

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    _onValueChanged.Invoke(isOn);
}

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (_isOn && _group) return;
    SetIsOn(!_isOn);
}

}  // namespace landrix
