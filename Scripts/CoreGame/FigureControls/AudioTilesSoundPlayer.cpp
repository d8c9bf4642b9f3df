/*
 * Passes board sounds to the audio service without making the caller wait.
 */
#include "Scripts/CoreGame/FigureControls/AudioTilesSoundPlayer.h"

#include "core/Core/App/Audio/AudioService.h"

namespace landrix {

void AudioTilesSoundPlayer::Play(TilesSounds sound) {
    _audioService.PlaySound(sound, true).Forget();
}

}  // namespace landrix
