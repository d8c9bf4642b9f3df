/*
 * Plays a key through the injected audio service, whichever of creation and injection comes first:
 * creation without a service only leaves a flag, which Construct then acts on.
 */
#include "core/Core/App/Audio/Components/AudioInvoker.h"

#include "core/Core/App/Audio/AudioService.h"

namespace landrix {

void AudioInvoker::Construct(AudioService& audioService) {
    _audioService = &audioService;
    if (!_playOnInjected) return;
    // Cleared before playing, so a second injection does not repeat the sound.
    _playOnInjected = false;
    InvokeAudio();
}

void AudioInvoker::Awake() {
    OnCreated();
}

void AudioInvoker::OnCreated() {
    if (!PlayOnAwake) return;
    if (_audioService)
        InvokeAudio();
    else
        _playOnInjected = true;
}

void AudioInvoker::InvokeAudio() {
    if (!_audioService) return;
    _audioService->PlaySound(Key, std::make_shared<CancellationTokenSource>(), FromBeginning).Forget();
}

Task<> AudioInvoker::InvokeAudioAsync() {
    if (!_audioService) return Tasks::CompletedTask();
    return _audioService->PlayAndWaitTillPlayed(Key, FromBeginning);
}

}  // namespace landrix
