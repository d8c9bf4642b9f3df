#pragma once

#include <memory>
#include <string>

namespace landrix {

// A group that sources send their output through. Its volume (a factor, 0 to 1) scales what
// passes through it, and what its parent group's volume does in turn.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent = nullptr)
        : _name(std::move(name)), _parent(std::move(parent)) {}

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const AudioMixerGroup>& Parent() const { return _parent; }
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume) { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    // This group's volume times its parents'.
    float EffectiveVolume() const { return _parent ? _volume * _parent->EffectiveVolume() : _volume; }

private:
    std::string _name;
    std::shared_ptr<const AudioMixerGroup> _parent;
    float _volume = 1.0f;
};

}  // namespace landrix
