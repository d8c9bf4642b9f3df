#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace landrix {

class GlyphAtlas;
class Image;
class Text;

// The triangles of one UI graphic in its rectangle's local space (y up), before they are placed
// in the window: DrawVertex positions are local points here.
struct UiMesh {
    std::shared_ptr<const Texture> TextureRef;
    std::vector<DrawVertex> Vertices;
    std::vector<int> Indices;
    // Text: every four vertices are one glyph's quad, moved as a whole onto whole window pixels.
    bool GlyphQuads = false;

    void Clear();
    // `min` and `max` are the bottom-left and top-right corners; UVs are given at the same corners.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color);
    // A fan of triangles from the first point (convex outline).
    void AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color32 color);

    // The image's triangles over `area` (its rectangle) in its type: simple, sliced or filled.
    static void ForImage(const Image& image, Rect area, Color32 color, UiMesh& mesh);
    // The text's laid-out glyphs from the atlas, rasterised at `pixelsPerUnit` window pixels per
    // unit of the text's rectangle.
    static void ForText(const Text& text, GlyphAtlas& atlas, float pixelsPerUnit, Color32 color, UiMesh& mesh);
};

}  // namespace landrix
