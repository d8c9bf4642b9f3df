/*
 * Groups the configured models by key when the audio service arrives, then starts or stops a group
 * by its name until destruction disposes them all. Until Construct has run there are no groups, so
 * both calls find nothing and return.
 */
#include "core/Core/App/Audio/Components/AnimationAudioInvoker.h"

#include "core/Core/App/Audio/AudioService.h"

namespace landrix {

void AnimationAudioInvoker::Construct(AudioService& audioService) {
    _audioInvokers.clear();
    for (const auto& model : AudioModels) {
        AudioWeightModel weight(model.SoundKey, model.Weight, model.FromBeginning);
        auto found = _audioInvokers.find(model.Key);
        if (found != _audioInvokers.end()) {
            found->second->AddSound(std::move(weight));
        } else {
            auto group = std::make_unique<RandomAudioInvoker>(audioService);
            // The first model of a key decides the group's single mode; the flag on later models
            // of that key is not read.
            group->Initialize(std::move(weight), model.SingleMode);
            _audioInvokers.emplace(model.Key, std::move(group));
        }
        if (model.PlayOnStart) InvokeAudio(model.Key);
    }
}

void AnimationAudioInvoker::InvokeAudio(const std::string& audioName) {
    auto found = _audioInvokers.find(audioName);
    // The returned task is dropped, so the caller goes on without waiting for the sound to end.
    if (found != _audioInvokers.end()) found->second->PlaySound().Forget();
}

void AnimationAudioInvoker::StopAudio(const std::string& audioName) {
    auto found = _audioInvokers.find(audioName);
    if (found != _audioInvokers.end()) found->second->StopSound();
}

void AnimationAudioInvoker::OnDestroy() {
    for (auto& [name, group] : _audioInvokers) group->Dispose();
    _audioInvokers.clear();
}

}  // namespace landrix
