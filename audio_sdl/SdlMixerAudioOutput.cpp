/*
 * Plays voices through SDL2_mixer, each on a mixer channel or on the single music slot. Voice ids
 * count up from 1, and 0 means that nothing was started. The voice map leads from an id to its
 * channel and the channel owner list leads back; a voice counts as live while both agree and the
 * mixer still reports it playing. Volume and pause calls check this first, so an id whose channel
 * has passed to another voice changes nothing. Converted chunks are cached by clip and pitch, and
 * a voice's own pause is kept apart from the global one.
 */
#include "audio_sdl/SdlMixerAudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/audio/WavFile.h"

namespace landrix {

namespace {

// Maps 0..1 to the mixer's 0..128 and clamps what lies outside: 0.5 gives 64, 1.5 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + Mix_GetError());
}

}  // namespace

void SdlMixerAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlMixerAudioOutput::MusicDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlMixerAudioOutput::SdlMixerAudioOutput() : SdlMixerAudioOutput(Settings{}) {}

SdlMixerAudioOutput::SdlMixerAudioOutput(Settings settings) : _settings(settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SdlError("Cannot start SDL audio");
    if (Mix_OpenAudio(settings.Frequency, AUDIO_S16SYS, settings.Channels, settings.ChunkSize) != 0) {
        // The destructor does not run when a constructor throws, so the subsystem is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw SdlError("Cannot open the audio device");
    }
    Mix_Init(MIX_INIT_OGG);
    // Conversion and LoadClip work with what the mixer reports, not with what was requested.
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    Mix_AllocateChannels(settings.MixChannels);
    // Owner 0 marks a channel that no voice has used yet.
    _channelOwner.assign(static_cast<std::size_t>(settings.MixChannels), 0);
}

// Chunks and music are freed by hand while the mixer is still open; left to the member
// destructors, that would happen after it closed.
SdlMixerAudioOutput::~SdlMixerAudioOutput() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _music.reset();
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioOutput::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Pitch is keyed in thousandths: 1.25 becomes 1250, and 1.0004 shares the chunk of 1.0.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000.0f));
    const auto key = std::make_pair(clip.get(), pitchKey);
    auto found = _chunks.find(key);
    // A new clip can get the address of a destroyed one, so a matching key is not enough: the weak
    // pointer must still lead to this very clip. Otherwise the entry is stale and is rebuilt.
    if (found != _chunks.end() && found->second.clip.lock() == clip) return found->second.chunk.get();
    if (found != _chunks.end()) _chunks.erase(found);

    // Claiming the clip was recorded at rate × pitch resamples it to pitch.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->Frequency() * pitch)));
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, static_cast<Uint8>(clip->Channels()), sourceRate, _format,
                          static_cast<Uint8>(_channels), _frequency) < 0)
        return nullptr;
    std::vector<float> samples(static_cast<std::size_t>(clip->Samples()) * static_cast<std::size_t>(clip->Channels()));
    clip->GetData(samples, 0);
    const auto bytes = static_cast<int>(samples.size() * sizeof(float));
    CachedChunk entry;
    entry.clip = clip;
    // SDL converts in place and needs room for the largest intermediate result: 1000 bytes with a
    // multiplier of 4 need 4000. The buffer is cut to the real length afterwards.
    entry.samples.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(entry.samples.data(), samples.data(), static_cast<std::size_t>(bytes));
    convert.buf = entry.samples.data();
    convert.len = bytes;
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return nullptr;
    entry.samples.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : bytes));
    // The chunk points into the sample buffer without copying it, so the buffer must not be
    // resized from here on. Moving the entry into the map keeps the buffer's address.
    entry.chunk.reset(Mix_QuickLoad_RAW(entry.samples.data(), static_cast<Uint32>(entry.samples.size())));
    if (!entry.chunk) return nullptr;
    DropUnusedChunks();
    auto* chunk = entry.chunk.get();
    _chunks.emplace(key, std::move(entry));
    return chunk;
}

// Drops an entry once its clip is gone and no channel holds its chunk, because freeing a chunk
// stops the channels playing it. Paused channels count as playing.
void SdlMixerAudioOutput::DropUnusedChunks() {
    for (auto it = _chunks.begin(); it != _chunks.end();) {
        bool inUse = false;
        for (int channel = 0; channel < _settings.MixChannels && !inUse; ++channel)
            inUse = Mix_Playing(channel) && Mix_GetChunk(channel) == it->second.chunk.get();
        if (it->second.clip.expired() && !inUse)
            it = _chunks.erase(it);
        else
            ++it;
    }
}

