#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/IAudioOutput.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace landrix {

// The audio output of the window build, through SDL2_mixer. Short clips play as chunks, one mixer
// channel per voice; clips longer than `MusicSeconds` stream as SDL2_mixer's one music (a second
// one replaces the first), from their source file when they have one. Pitch resamples chunks when
// they are made (a clip at pitch 2 lasts half as long); music plays at its own pitch.
// Opening the output opens the audio device, and it stays open while the output lives.
class SdlMixerAudioOutput final : public IAudioOutput {
public:
    struct Settings {
        int Frequency = 44100;
        int Channels = 2;
        int ChunkSize = 1024;
        // Mixer channels for chunks; a start finding none free plays nothing.
        int MixChannels = 64;
        float MusicSeconds = 10.0f;
    };

    // Throws std::runtime_error with SDL's message when the device cannot be opened.
    SdlMixerAudioOutput();
    explicit SdlMixerAudioOutput(Settings settings);
    ~SdlMixerAudioOutput() override;
    SdlMixerAudioOutput(const SdlMixerAudioOutput&) = delete;
    SdlMixerAudioOutput& operator=(const SdlMixerAudioOutput&) = delete;

    VoiceId Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetAllPaused(bool paused) override;

    // The voice is still being mixed (not ended, not stopped; a paused voice counts).
    bool IsHeard(VoiceId voice) const;
    // The device's sample rate and channel count as opened.
    int DeviceFrequency() const { return _frequency; }
    int DeviceChannels() const { return _channels; }

    // Reads a sound file SDL2_mixer can decode (WAV, OGG, ...) as a clip at the device's rate.
    // Throws std::runtime_error naming the clip when it cannot.
    std::shared_ptr<AudioClip> LoadClip(std::string name, const std::filesystem::path& path) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };
    struct CachedChunk {
        std::weak_ptr<AudioClip> clip;
        std::vector<std::uint8_t> samples;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    struct Voice {
        int channel = -1;  // -1: the music
        bool paused = false;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
    VoiceId StartMusic(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    bool Owns(VoiceId voice, const Voice& entry) const;
    void DropUnusedChunks();

    Settings _settings;
    int _frequency = 0;
    int _channels = 0;
    std::uint16_t _format = 0;
    VoiceId _lastVoice = 0;
    bool _allPaused = false;
    std::map<VoiceId, Voice> _voices;
    std::vector<VoiceId> _channelOwner;
    std::map<std::pair<const AudioClip*, int>, CachedChunk> _chunks;
    std::unique_ptr<Mix_Music, MusicDeleter> _music;
    std::vector<std::uint8_t> _musicImage;
    VoiceId _musicVoice = 0;
};

}  // namespace landrix
