#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/scene/Component.h"

namespace landrix {

// Plays clips on its game object. Playback is a playhead that moves with the unscaled frame clock
// (times the pitch) while the component is active and enabled, from the frame after Play, and
// holds while the listener is paused. A clip that does not loop stops at its end; a looping one
// wraps around. One-shots play over the clip, each to its own end. Disabling the component stops
// it. What plays is sent to the listener's output (AudioListener) at the volume times the mixer
// groups' effective volume (0 while muted); loop and pitch are taken when a sound starts.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops the clip playing now (not the one-shots) and rewinds.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    // What the output is given: 0 while muted, else the volume times the groups' effective volume.
    float HeardVolume() const;

    // The clip from its start (nothing without a clip).
    void Play();
    // The clip once more, over whatever plays.
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    // Holds the clip and the one-shots where they stand.
    void Pause();
    void UnPause();
    // Ends the clip and the one-shots, and rewinds.
    void Stop();

    // The clip or a one-shot plays and the source is not paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const { return _time; }
    // Clamped into the clip.
    void SetTime(float seconds);

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioListener;

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float time;
        int startFrame;
        std::uint64_t id;
        IAudioOutput::VoiceId voice;
    };

    void StopClipVoice();
    void EndOneShot(std::uint64_t id);
    void SendVolume();

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _output;
    std::vector<OneShot> _oneShots;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    int _playFrame = -1;
    IAudioOutput::VoiceId _clipVoice = 0;
    float _sentVolume = -1.0f;
};

}  // namespace landrix