IAudioOutput::VoiceId SdlMixerAudioOutput::Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
                                                 bool loop) {
    if (!clip || pitch <= 0.0f) return 0;
    // Strictly longer: with the default setting, a clip of exactly 10 seconds is still a chunk.
    if (clip->Length() > _settings.MusicSeconds) return StartMusic(clip, volume, loop);
    auto* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    // The mixer thread may mix the first buffer before a later volume call: the channel gets its
    // volume before it starts.
    int channel = -1;
    for (int candidate = 0; candidate < _settings.MixChannels && channel < 0; ++candidate)
        if (Mix_Playing(candidate) == 0) channel = candidate;
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    // With no free channel found, -1 lets the mixer look once more; the volume call below covers a
    // channel chosen that way.
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= _settings.MixChannels) return 0;
    Mix_Volume(channel, MixVolume(volume));
    if (_allPaused) Mix_Pause(channel);
    const auto voice = ++_lastVoice;
    _channelOwner[static_cast<std::size_t>(channel)] = voice;
    // Forgets ended voices. The owner was updated first, so the channel's former voice goes too.
    std::erase_if(_voices, [this](const auto& entry) { return !Owns(entry.first, entry.second); });
    _voices[voice] = Voice{channel, false};
    return voice;
}

IAudioOutput::VoiceId SdlMixerAudioOutput::StartMusic(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    Mix_HaltMusic();
    // The music is freed before its memory image is cleared, because it may still read from it. If
    // the new music fails, the old one is already gone.
    _music.reset();
    _musicImage.clear();
    if (!clip->SourcePath().empty()) {
        _music.reset(Mix_LoadMUS(clip->SourcePath().c_str()));
    } else {
        // The stream reads this image without copying, so it has to stay unchanged while the music
        // exists.
        _musicImage = WavFile::Write(*clip);
        _music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(_musicImage.data(), static_cast<int>(_musicImage.size())), 1));
    }
    // Music counts plays, so 1 means once; chunks count repeats, so there 0 means once.
    if (!_music || Mix_PlayMusic(_music.get(), loop ? -1 : 1) != 0) return 0;
    Mix_VolumeMusic(MixVolume(volume));
    if (_allPaused) Mix_PauseMusic();
    if (_musicVoice) _voices.erase(_musicVoice);
    _musicVoice = ++_lastVoice;
    _voices[_musicVoice] = Voice{-1, false};
    return _musicVoice;
}

bool SdlMixerAudioOutput::Owns(VoiceId voice, const Voice& entry) const {
    if (entry.channel < 0) return voice == _musicVoice && Mix_PlayingMusic();
    // If voice 3 ended on channel 0 and voice 7 started there, the channel is playing but its
    // owner is 7, so voice 3 is no longer live.
    return _channelOwner[static_cast<std::size_t>(entry.channel)] == voice && Mix_Playing(entry.channel);
}

void SdlMixerAudioOutput::SetVolume(VoiceId voice, float volume) {
    auto found = _voices.find(voice);
    if (found == _voices.end() || !Owns(voice, found->second)) return;
    if (found->second.channel < 0)
        Mix_VolumeMusic(MixVolume(volume));
    else
        Mix_Volume(found->second.channel, MixVolume(volume));
}

void SdlMixerAudioOutput::SetPaused(VoiceId voice, bool paused) {
    auto found = _voices.find(voice);
    if (found == _voices.end() || !Owns(voice, found->second)) return;
    // Recorded even during a global pause; SetAllPaused reads it on release and keeps this voice
    // held.
    found->second.paused = paused;
    if (_allPaused) return;
    const int channel = found->second.channel;
    if (channel < 0)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlMixerAudioOutput::Stop(VoiceId voice) {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    // Only a live voice is halted, so stopping an old id cannot cut off the channel's next voice.
    // The entry is erased either way.
    if (Owns(voice, found->second)) {
        if (found->second.channel < 0)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(found->second.channel);
    }
    _voices.erase(found);
}

void SdlMixerAudioOutput::SetAllPaused(bool paused) {
    _allPaused = paused;
    for (const auto& [voice, entry] : _voices) {
        if (!Owns(voice, entry)) continue;
        const bool hold = paused || entry.paused;
        if (entry.channel < 0)
            hold ? Mix_PauseMusic() : Mix_ResumeMusic();
        else
            hold ? Mix_Pause(entry.channel) : Mix_Resume(entry.channel);
    }
}

bool SdlMixerAudioOutput::IsHeard(VoiceId voice) const {
    auto found = _voices.find(voice);
    return found != _voices.end() && Owns(voice, found->second);
}

std::shared_ptr<AudioClip> SdlMixerAudioOutput::LoadClip(std::string name, const std::filesystem::path& path) const {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(path.string().c_str()));
    if (!chunk) throw std::runtime_error("Audio clip " + name + ": cannot read " + path.string() + ": " + Mix_GetError());
    // Chunks come in the device's format, which is 16-bit here.
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(std::int16_t);
    // Eight bytes are four samples, or two stereo frames; an incomplete last frame is dropped.
    const int frames = static_cast<int>(count / static_cast<std::size_t>(_channels));
    if (frames == 0) throw std::runtime_error("Audio clip " + name + ": " + path.string() + " holds no samples");
    std::vector<float> data(static_cast<std::size_t>(frames) * static_cast<std::size_t>(_channels));
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(samples[i]) / 32768.0f;
    auto clip = AudioClip::Create(std::move(name), frames, _channels, _frequency);
    clip->SetData(data, 0);
    // With a path set, StartMusic can stream a long clip from its file.
    clip->SetSourcePath(path.string());
    return clip;
}

}  // namespace landrix
