#pragma once

#include <cstdint>

#include "core/Core/App/Audio/Settings/IAudioStatesProfile.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace landrix {

// The older way: mutes the engine audio source on its own object (which must have one) while the
// player's music or sound state is muted. Use the audio service instead.
class [[deprecated("Use new AudioService instead")]] AudioDisabler final : public Component {
public:
    enum class SoundType : std::int32_t { Music = 0, Sounds = 1 };

    SoundType _type = SoundType::Sounds;

    void Construct(IAudioStatesProfile& profile);

private:
    Subscription _state;
};

}  // namespace landrix
