/*
 * Plays a clip and overlapping one-shots by running two things side by side: playheads advanced in
 * Update, which decide when a sound ends, and voices on the listener's output, which make it
 * audible. Voice ids link the two, so ending a sound means stopping its voice and, for a one-shot,
 * also dropping it from the listener's budget list. Volume changes go through SendVolume, which
 * forwards the combined value only when it differs from the last one sent.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Time.h"
#include "engine/audio/AudioListener.h"

namespace landrix {

namespace {
std::uint64_t NextOneShotId() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

// The listener keeps a raw pointer to this source for each sounding one-shot, so those entries
// must go before the object does.
AudioSource::~AudioSource() {
    StopClipVoice();
    for (const auto& shot : _oneShots) AudioListener::Output().Stop(shot.voice);
    AudioListener::RemoveSource(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    StopClipVoice();
    _clip = std::move(clip);
    _playing = false;
    _time = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    SendVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    SendVolume();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    _output = std::move(group);
    SendVolume();
}

float AudioSource::HeardVolume() const {
    if (_mute) return 0.0f;
    return _output ? _volume * _output->EffectiveVolume() : _volume;
}

void AudioSource::Play() {
    StopClipVoice();
    _paused = false;
    _time = 0.0f;
    _playing = _clip != nullptr;
    // Update skips the frame the clip started in; otherwise time that passed before Play would
    // count as played.
    _playFrame = ::landrix::Time::FrameCount();
    if (_playing) _clipVoice = AudioListener::Output().Start(_clip, HeardVolume(), _pitch, _loop);
    _sentVolume = HeardVolume();
    for (const auto& shot : _oneShots) AudioListener::Output().SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Also resumes a held clip, since one pause flag serves the whole source.
    if (_paused) UnPause();
    const auto id = NextOneShotId();
    // Budget first, so the output has the channel of the one ended for this one.
    AudioListener::AddOneShot(*this, id);
    const auto voice = AudioListener::Output().Start(clip, HeardVolume(), _pitch, false);
    _oneShots.push_back(OneShot{std::move(clip), 0.0f, ::landrix::Time::FrameCount(), id, voice});
}

void AudioSource::Pause() {
    _paused = true;
    auto& output = AudioListener::Output();
    output.SetPaused(_clipVoice, true);
    for (const auto& shot : _oneShots) output.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    _paused = false;
    auto& output = AudioListener::Output();
    output.SetPaused(_clipVoice, false);
    for (const auto& shot : _oneShots) output.SetPaused(shot.voice, false);
}

void AudioSource::Stop() {
    StopClipVoice();
    _playing = false;
    _paused = false;
    _time = 0.0f;
    for (const auto& shot : _oneShots) {
        AudioListener::Output().Stop(shot.voice);
        AudioListener::RemoveOneShot(shot.id);
    }
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return !_paused && (_playing || !_oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::StopClipVoice() {
    if (_clipVoice == 0) return;
    AudioListener::Output().Stop(_clipVoice);
    _clipVoice = 0;
}

// Called by AddOneShot, which has already removed the entry from its own list, so only the voice
// and the local record are left to end.
void AudioSource::EndOneShot(std::uint64_t id) {
    auto found = std::find_if(_oneShots.begin(), _oneShots.end(), [id](const OneShot& shot) { return shot.id == id; });
    if (found == _oneShots.end()) return;
    AudioListener::Output().Stop(found->voice);
    _oneShots.erase(found);
}

void AudioSource::SendVolume() {
    const float heard = HeardVolume();
    // _sentVolume starts at -1, which no clamped volume can equal, so the first call gets through.
    if (heard == _sentVolume) return;
    _sentVolume = heard;
    auto& output = AudioListener::Output();
    output.SetVolume(_clipVoice, heard);
    for (const auto& shot : _oneShots) output.SetVolume(shot.voice, heard);
}

void AudioSource::Update() {
    // Returning here holds the playheads; group volume changes made meanwhile are sent on the next
    // unpaused update.
    if (_paused || AudioListener::Pause()) return;
    // Group volumes change without telling their sources.
    SendVolume();
    const int frame = ::landrix::Time::FrameCount();
    const float step = ::landrix::Time::UnscaledDeltaTime() * _pitch;
    if (_playing && _playFrame != frame) {
        const float length = _clip->Length();
        _time += step;
        if (_time >= length) {
            if (_loop) {
                // Keeps the overshoot: a 2 s clip reaching 2.5 s continues at 0.5 s.
                _time = std::fmod(_time, length);
            } else {
                _time = 0.0f;
                _playing = false;
                StopClipVoice();
            }
        }
    }
    for (auto& shot : _oneShots) {
        if (shot.startFrame != frame) shot.time += step;
    }
    // The iterator is advanced only past a surviving shot, since erase already returns the next
    // one.
    for (auto it = _oneShots.begin(); it != _oneShots.end();) {
        if (it->time < it->clip->Length()) {
            ++it;
            continue;
        }
        AudioListener::Output().Stop(it->voice);
        AudioListener::RemoveOneShot(it->id);
        it = _oneShots.erase(it);
    }
}

}  // namespace landrix
