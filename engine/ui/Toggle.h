#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace landrix {

// An on / off switch; a click while interactable flips it.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }
    const Event<bool>& OnValueChanged() const { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _isOn = true;
    Event<bool> _onValueChanged;
};

}  // namespace landrix
