/*
 * Replaces the base's creation step with a click subscription, so PlayOnAwake has no effect on
 * this component.
 */
#include "core/Core/App/Audio/Components/ButtonAudioInvoker.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace landrix {

void ButtonAudioInvoker::OnCreated() {
    auto* button = GetComponent<Button>();
    if (!button) throw std::logic_error("ButtonAudioInvoker needs a Button on " + Name());
    _clicks = button->OnClick().Subscribe([this] { InvokeAudio(); });
}

}  // namespace landrix
