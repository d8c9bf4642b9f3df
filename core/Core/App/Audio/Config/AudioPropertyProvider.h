#pragma once

#include "core/Core/App/Audio/Config/CategoryPropertyProvider.h"

namespace landrix {

class CategorySettings;

// One sound's own settings. Its volume is an offset to its category's volume, added while
// isPositive is set and subtracted otherwise. The merging constructor builds the settings a sound
// plays with from its own, its category's and the configuration's default mixer group.
class AudioPropertyProvider : public CategoryPropertyProvider {
public:
    AudioPropertyProvider() { _volume = 0.0f; }
    AudioPropertyProvider(const AudioPropertyProvider&) = default;
    AudioPropertyProvider& operator=(const AudioPropertyProvider&) = default;
    AudioPropertyProvider(const AudioPropertyProvider& pattern, const CategorySettings& settings,
                          const MixerProvider& defaultMixer);

    bool isPositive() const { return _isPositive; }

protected:
    friend void DescribeAudioConfigTypes();
    bool _isPositive = true;
};

}  // namespace landrix
