/*
 * Turns the stored group name into a mixer group by asking AudioMixer on each call.
 */
#include "core/Core/App/Audio/Config/MixerProvider.h"

#include "engine/audio/AudioMixer.h"

namespace landrix {

std::shared_ptr<AudioMixerGroup> MixerProvider::ResolveMixerGroup() const {
    return _audioMixerGroup.empty() ? nullptr : AudioMixer::Group(_audioMixerGroup);
}

}  // namespace landrix
