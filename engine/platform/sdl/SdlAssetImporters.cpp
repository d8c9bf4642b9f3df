/*
 * Registers how image and font files become assets; a font's bytes are kept whole and tried in
 * SDL2_ttf first.
 */
#include "engine/platform/sdl/SdlAssetImporters.h"

#include "engine/app/Files.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FontFile.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlHandles.h"

namespace landrix {
namespace {

std::shared_ptr<FontFile> ImportFont(const std::filesystem::path& file) {
    auto font = std::make_shared<FontFile>(file.filename().string(), Files::ReadAllBytes(file));
    TtfLibrary library;
    // The face is opened only as a test and closes before the library quits, being declared after
    // it. The 1 lets SDL2_ttf close the stream; the size 12 does not affect the returned font.
    TtfFontPtr face(TTF_OpenFontRW(SDL_RWFromConstMem(font->Bytes.data(), static_cast<int>(font->Bytes.size())), 1, 12));
    if (!face) throw std::runtime_error(std::string("not a font (") + TTF_GetError() + ")");
    return font;
}

}  // namespace

void AddSdlAssetImporters(AssetCatalog& catalog) {
    catalog.AddImporter<Texture>(".png", [](const std::filesystem::path& file) {
        return PngFile::Read(file, file.filename().string());
    });
    catalog.AddImporter<FontFile>(".ttf", ImportFont);
}

}  // namespace landrix
