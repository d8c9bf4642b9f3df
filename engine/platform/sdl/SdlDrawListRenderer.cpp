/*
 * Replays a draw list's commands in order on an SDL renderer, as filled rectangles for clears and
 * as indexed triangles for the rest. Textures come from a cache that Upload fills on demand and
 * DropUnused thins out after each list. Each geometry command's vertices are copied to a scratch
 * buffer and rounded there, so the list itself stays unchanged.
 */
#include "engine/platform/sdl/SdlDrawListRenderer.h"

#include <cmath>
#include <cstddef>

#include "engine/app/Log.h"

namespace landrix {
namespace {

// Draw hands SDL pointers into the vertices, to be read as two floats and as an SDL_Color.
static_assert(sizeof(Vec2) == 2 * sizeof(float) && sizeof(Color32) == sizeof(SDL_Color),
              "DrawVertex must keep the layout SDL_RenderGeometryRaw reads");

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

}  // namespace

// Returns a handle that the cache owns, or null when SDL cannot make the texture.
SDL_Texture* SdlDrawListRenderer::Upload(const std::shared_ptr<const Texture>& texture) {
    Cached& cached = _cache[texture->Id()];
    if (cached.Handle && cached.Version == texture->Version()) return cached.Handle.get();
    // Only a new size needs a new SDL texture; a new version at the same size overwrites the
    // pixels of the one at hand.
    if (!cached.Handle || cached.Width != texture->Width() || cached.Height != texture->Height()) {
        cached.Handle.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              texture->Width(), texture->Height()));
        if (!cached.Handle) {
            Log::Error(std::string("Texture '") + texture->Name() + "' could not be uploaded: " + SDL_GetError());
            // Removes the entry that the lookup above may have just added, so the next use tries
            // again from the start.
            _cache.erase(texture->Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.Handle.get(), SDL_BLENDMODE_BLEND);
        cached.Width = texture->Width();
        cached.Height = texture->Height();
    }
    SDL_SetTextureScaleMode(cached.Handle.get(),
                            texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(cached.Handle.get(), nullptr, texture->Pixels().data(),
                      texture->Width() * static_cast<int>(sizeof(Color32)));
    cached.Source = texture;
    cached.Version = texture->Version();
    return cached.Handle.get();
}

void SdlDrawListRenderer::DropUnused() {
    // The cache holds weak references, so it does not keep a texture alive; its handle goes once
    // the last owner has let go.
    std::erase_if(_cache, [](const auto& entry) { return entry.second.Source.expired(); });
}

void SdlDrawListRenderer::Draw(const DrawList& list) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (const auto& command : list.Commands()) {
        const SDL_Rect clip = ToSdl(command.Clip);
        if (command.Kind == DrawCommandKind::Clear) {
            // The fill is bounded by its own rectangle, so a clip left by an earlier command is
            // lifted first. Without blending, the colour replaces what is there, alpha included.
            SDL_RenderSetClipRect(_renderer, nullptr);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, command.ClearColor.r, command.ClearColor.g, command.ClearColor.b,
                                   command.ClearColor.a);
            SDL_RenderFillRect(_renderer, &clip);
            continue;
        }
        if (command.IndexCount == 0 || command.Clip.Empty()) continue;
        SDL_Texture* texture = command.TextureRef ? Upload(command.TextureRef) : nullptr;
        if (command.TextureRef && !texture) continue;
        SDL_RenderSetClipRect(_renderer, &clip);
        // Untextured geometry blends by the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        // SDL draws a quad that is a rectangle as one, truncating its corner and its size apart,
        // which leaves a pixel row between neighbours at fractional edges: whole pixels meet.
        const auto begin = vertices.begin() + command.VertexOffset;
        _snapped.assign(begin, begin + command.VertexCount);
        // Corners with equal coordinates round alike: where one quad ends at 10.4 and the next
        // begins at 10.4, both get 10.
        for (auto& vertex : _snapped) vertex.Position = Vec2(std::round(vertex.Position.x), std::round(vertex.Position.y));
        const DrawVertex* first = _snapped.data();
        constexpr int stride = sizeof(DrawVertex);
        // The vertex pointers start at this command's first vertex, so its indices count from
        // there and not from the start of the list.
        SDL_RenderGeometryRaw(_renderer, texture, &first->Position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first->Color), stride, &first->UV.x, stride,
                              command.VertexCount, &indices[static_cast<std::size_t>(command.IndexOffset)],
                              command.IndexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnused();
}

}  // namespace landrix
