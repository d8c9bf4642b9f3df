#pragma once

#include <memory>
#include <string>

#include "core/Core/App/Audio/Config/AudioPropertyProvider.h"
#include "engine/audio/AudioClip.h"

namespace landrix {

// One sound of a category: its name (the enumeration member's), its own settings, the catalog key
// of its clip, and whether it plays as a one-shot over what its source plays.
class AudioPropertyContainer {
public:
    AudioPropertyContainer() = default;
    explicit AudioPropertyContainer(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::shared_ptr<AudioPropertyProvider>& Provider() const { return _provider; }
    // The clip's catalog key; empty for none.
    const std::string& SoundKey() const { return _sound; }
    // The clip once loaded (AudioConfig::EnsureClipsLoaded); null without one.
    const std::shared_ptr<AudioClip>& Sound() const { return _clip; }
    void SetSound(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    bool PlayOneShot() const { return _playOneShot; }

private:
    friend void DescribeAudioConfigTypes();
    std::string _name;
    std::shared_ptr<AudioPropertyProvider> _provider = std::make_shared<AudioPropertyProvider>();
    std::string _sound;
    bool _playOneShot = false;
    std::shared_ptr<AudioClip> _clip;
};

}  // namespace landrix
