/*
 * Runs the mixer output into a temporary file and turns that file back into samples for tests to
 * measure. The usual order is to play, call WaitUntilSilent, then Recorded, and pass the result to
 * Peak or SoundingSpan.
 */
#include "DiskAudio.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

namespace landrix::testing {

// The output is the last member, so the environment variables that choose the disk driver and its
// file are set before the device opens.
DiskAudio::DiskAudio()
    : _output(std::make_unique<SdlMixerAudioOutput>(
          SdlMixerAudioOutput::Settings{.Frequency = 44100, .Channels = 1, .ChunkSize = 512})) {}

DiskAudio::~DiskAudio() = default;

bool DiskAudio::WaitUntilSilent() const {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Channel -1 asks about all chunk channels; music is tracked apart from them and needs its own
    // check.
    while (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

std::vector<float> DiskAudio::Recorded() {
    // Closing the device first completes the file. Output() must not be used after this.
    _output.reset();
    std::ifstream in(_file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t value;
        std::copy_n(bytes.data() + 2 * i, 2, reinterpret_cast<char*>(&value));
        // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5.
        samples[i] = static_cast<float>(value) / 32768.0f;
    }
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

std::size_t SoundingSpan(const std::vector<float>& samples, float threshold) {
    auto loud = [threshold](float s) { return std::fabs(s) > threshold; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) return 0;
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    // base() of the reverse iterator points one past the last loud sample, so for 0, 0.5, 0, 0.5,
    // 0 the span runs from index 1 to 4 and is 3; quiet samples in between count.
    return static_cast<std::size_t>(std::distance(first, last.base()));
}

}  // namespace landrix::testing
