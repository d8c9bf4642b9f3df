/*
 * Writes sound files into a temporary folder and loads them through an asset catalog that has the
 * audio importers added. The good files are encoded from one generated clip, so the loaded shape
 * can be compared with known numbers. The broken ones must raise an asset error that tells which
 * key failed.
 */
#include "engine/audio/AudioClipImporters.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/WavFile.h"
#include "support/OggVorbisEncoder.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// The parent folder is created first, since an output stream does not make missing directories and
// the keys lie under Sounds.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A catalog over a temporary folder with the sound importers, and a short stereo clip.
struct ImportFixture {
    // The folder must be declared before the catalog, which is built from its path; members are
    // initialised in this order and destroyed in reverse.
    testing::TempDir dir;
    AssetCatalog catalog{{dir.Path()}};
    std::shared_ptr<AudioClip> tone = AudioClip::Create("tone", 4410, 2, 22050);
    ImportFixture() { AddAudioClipImporters(catalog); }
};

TEST(AudioClipImporters, WavAndOggFilesLoadAsClipsThatRememberTheirFile) {
    ImportFixture fixture;
    struct Case {
        const char* key;
        std::vector<std::uint8_t> bytes;
    };
    // The upper-case extension checks that choosing an importer ignores case.
    const std::vector<Case> cases = {
        {"Sounds/Tone.wav", WavFile::Write(*fixture.tone)},
        {"Sounds/Tone.ogg", testing::EncodeOggVorbis(*fixture.tone)},
        {"Sounds/Loud.OGG", testing::EncodeOggVorbis(*fixture.tone)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WriteFile(fixture.dir / c.key, c.bytes);
        const auto clip = fixture.catalog.LoadAsset<AudioClip>(c.key).Result();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Samples(), 4410);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 22050);
        // Comparing as paths works by element, so the way separators are written does not matter.
        EXPECT_EQ(std::filesystem::path(clip->SourcePath()), fixture.dir / c.key);
    }
}

TEST(AudioClipImporters, ABrokenSoundFileIsAnErrorNamingItsKey) {
    ImportFixture fixture;
    for (const char* key : {"Sounds/Broken.wav", "Sounds/Broken.ogg"}) {
        SCOPED_TRACE(key);
        WriteFile(fixture.dir / key, {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
        try {
            (void)fixture.catalog.LoadAsset<AudioClip>(key);
            // Reached only if the load returns; the error is expected from the LoadAsset call
            // itself, without asking for its result.
            ADD_FAILURE() << "loaded without an error";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace landrix
