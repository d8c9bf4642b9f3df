#pragma once

#include "core/Core/App/Audio/Settings/AudioState.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// Where the player's music and sound states live (the common profile): the audio service follows
// both, the temporary mute rewrites them.
class IAudioStatesProfile {
public:
    virtual ~IAudioStatesProfile() = default;
    virtual ReactiveProperty<AudioState>& MusicState() = 0;
    virtual ReactiveProperty<AudioState>& SoundsState() = 0;
};

}  // namespace landrix
