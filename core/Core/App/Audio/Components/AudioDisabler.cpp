/*
 * Chooses the music or sound state from the player's profile by the component's type and passes
 * its muted flag on to the audio source through a subscription kept in a field.
 */
#include "core/Core/App/Audio/Components/AudioDisabler.h"

#include <fmt/format.h>

#include "core/Core/App/Audio/Helpers/AudioStateExtensions.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioSource.h"

namespace landrix {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void AudioDisabler::Construct(IAudioStatesProfile& profile) {
    auto* source = GetComponent<AudioSource>();
    ReactiveProperty<AudioState>* state = nullptr;
    if (_type == SoundType::Sounds) state = &profile.SoundsState();
    if (_type == SoundType::Music) state = &profile.MusicState();
    // A type outside the two enumerators matches neither test and ends here, with nothing
    // subscribed.
    if (!state) {
        Log::Error(fmt::format("Unexpected type of sound {0}", static_cast<int>(_type)), this);
        return;
    }
    _state = state->Subscribe([source](AudioState value) {
        if (source) source->SetMute(AudioStateExtensions::IsMuted(value));
    });
    // Logged on each successful Construct too, so every object still using this component shows up
    // in the log.
    Log::Error("Use new AudioService instead", this);
}
#pragma GCC diagnostic pop

}  // namespace landrix
