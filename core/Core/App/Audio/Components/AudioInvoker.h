#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace landrix {

class AudioService;

// Plays one sound key through the audio service: on demand, and once by itself when PlayOnAwake
// is set (when created, or when the service is injected if that comes later).
class AudioInvoker : public Component {
public:
    bool PlayOnAwake = false;
    std::string Key = "CommonSounds.DefaultClick";
    bool FromBeginning = true;

    void Construct(AudioService& audioService);

    // Not waited for; nothing before the service is injected.
    void InvokeAudio();
    // Completes when the sound has ended.
    Task<> InvokeAudioAsync();

protected:
    void Awake() override;
    // What creation does; the button and toggle invokers replace it.
    virtual void OnCreated();
    AudioService* Service() const { return _audioService; }

private:
    AudioService* _audioService = nullptr;
    bool _playOnInjected = false;
};

}  // namespace landrix
