#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Core/App/Audio/Config/CategorySettings.h"
#include "core/Core/App/Audio/Config/MixerProvider.h"

namespace landrix {

class AssetCatalog;

// The audio settings asset: the mixer group for sounds that name none, and the categories with
// their sounds. Content, shipped with the game ("Audio/AudioConfig.json") and not changed while
// the game runs.
class AudioConfig {
public:
    static constexpr std::string_view AssetKey = "Audio/AudioConfig.json";

    const MixerProvider& DefaultProvider() const { return _defaultMixerProvider; }
    const std::vector<CategorySettings>& Categories() const { return _categories; }

    // Rebuilds the category list from every enumeration that carries AudioCategoryContainerAttribute:
    // one category per enumeration, one sound per member in the order of their values. Existing
    // categories and sounds keep their settings and clips; those of no enumeration or member go.
    void ReloadCategories();

    // The asset from the catalog with every sound's clip loaded. Bad JSON, or a clip that is
    // missing or unreadable, is logged with its key; the rest still loads (a sound without its clip
    // is reported when it is played).
    static std::unique_ptr<AudioConfig> Load(AssetCatalog& catalog, std::string_view key = AssetKey);
    // Loads the clip of every sound that names one, through the catalog's sound importers.
    void LoadClips(AssetCatalog& catalog);

private:
    friend void DescribeAudioConfigTypes();
    MixerProvider _defaultMixerProvider;
    std::vector<CategorySettings> _categories;
};

}  // namespace landrix
