#pragma once

#include "core/Core/App/Audio/Settings/IAudioStatesProfile.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// A counted temporary mute of music and sounds (held while an ad is on screen). The first holder
// turns each Enabled state into TemporaryMuted (a Muted one stays); when the last holder lets go,
// both states are written back as they were, whatever changed meanwhile. TemporaryMuted is never
// what the profile file keeps.
class AudioUtility {
public:
    // Each holder's handle lets go once: when disposed or destroyed. Throws std::invalid_argument
    // "Can't find current common profile" without a profile.
    static Subscription DisableAudio(IAudioStatesProfile* profile);
    // Holders now.
    static int Holders();
};

}  // namespace landrix
