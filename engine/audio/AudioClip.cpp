/*
 * Keeps a clip's audio in one zero-filled float buffer of samples times channels, and copies
 * blocks in and out. Offsets count samples per channel while span sizes count single floats.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

namespace landrix {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : _name(std::move(name)),
      _samples(samples),
      _channels(channels),
      _frequency(frequency),
      _data(static_cast<std::size_t>(samples) * static_cast<std::size_t>(channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    // Checked before construction, where a negative count cast to std::size_t would request an
    // enormous buffer.
    if (samples <= 0) throw std::invalid_argument("An audio clip needs at least one sample.");
    if (channels <= 0) throw std::invalid_argument("An audio clip needs at least one channel.");
    if (frequency <= 0) throw std::invalid_argument("An audio clip needs a positive frequency.");
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), samples, channels, frequency));
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    const auto start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    // A block that does not fit is refused whole. With 100 samples and 2 channels the buffer holds
    // 200 floats; offset 90 starts at 180, so 20 floats fit and 21 return false.
    if (offsetSamples < 0 || start + data.size() > _data.size()) return false;
    std::copy(data.begin(), data.end(), _data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    const auto start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    if (offsetSamples < 0 || start + data.size() > _data.size()) return false;
    std::copy_n(_data.begin() + static_cast<std::ptrdiff_t>(start), data.size(), data.begin());
    return true;
}

}  // namespace landrix
