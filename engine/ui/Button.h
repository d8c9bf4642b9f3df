#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace landrix {

// Raises OnClick when clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    const Event<>& OnClick() const { return _onClick; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> _onClick;
};

}  // namespace landrix
