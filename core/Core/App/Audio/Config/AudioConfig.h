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

    // The asset from the catalog; its clips are decoded later, by EnsureClipsLoaded (the audio
    // service's start), so the first frame does not wait for them. Bad JSON is logged and leaves an
    // empty configuration.
    static std::unique_ptr<AudioConfig> Load(AssetCatalog& catalog, std::string_view key = AssetKey);
    // Loads, once, the clip of every sound that names one, through the importers of the catalog the
    // configuration came from. A clip that is missing or unreadable is logged with its key; the
    // rest still load (a sound without its clip is reported when it is played).
    void EnsureClipsLoaded();

private:
    friend void DescribeAudioConfigTypes();
    void LoadClips(AssetCatalog& catalog);

    MixerProvider _defaultMixerProvider;
    std::vector<CategorySettings> _categories;
    // Set by Load until the clips are loaded.
    AssetCatalog* _clipSource = nullptr;
};

}  // namespace landrix
