#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace landrix {

// Sound data: `Samples` sample frames per channel at `Frequency` frames per second, kept
// interleaved (frame 0 of every channel, then frame 1, ...). Clips are shared by the sources that
// play them.
class AudioClip {
public:
    // A silent clip; fill it with SetData. Throws std::invalid_argument unless all three are positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    const std::string& Name() const { return _name; }
    // The file the clip was read from, empty for a clip made in code; an output may stream a long
    // clip from it instead of holding all of it.
    const std::string& SourcePath() const { return _sourcePath; }
    void SetSourcePath(std::string path) { _sourcePath = std::move(path); }
    int Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Seconds.
    float Length() const { return static_cast<float>(_samples) / static_cast<float>(_frequency); }

    // Copies interleaved samples in from sample frame `offsetSamples`; false (and nothing copied)
    // when they do not fit in the clip.
    bool SetData(std::span<const float> data, int offsetSamples);
    // Copies interleaved samples out from sample frame `offsetSamples`; false when the clip has
    // fewer left.
    bool GetData(std::span<float> data, int offsetSamples) const;

private:
    AudioClip(std::string name, int samples, int channels, int frequency);

    std::string _name;
    std::string _sourcePath;
    int _samples;
    int _channels;
    int _frequency;
    std::vector<float> _data;
};

}  // namespace landrix
