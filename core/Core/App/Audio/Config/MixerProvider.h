#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixerGroup.h"

namespace landrix {

// The mixer group sounds are sent through, by its name in the game's mixer (AudioMixer); empty
// for none.
class MixerProvider {
public:
    MixerProvider() = default;
    MixerProvider(const MixerProvider&) = default;
    MixerProvider& operator=(const MixerProvider&) = default;
    virtual ~MixerProvider() = default;

    const std::string& MixerGroup() const { return _audioMixerGroup; }
    void SetMixerGroup(std::string group) { _audioMixerGroup = std::move(group); }
    // The group itself; null for none.
    std::shared_ptr<AudioMixerGroup> ResolveMixerGroup() const;

protected:
    friend void DescribeAudioConfigTypes();
    std::string _audioMixerGroup;
};

}  // namespace landrix
