#pragma once

#include "core/Core/App/Audio/Config/MixerProvider.h"

namespace landrix {

// How sounds play: loop, volume (0..1) and fade times in seconds. For a category's defaults a
// fade of -1 means none; for a sound it means the category's.
class CategoryPropertyProvider : public MixerProvider {
public:
    CategoryPropertyProvider() = default;
    CategoryPropertyProvider(const CategoryPropertyProvider&) = default;
    CategoryPropertyProvider& operator=(const CategoryPropertyProvider&) = default;
    explicit CategoryPropertyProvider(const MixerProvider& mixer) : MixerProvider(mixer) {}

    bool Loop() const { return _loop; }
    float Volume() const { return _volume; }
    float FadeInTime() const { return _fadeInTime; }
    float FadeOutTime() const { return _fadeOutTime; }

protected:
    friend void DescribeAudioConfigTypes();
    bool _loop = false;
    float _volume = 1.0f;
    float _fadeInTime = -1.0f;
    float _fadeOutTime = -1.0f;
};

}  // namespace landrix
