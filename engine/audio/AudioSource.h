#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace landrix {

// Plays clips on its game object. There is no sound output yet: playback is a playhead that moves
// with the unscaled frame clock (times the pitch) while the component is active and enabled, from
// the frame after Play. A clip that does not loop stops at its end; a looping one wraps around.
// One-shots play over the clip, each to its own end. Disabling the component stops it.
class AudioSource final : public Component {
public:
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
    void SetMute(bool mute) { _mute = mute; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }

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
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float time;
        int startFrame;
    };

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
};

}  // namespace landrix
