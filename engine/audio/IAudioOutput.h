#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace landrix {

// Where sources send what they play: one voice per clip or one-shot being heard. Sources keep
// their own playhead on the frame clock; the output only makes the sound, so what is heard never
// decides what the game sees. Called on the main thread only.
class IAudioOutput {
public:
    // 0 names no voice.
    using VoiceId = std::uint64_t;

    virtual ~IAudioOutput() = default;

    // Starts `clip` at `volume` (0..1: the source's volume with its mixer groups and mute already
    // applied). `pitch` resamples, so a clip at pitch 2 lasts half as long. 0 when nothing plays.
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // A voice that ended by itself may be stopped again: nothing happens.
    virtual void Stop(VoiceId voice) = 0;
    // Holds every voice (the application is paused) or lets them go on.
    virtual void SetAllPaused(bool paused) = 0;
};

// The output of the headless build: nothing is heard, every start answers a fresh voice.
class NullAudioOutput final : public IAudioOutput {
public:
    VoiceId Start(const std::shared_ptr<AudioClip>&, float, float, bool) override { return ++_lastVoice; }
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
    void SetAllPaused(bool) override {}

private:
    VoiceId _lastVoice = 0;
};

}  // namespace landrix
