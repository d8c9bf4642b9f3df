#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Core/App/Audio/Config/AudioPropertyProvider.h"
#include "core/Core/App/Audio/Config/CategorySettings.h"
#include "core/Core/App/Audio/Helpers/SoundKey.h"

namespace landrix {

// A sound's entry and the settings it plays with, merged anew from its own and its category's.
struct SoundProperties {
    const AudioPropertyContainer* Entry = nullptr;
    std::optional<AudioPropertyProvider> Merged;
};

// Lookup tables over the audio configuration, built once. A sound key is the category's name, a
// dot and the entry's name. The categories it is built from must outlive it.
class AudioConfigsCache {
public:
    // Throws std::invalid_argument for two categories of one name or two entries of one key.
    AudioConfigsCache(const std::vector<CategorySettings>& categorySettings, MixerProvider defaultSettings);

    // No entry for a key that names none; no merged settings when its category is unknown.
    SoundProperties PropertiesForSound(const std::string& sound) const;
    template <class T>
        requires std::is_enum_v<T>
    SoundProperties PropertiesForSound(T sound) const {
        return PropertiesForSound(SoundKey::Of(sound));
    }
    // Null for a key of no category.
    const CategorySettings* CategoryForSound(const std::string& soundName) const;
    // The entry's own fade when it is above -1, else its category's; -1 for an unknown key.
    float FadeInForSound(const std::string& soundName) const;
    float FadeOutForSound(const std::string& soundName) const;
    // The category's keys in entry order. Throws std::out_of_range for a name of no category.
    const std::vector<std::string>& SoundsByCategory(const std::string& category) const;
    // Null when no category has the type.
    const std::vector<std::string>* GetCategoriesByType(AudioType type) const;
    const std::map<std::string, const CategorySettings*>& CategorySettingsCache() const {
        return _categorySettingsCache;
    }

private:
    MixerProvider _defaultSoundMixer;
    std::map<AudioType, std::vector<std::string>> _soundCategoriesByType;
    std::map<std::string, std::vector<std::string>> _soundsByCategories;
    std::map<std::string, const CategorySettings*> _categorySettingsCache;
    std::map<std::string, std::pair<const AudioPropertyContainer*, std::string>> _customSoundSettingsCache;
};

}  // namespace landrix
