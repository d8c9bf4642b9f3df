/*
 * Indexes the configured categories and sounds by name, key and type, and answers lookups from
 * those tables. The tables hold pointers to the caller's categories and entries, not copies, so
 * adding or removing any of them after construction can leave the pointers dangling. The default
 * mixer settings are the exception: the cache keeps its own. Merged settings are computed on each
 * request, from the sound, its category and that default.
 */
#include "core/Core/App/Audio/Config/AudioConfigsCache.h"

#include <stdexcept>

namespace landrix {

AudioConfigsCache::AudioConfigsCache(const std::vector<CategorySettings>& categorySettings,
                                     MixerProvider defaultSettings)
    : _defaultSoundMixer(std::move(defaultSettings)) {
    for (const auto& category : categorySettings) {
        _soundCategoriesByType[category.SoundType()].push_back(category.Category());
        // The result of emplace tells whether the name was new; a repeated one ends construction,
        // so no half-built cache can be used.
        if (!_soundsByCategories.emplace(category.Category(), std::vector<std::string>{}).second)
            throw std::invalid_argument("Two audio categories are named " + category.Category());
        auto& keys = _soundsByCategories[category.Category()];
        for (const auto& entry : category.SoundPropertyContainers()) {
            // The category "CommonSounds" with the entry "OpenWindow" gives
            // "CommonSounds.OpenWindow".
            auto key = category.Category() + "." + entry.Name();
            if (!_customSoundSettingsCache.emplace(key, std::make_pair(&entry, category.Category())).second)
                throw std::invalid_argument("Two sounds have the key " + key);
            // The key is moved only now, after the map has taken its copy and the error message
            // can no longer need it.
            keys.push_back(std::move(key));
        }
    }
    // The names are known to be distinct by this point, so every category gets its place.
    for (const auto& category : categorySettings) _categorySettingsCache.emplace(category.Category(), &category);
}

// The merged settings are a value owned by the caller, while Entry still points into the
// configuration.
SoundProperties AudioConfigsCache::PropertiesForSound(const std::string& sound) const {
    auto found = _customSoundSettingsCache.find(sound);
    if (found == _customSoundSettingsCache.end()) return {};
    const auto& [entry, categoryName] = found->second;
    SoundProperties properties{entry, std::nullopt};
    auto category = _categorySettingsCache.find(categoryName);
    if (category != _categorySettingsCache.end())
        properties.Merged.emplace(*entry->Provider(), *category->second, _defaultSoundMixer);
    return properties;
}

const CategorySettings* AudioConfigsCache::CategoryForSound(const std::string& soundName) const {
    auto found = _customSoundSettingsCache.find(soundName);
    if (found == _customSoundSettingsCache.end() || found->second.second.empty()) return nullptr;
    auto category = _categorySettingsCache.find(found->second.second);
    return category == _categorySettingsCache.end() ? nullptr : category->second;
}

float AudioConfigsCache::FadeInForSound(const std::string& soundName) const {
    auto found = _customSoundSettingsCache.find(soundName);
    const auto* category = CategoryForSound(soundName);
    if (found == _customSoundSettingsCache.end() || !category) return -1.0f;
    // The test is for above -1, not above 0, so 0 is a real setting: with 0.5 in the category, a
    // sound at -1 gets 0.5 and a sound at 0 gets 0. When the category has -1 as well, the result
    // is -1, meaning no fade.
    const float own = found->second.first->Provider()->FadeInTime();
    return own > -1.0f ? own : category->DefaultProvider()->FadeInTime();
}

float AudioConfigsCache::FadeOutForSound(const std::string& soundName) const {
    auto found = _customSoundSettingsCache.find(soundName);
    const auto* category = CategoryForSound(soundName);
    if (found == _customSoundSettingsCache.end() || !category) return -1.0f;
    // Same rule as for the fade in.
    const float own = found->second.first->Provider()->FadeOutTime();
    return own > -1.0f ? own : category->DefaultProvider()->FadeOutTime();
}

const std::vector<std::string>& AudioConfigsCache::SoundsByCategory(const std::string& category) const {
    auto found = _soundsByCategories.find(category);
    if (found == _soundsByCategories.end()) throw std::out_of_range("There is no audio category " + category);
    // The reference points into the cache and is valid only as long as the cache is.
    return found->second;
}

// The names come in configuration order.
const std::vector<std::string>* AudioConfigsCache::GetCategoriesByType(AudioType type) const {
    auto found = _soundCategoriesByType.find(type);
    return found == _soundCategoriesByType.end() ? nullptr : &found->second;
}

}  // namespace landrix
