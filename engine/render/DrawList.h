#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace landrix {

// A rectangle of whole pixels of the window: x, y of its top-left corner, from the window's
// top-left corner, y down.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool Contains(int x, int y) const { return x >= X && y >= Y && x < X + Width && y < Y + Height; }
    // The overlap of both; empty when they do not overlap.
    static PixelRect Intersect(PixelRect a, PixelRect b);
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A corner of a triangle. Position is in window pixels from the window's top-left corner, y down
// (the screen points of `Camera` and the UI run y up; the builder flips them). UV is 0..1 across
// the command's texture, v down from its top row. The colour multiplies the texture (straight
// alpha, blended "source over"). Laid out as position (2 floats), colour (4 bytes), UV (2 floats),
// the order SDL_RenderGeometry's vertices use.
struct DrawVertex {
    Vec2 Position;
    Color32 Color;
    Vec2 UV;
};

enum class DrawCommandKind {
    // Fill `Clip` with `ClearColor`, replacing what is there (no blending): a camera's background.
    Clear,
    // Draw the command's triangles with `Texture` (none: the vertex colours alone), cut to `Clip`.
    Triangles,
};

// One step of the frame. Triangles: `IndexCount` indices from `IndexOffset` in the list's indices,
// each counted from `VertexOffset` in the list's vertices (so a backend passes
// `&Vertices()[VertexOffset]`, `VertexCount`, `&Indices()[IndexOffset]`, `IndexCount`).
struct DrawCommand {
    DrawCommandKind Kind = DrawCommandKind::Triangles;
    std::shared_ptr<const Texture> TextureRef;
    PixelRect Clip;
    Color32 ClearColor;
    int VertexOffset = 0;
    int VertexCount = 0;
    int IndexOffset = 0;
    int IndexCount = 0;
};

// One frame's drawing, in order: what comes later draws over what came earlier. Built by
// `DrawListBuilder` from the scene (cameras by depth with their world renderers and camera
// canvases, overlay cameras, overlay canvases); a backend draws it command by command and then
// its own debug GUI on top (or appends the debug GUI's triangles with `AddTriangles`).
class DrawList {
public:
    // Starts an empty frame for a window of the size (pixels).
    void Reset(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The whole window.
    PixelRect Bounds() const { return {0, 0, _width, _height}; }

    void AddClear(PixelRect area, Color32 color);
    // Appends triangles; `indices` count from the first of `vertices`. Joins the previous command
    // when texture and clip are the same. Nothing is added under an empty clip.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, PixelRect clip,
                      std::span<const DrawVertex> vertices, std::span<const int> indices);
    // An axis-aligned quad: `position` and `uv` are top-left corner and size.
    void AddQuad(const std::shared_ptr<const Texture>& texture, PixelRect clip, Vec2 position, Vec2 size,
                 Vec2 uvPosition, Vec2 uvSize, Color32 color);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    // Triangles over every command.
    std::size_t TriangleCount() const { return _indices.size() / 3; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<DrawCommand> _commands;
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace landrix
