#pragma once

#include "core/Core/App/Audio/Settings/AudioState.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix::AudioStateExtensions {

// Muted and TemporaryMuted are muted; Enabled is not.
constexpr bool IsMuted(AudioState state) {
    return state == AudioState::Muted || state == AudioState::TemporaryMuted;
}
inline bool IsMuted(const IReadOnlyReactiveProperty<AudioState>& state) {
    return IsMuted(state.Value());
}

}  // namespace landrix::AudioStateExtensions
