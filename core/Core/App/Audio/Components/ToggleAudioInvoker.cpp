/*
 * Replaces the base's creation step with a toggle subscription, so PlayOnAwake has no effect here.
 */
#include "core/Core/App/Audio/Components/ToggleAudioInvoker.h"

#include <stdexcept>

#include "engine/ui/Toggle.h"

namespace landrix {

void ToggleAudioInvoker::OnCreated() {
    auto* toggle = GetComponent<Toggle>();
    if (!toggle) throw std::logic_error("ToggleAudioInvoker needs a Toggle on " + Name());
    _values = toggle->OnValueChanged().Subscribe([this](bool isOn) { OnValue(isOn); });
    // The starting value takes the same path as a change.
    OnValue(toggle->IsOn());
}

void ToggleAudioInvoker::OnValue(bool isOn) {
    if (isOn) InvokeAudio();
}

}  // namespace landrix
