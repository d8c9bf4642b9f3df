/*
 * Picks a sound by weight, plays it through the audio service and keeps the picks counted as
 * playing in a queue, oldest first. PlaySound is a coroutine that shares the cancellation source,
 * so after each wait it checks for disposal before it touches the group again.
 */
#include "core/Core/App/Audio/Helpers/RandomAudioInvoker.h"

#include <algorithm>

#include "core/Core/App/Audio/AudioService.h"
#include "core/Utilities/Extensions/ListExtensions.h"

namespace landrix {

void RandomAudioInvoker::Initialize(std::vector<AudioWeightModel> audioWeights, bool isSingleSoundMode) {
    _isSingleSoundMode = isSingleSoundMode;
    _audioWeights.clear();
    for (auto& weight : audioWeights) AddSound(std::move(weight));
}

void RandomAudioInvoker::Initialize(AudioWeightModel audioWeight, bool isSingleSoundMode) {
    std::vector<AudioWeightModel> one;
    one.push_back(std::move(audioWeight));
    Initialize(std::move(one), isSingleSoundMode);
}

void RandomAudioInvoker::AddSound(AudioWeightModel audio) {
    // Picks are compared by pointer, so two entries with the same key remain separate choices.
    _audioWeights.push_back(std::make_shared<const AudioWeightModel>(std::move(audio)));
}

Task<> RandomAudioInvoker::PlaySound() {
    if (_audioWeights.empty() || _lifecycleCts->IsCancellationRequested()) co_return;
    // Held by the coroutine: disposing the group cancels it, and this object may be gone when
    // the play ends.
    auto lifecycle = _lifecycleCts;
    auto* service = &_audioService;
    auto* playing = &_currentPlaying;
    Pick pick;
    if (_currentPlaying.size() < _audioWeights.size()) {
        std::vector<Pick> candidates;
        for (const auto& sound : _audioWeights)
            if (std::find(_currentPlaying.begin(), _currentPlaying.end(), sound) == _currentPlaying.end())
                candidates.push_back(sound);
        if (candidates.empty()) co_return;
        // The last pick is dropped only when another candidate remains. With A playing and B
        // picked last, A, B and C leave only C; with just A and B, B is played again.
        if (candidates.size() > 1) std::erase(candidates, _previousSound);
        pick = ListExtensions::SelectWeightedRandom(candidates, [](const Pick& p) { return p->Weight; });
    } else {
        // Every sound is in the queue, so the oldest leaves it, is stopped, and rejoins at the
        // back below.
        pick = _currentPlaying.front();
        _currentPlaying.pop_front();
        co_await service->StopSound(pick->SoundKey, -1.0f);
        if (lifecycle->IsCancellationRequested()) co_return;
    }
    _currentPlaying.push_back(pick);
    _previousSound = pick;
    co_await service->PlayAndWaitTillPlayed(pick->SoundKey, lifecycle, pick->FromBeginning);
    if (lifecycle->IsCancellationRequested()) co_return;
    if (!playing->empty() && playing->front() == pick) playing->pop_front();
}

void RandomAudioInvoker::StopSound() {
    while (!_currentPlaying.empty()) {
        // Removed before the stop is requested, so the loop ends whatever the service does.
        auto pick = _currentPlaying.front();
        _currentPlaying.pop_front();
        _audioService.StopSound(pick->SoundKey, -1.0f).Forget();
    }
}

void RandomAudioInvoker::Dispose() {
    _lifecycleCts->Cancel();
}

}  // namespace landrix
