#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/SdlHandles.h"
#include "engine/render/DrawList.h"

namespace landrix {

// Draws a DrawList with SDL_RenderGeometry, each command cut to its clip rectangle. Textures are
// uploaded once and kept by texture id: again when the texture's version moves, dropped when the
// texture is gone. Corners are put on whole pixels, so neighbouring quads meet without a seam.
// SDL's renderer clamps texture coordinates, so a repeating wrap mode draws as clamped. The renderer must outlive this object.
class SdlDrawListRenderer {
public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

    void Draw(const DrawList& list);
    // Textures held in the cache now.
    std::size_t CachedTextures() const { return _cache.size(); }

private:
    struct Cached {
        std::weak_ptr<const Texture> Source;
        std::uint64_t Version = 0;
        int Width = 0;
        int Height = 0;
        SdlTexturePtr Handle;
    };

    SDL_Texture* Upload(const std::shared_ptr<const Texture>& texture);
    void DropUnused();

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Cached> _cache;
    std::vector<DrawVertex> _snapped;  // one command's vertices on whole pixels
};

}  // namespace landrix
