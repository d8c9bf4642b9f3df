#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Time.h"

namespace landrix {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    _playing = false;
    _time = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    _paused = false;
    _time = 0.0f;
    _playing = _clip != nullptr;
    _playFrame = ::landrix::Time::FrameCount();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    _paused = false;
    _oneShots.push_back(OneShot{std::move(clip), 0.0f, ::landrix::Time::FrameCount()});
}

void AudioSource::Pause() {
    _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return !_paused && (_playing || !_oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Update() {
    if (_paused) return;
    const int frame = ::landrix::Time::FrameCount();
    const float step = ::landrix::Time::UnscaledDeltaTime() * _pitch;
    if (_playing && _playFrame != frame) {
        const float length = _clip->Length();
        _time += step;
        if (_time >= length) {
            if (_loop) {
                _time = std::fmod(_time, length);
            } else {
                _time = 0.0f;
                _playing = false;
            }
        }
    }
    for (auto& shot : _oneShots) {
        if (shot.startFrame != frame) shot.time += step;
    }
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.time >= shot.clip->Length(); });
}

}  // namespace landrix
