#pragma once

#include "core/Core/App/Audio/Components/AudioInvoker.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Plays its key on every click of the button on its object (which must have one).
class ButtonAudioInvoker final : public AudioInvoker {
protected:
    void OnCreated() override;

private:
    Subscription _clicks;
};

}  // namespace landrix
