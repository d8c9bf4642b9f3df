/*
 * Loads textures and fonts through an asset catalog that has the SDL importers added, and checks
 * both the decoded content and the errors. The fixture puts a temporary folder beside the shipped
 * assets, so a test can write its own files under Art and still load real fonts by key.
 */
#include "engine/platform/sdl/SdlAssetImporters.h"

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FontFile.h"
#include "engine/platform/sdl/PngFile.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// A catalog over a temporary folder and the shipped assets, with the window build's importers.
struct ImportFixture {
    testing::TempDir dir;
    // Built from the path of dir, so it has to be declared after it. It is also destroyed first,
    // while the folder still exists.
    AssetCatalog catalog{{dir.Path(), LANDRIX_TEST_ASSETS_DIR}};
    ImportFixture() {
        AddSdlAssetImporters(catalog);
        Files::CreateDirectories(dir / "Art");
    }
};

TEST(SdlAssetImporters, APngLoadsAsATextureWithItsPixelsRowsFromTheTop) {
    ImportFixture fixture;
    Texture drawn(3, 2);
    // The two marked pixels are opposite corners and one is half transparent, so a flip in either
    // direction or a lost alpha channel would break the comparison of all pixels below.
    drawn.SetPixel(0, 0, Color32(255, 0, 0, 255));
    drawn.SetPixel(2, 1, Color32(0, 0, 255, 128));
    PngFile::Write(drawn, fixture.dir / "Art" / "Tile.png");
    const auto texture = fixture.catalog.LoadAsset<Texture>("Art/Tile.png").Result();
    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels(), drawn.Pixels());
    EXPECT_FALSE(std::filesystem::exists(fixture.dir / "Art" / "Tile.png.tmp"));
}

TEST(SdlAssetImporters, AShippedFontLoadsAsItsBytes) {
    ImportFixture fixture;
    const auto font = fixture.catalog.LoadAsset<FontFile>("Fonts/DejaVuSans.ttf").Result();
    EXPECT_GT(font->Bytes.size(), 100000u);
}

TEST(SdlAssetImporters, AMissingOrCorruptFileIsAnErrorNamingItsKey) {
    ImportFixture fixture;
    // The text starts with the first four bytes of a PNG signature and then departs from it, so a
    // look at the beginning alone would not be enough to reject it.
    Files::WriteAllTextAtomic(fixture.dir / "Art" / "Broken.png", "\x89PNG but not really");
    Files::WriteAllTextAtomic(fixture.dir / "Art" / "Broken.ttf", "not a font");
    struct Case {
        std::string Key;
        bool Font;
    };
    for (const auto& [key, font] : {Case{"Art/Broken.png", false}, Case{"Art/Broken.ttf", true},
                                    Case{"Art/Missing.png", false}}) {
        // LoadAsset itself has to throw, since Result is not called here. An exception of another
        // type is not caught and fails the test.
        try {
            if (font) {
                (void)fixture.catalog.LoadAsset<FontFile>(key);
            } else {
                (void)fixture.catalog.LoadAsset<Texture>(key);
            }
            ADD_FAILURE() << key << " loaded";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace landrix
