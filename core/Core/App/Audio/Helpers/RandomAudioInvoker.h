#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/Core/App/Audio/Helpers/AudioWeightModel.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

class AudioService;

// A group of sounds played by weighted chance: never a sound counted as playing, and not the last
// one picked while there is a choice; when every sound plays, the oldest is stopped and played
// again. Disposing it stops everything it waits on. The service must outlive it.
class RandomAudioInvoker {
public:
    explicit RandomAudioInvoker(AudioService& audioService) : _audioService(audioService) {}
    ~RandomAudioInvoker() { Dispose(); }
    RandomAudioInvoker(const RandomAudioInvoker&) = delete;
    RandomAudioInvoker& operator=(const RandomAudioInvoker&) = delete;

    void Initialize(std::vector<AudioWeightModel> audioWeights, bool isSingleSoundMode);
    void Initialize(AudioWeightModel audioWeight, bool isSingleSoundMode);
    void AddSound(AudioWeightModel audio);
    // Completes when the picked sound has ended, been stopped, or the group was disposed.
    Task<> PlaySound();
    // Stops every pick counted as playing, with its configured fade-out; not waited for.
    void StopSound();
    void Dispose();

private:
    using Pick = std::shared_ptr<const AudioWeightModel>;

    AudioService& _audioService;
    bool _isSingleSoundMode = false;
    Pick _previousSound;
    std::vector<Pick> _audioWeights;
    std::deque<Pick> _currentPlaying;
    std::shared_ptr<CancellationTokenSource> _lifecycleCts = std::make_shared<CancellationTokenSource>();
};

}  // namespace landrix
