/*
 * Registers one decoder per file extension. Each clip takes its file name, extension included, as
 * its name, and decoder errors pass through these lambdas unchanged.
 */
#include "engine/audio/AudioClipImporters.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavFile.h"

namespace landrix {

void AddAudioClipImporters(AssetCatalog& catalog) {
    catalog.AddImporter<AudioClip>(".wav", [](const std::filesystem::path& file) {
        return WavFile::Load(file.filename().string(), file);
    });
    catalog.AddImporter<AudioClip>(".ogg", [](const std::filesystem::path& file) {
        return OggVorbisFile::Load(file.filename().string(), file);
    });
}

}  // namespace landrix
