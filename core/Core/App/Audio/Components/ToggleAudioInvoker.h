#pragma once

#include "core/Core/App/Audio/Components/AudioInvoker.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Plays its key whenever the toggle on its object (which must have one) is on: once at creation
// when it starts on, then at every switch on, never at a switch off.
class ToggleAudioInvoker final : public AudioInvoker {
protected:
    void OnCreated() override;

private:
    void OnValue(bool isOn);

    Subscription _values;
};

}  // namespace landrix
