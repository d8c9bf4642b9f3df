#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"

namespace landrix {

// Reads the clip a catalog key names: a WAV file under one of the catalog's roots.
class AudioClipAssets {
public:
    // Throws AssetNotFound for a key the catalog does not know and AssetError naming the key for
    // a file that is not a readable clip.
    static std::shared_ptr<AudioClip> Load(const AssetCatalog& catalog, std::string_view key);
};

}  // namespace landrix
