/*
 * Registers the audio enumerations and the configuration's records with the engine's type
 * descriptions, giving each value and field a name. The records' fields are private or protected;
 * this function reaches them as a friend of each class. Inheritance is described step by step, so
 * a sound's settings also carry the category fields and the mixer group.
 */
#include "core/Core/App/Audio/Config/AudioConfigTypes.h"

#include <mutex>

#include "core/Core/App/Audio/Attributes/AudioCategoryContainerAttribute.h"
#include "core/Core/App/Audio/Built-inCategories/CommonSounds.h"
#include "core/Core/App/Audio/Config/AudioConfig.h"
#include "core/Core/App/Audio/Settings/AudioState.h"
#include "engine/meta/Describe.h"

namespace landrix {

void DescribeAudioConfigTypes() {
    // Shared by all callers, so repeated or simultaneous calls still describe the types a single
    // time.
    static std::once_flag once;
    std::call_once(once, [] {
        Describe<AudioType>("AudioType").Value(AudioType::Music, "Music").Value(AudioType::Sound, "Sound");
        Describe<AudioState>("AudioState")
            .Value(AudioState::Enabled, "Enabled")
            .Value(AudioState::Muted, "Muted")
            .Value(AudioState::TemporaryMuted, "TemporaryMuted");
        // The attribute makes this enumeration a category for AudioConfig::ReloadCategories: a new
        // one gets the sound type, no single mode and three entries in value order. DefaultClick
        // then has the key "CommonSounds.DefaultClick", which is also the default key of
        // AudioInvoker.
        Describe<CommonSounds>("CommonSounds")
            .Value(CommonSounds::DefaultClick, "DefaultClick")
            .Value(CommonSounds::CloseWindow, "CloseWindow")
            .Value(CommonSounds::OpenWindow, "OpenWindow")
            .Attributes(AudioCategoryContainerAttribute(AudioType::Sound, false));

        // The names are plain strings, so renaming a C++ member does not change the described
        // name; the two have to be kept in step by hand.
        Describe<MixerProvider>("MixerProvider").Field("_audioMixerGroup", &MixerProvider::_audioMixerGroup);
        Describe<CategoryPropertyProvider>("CategoryPropertyProvider")
            .Base<MixerProvider>()
            .Field("_loop", &CategoryPropertyProvider::_loop)
            .Field("_volume", &CategoryPropertyProvider::_volume)
            .Field("_fadeInTime", &CategoryPropertyProvider::_fadeInTime)
            .Field("_fadeOutTime", &CategoryPropertyProvider::_fadeOutTime);
        Describe<AudioPropertyProvider>("AudioPropertyProvider")
            .Base<CategoryPropertyProvider>()
            .Field("_isPositive", &AudioPropertyProvider::_isPositive);
        // The loaded clip is left out on purpose of the description: only its catalog key is a
        // setting, and AudioConfig::LoadClips fills in the clip from it.
        Describe<AudioPropertyContainer>("AudioPropertyContainer")
            .Field("_name", &AudioPropertyContainer::_name)
            .Field("_provider", &AudioPropertyContainer::_provider)
            .Field("_sound", &AudioPropertyContainer::_sound)
            .Field("_playOneShot", &AudioPropertyContainer::_playOneShot);
        Describe<CategorySettings>("CategorySettings")
            .Field("_categoryName", &CategorySettings::_categoryName)
            .Field("_soundType", &CategorySettings::_soundType)
            .Field("_singleMode", &CategorySettings::_singleMode)
            .Field("_initialPoolSize", &CategorySettings::_initialPoolSize)
            .Field("_maxPoolSize", &CategorySettings::_maxPoolSize)
            .Field("_stopOnFocusLost", &CategorySettings::_stopOnFocusLost)
            .Field("_defaultProvider", &CategorySettings::_defaultProvider)
            .Field("_soundPropertyContainers", &CategorySettings::_soundPropertyContainers);
        // The remembered catalog pointer is not described either, as it is state of the running
        // program and is set by Load.
        Describe<AudioConfig>("AudioConfig")
            .Field("_defaultMixerProvider", &AudioConfig::_defaultMixerProvider)
            .Field("_categories", &AudioConfig::_categories);
    });
}

}  // namespace landrix
