#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace landrix {

class ToggleGroup;

// An on / off switch; a click while interactable flips it, except that one in a group is not
// turned off by a click.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }
    // The group that keeps it exclusive with others: a click does not turn it off then.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    const Event<bool>& OnValueChanged() const { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _isOn = true;
    Ref<ToggleGroup> _group;
    Event<bool> _onValueChanged;
};

}  // namespace landrix
