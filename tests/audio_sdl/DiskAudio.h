#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "audio_sdl/SdlMixerAudioOutput.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace landrix::testing {

// The SDL2_mixer output on SDL's disk driver: what is mixed goes to a file as fast as the mixer
// can make it (no delay), so nothing waits in real time. Mono 16-bit at 44.1 kHz.
class DiskAudio {
public:
    DiskAudio();
    ~DiskAudio();

    SdlMixerAudioOutput& Output() { return *_output; }
    // Spins (no sleep) until the mixer plays nothing; false if that takes more than a few seconds.
    bool WaitUntilSilent() const;
    // Closes the device and returns every sample it wrote, as -1..1.
    std::vector<float> Recorded();

private:
    TempDir _dir;
    std::filesystem::path _file = _dir.Path() / "out.raw";
    ScopedEnv _driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv _target{"SDL_DISKAUDIOFILE", _file.string()};
    ScopedEnv _delay{"SDL_DISKAUDIODELAY", "0"};
    std::unique_ptr<SdlMixerAudioOutput> _output;
};

// The loudest sample.
float Peak(const std::vector<float>& samples);
// Samples from the first to the last one louder than `threshold` (0 when none is).
std::size_t SoundingSpan(const std::vector<float>& samples, float threshold = 0.01f);

}  // namespace landrix::testing
