/*
 * Turns a catalog key into a decoded clip. Only the first location found for the key is read, and
 * a WavError is rethrown as AssetError, so callers need not know the decoder's error type.
 */
#include "engine/audio/AudioClipAssets.h"

#include <string>

#include "engine/audio/WavFile.h"

namespace landrix {

std::shared_ptr<AudioClip> AudioClipAssets::Load(const AssetCatalog& catalog, std::string_view key) {
    const auto locations = catalog.LoadResourceLocations(key);
    if (locations.empty()) throw AssetNotFound(std::string(key));
    const auto& location = locations.front();
    if (location.Provider != "File")
        throw AssetError("Asset " + std::string(key) + " is not a sound file");
    try {
        return WavFile::Load(std::string(key), location.InternalId);
    } catch (const WavError& error) {
        throw AssetError(error.what());
    }
}

}  // namespace landrix
