/*
 * A click while the button is not interactable is dropped silently.
 */
#include "engine/ui/Button.h"

namespace landrix {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) _onClick.Invoke();
}

}  // namespace landrix
