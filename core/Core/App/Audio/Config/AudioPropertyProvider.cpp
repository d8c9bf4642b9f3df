/*
 * Merges a sound's settings with its category's and the default mixer, setting by setting.
 */
#include "core/Core/App/Audio/Config/AudioPropertyProvider.h"

#include <algorithm>

#include "core/Core/App/Audio/Config/CategorySettings.h"

namespace landrix {

AudioPropertyProvider::AudioPropertyProvider(const AudioPropertyProvider& pattern, const CategorySettings& settings,
                                             const MixerProvider& defaultMixer) {
    const CategoryPropertyProvider& category = *settings.DefaultProvider();
    // The first mixer group that is not empty wins, from the sound outwards.
    if (!pattern.MixerGroup().empty())
        _audioMixerGroup = pattern.MixerGroup();
    else if (!category.MixerGroup().empty())
        _audioMixerGroup = category.MixerGroup();
    else
        _audioMixerGroup = defaultMixer.MixerGroup();
    // A sound can switch looping on but cannot switch off its category's.
    _loop = pattern.Loop() || category.Loop();
    const float offset = pattern.isPositive() ? pattern.Volume() : -pattern.Volume();
    // With a category volume of 0.8, an offset of 0.3 gives 1.1, cut to 1, when added and 0.5 when
    // subtracted.
    _volume = std::clamp(category.Volume() + offset, 0.0f, 1.0f);
    // Only the category's fades are taken here; AudioConfigsCache::FadeInForSound and
    // FadeOutForSound consider the sound's own.
    _fadeInTime = category.FadeInTime();
    _fadeOutTime = category.FadeOutTime();
    // The volume is now absolute, no longer an offset to subtract.
    _isPositive = true;
}

}  // namespace landrix
