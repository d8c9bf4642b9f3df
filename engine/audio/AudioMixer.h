#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioMixerGroup.h"

namespace landrix {

// The game's mixer: named groups that sources are routed through, each directly below the
// master group. Content names groups; a name is made into a group the first time it is asked for.
class AudioMixer {
public:
    static const std::shared_ptr<AudioMixerGroup>& Master();
    // The master for "" and "Master", else the group of that name below it.
    static std::shared_ptr<AudioMixerGroup> Group(std::string_view name);
};

}  // namespace landrix
