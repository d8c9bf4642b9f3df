/*
 * Moves pixels between image files and textures, with SDL surfaces in 32-bit RGBA as the step
 * between. Read decodes a file, converts it and copies it row by row; Write wraps the texture's
 * own pixels in a surface and saves that. Both report failure by throwing.
 */
#include "engine/platform/sdl/PngFile.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/platform/sdl/SdlHandles.h"

namespace landrix {

std::shared_ptr<Texture> PngFile::Read(const std::filesystem::path& file, std::string name) {
    SdlSurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw std::runtime_error(std::string("not a readable image (") + IMG_GetError() + ")");
    // RGBA32 names the byte order r, g, b, a on any machine, so after this the rows can be copied
    // straight into Color32.
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw SdlError("the image could not be converted");
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(Color32);
    // A surface row may be padded, so its pitch can exceed the pixel bytes. An image 3 pixels wide
    // copies 12 bytes a row, then steps by the pitch in the source and by 3 pixels in the target.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

void PngFile::Write(const Texture& image, const std::filesystem::path& file) {
    // SDL reads the pixels in place; it does not write to them.
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(image.Pixels().data()), image.Width(), image.Height(), 32,
        image.Width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw SdlError("The image could not be prepared for " + file.string());
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0) {
        // A failed clean-up is ignored here so that the exception below reports why saving failed.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("Could not write " + file.string() + ": " + IMG_GetError());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("Could not write " + file.string() + ": " + error.message());
    }
}

}  // namespace landrix
