/*
 * Turns UI images and text into coloured, textured triangles in canvas space, where y runs up
 * while texture v runs down. ForImage picks a builder by image type: a plain quad, nine slices, a
 * cut-off quad or a radial fan. ForText adds one quad per glyph that has ink, taking its pixels
 * from the glyph atlas. They end in AddQuad or AddFan, which append, so a mesh that is to be
 * reused needs Clear first. A mesh has a single TextureRef for all its triangles.
 */
#include "engine/render/UiMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// The largest rectangle of the sprite's proportions inside the area, centred.
Rect FitAspect(Rect area, Vec2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return area;
    // The tighter axis decides: a 50x50 sprite in a 200x100 area scales by min(4, 2) = 2 and is
    // centred as 100x100, with 50 left free on either side.
    const float scale = std::min(area.width / spriteSize.x, area.height / spriteSize.y);
    const Vec2 size(spriteSize.x * scale, spriteSize.y * scale);
    return Rect(area.x + (area.width - size.x) * 0.5f, area.y + (area.height - size.y) * 0.5f, size.x, size.y);
}

// The texture coordinate of a local point of the drawn rectangle.
Vec2 UVAt(const Sprite* sprite, Rect drawn, Vec2 point) {
    // A rectangle without width or height would divide by zero; its points map to 0 on that axis.
    const Vec2 normalized(drawn.width == 0.0f ? 0.0f : (point.x - drawn.x) / drawn.width,
                          drawn.height == 0.0f ? 0.0f : (point.y - drawn.y) / drawn.height);
    return sprite ? sprite->UV(normalized) : Vec2(normalized.x, 1.0f - normalized.y);
}

// `drawn` is the rectangle of the full picture and min, max the part to show, so a partial quad
// crops the picture instead of squeezing it.
void AddMappedQuad(UiMesh& mesh, const Sprite* sprite, Rect drawn, Vec2 min, Vec2 max, Color32 color) {
    mesh.AddQuad(min, max, UVAt(sprite, drawn, min), UVAt(sprite, drawn, max), color);
}

// Cuts the area at four x and four y positions into up to nine quads. Positions come from the
// scaled borders, UVs from the border's own pixels, so a corner shows its whole part of the
// picture even when it is drawn smaller.
void AddSliced(UiMesh& mesh, const Sprite& sprite, Rect area, Color32 color) {
    // Border pixels become canvas units at the reference density of 100 pixels a unit.
    const float unitsPerPixel = sprite.PixelsPerUnit > 0.0f ? 100.0f / sprite.PixelsPerUnit : 1.0f;
    float left = sprite.Border.Left * unitsPerPixel, right = sprite.Border.Right * unitsPerPixel;
    float bottom = sprite.Border.Bottom * unitsPerPixel, top = sprite.Border.Top * unitsPerPixel;
    // A rectangle smaller than its borders shrinks them alike.
    if (left + right > area.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, which keeps their ratio
        // and leaves no middle column.
        const float shrink = area.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > area.height && bottom + top > 0.0f) {
        const float shrink = area.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const Vec2 size = sprite.Size();
    const float xs[4] = {area.x, area.x + left, area.xMax() - right, area.xMax()};
    const float ys[4] = {area.y, area.y + bottom, area.yMax() - top, area.yMax()};
    const float us[4] = {0.0f, size.x > 0 ? sprite.Border.Left / size.x : 0.0f,
                         size.x > 0 ? 1.0f - sprite.Border.Right / size.x : 1.0f, 1.0f};
    const float vs[4] = {0.0f, size.y > 0 ? sprite.Border.Bottom / size.y : 0.0f,
                         size.y > 0 ? 1.0f - sprite.Border.Top / size.y : 1.0f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips slices without area, such as those of a missing border or a middle that the
            // borders have used up.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            mesh.AddQuad(Vec2(xs[column], ys[row]), Vec2(xs[column + 1], ys[row + 1]),
                         sprite.UV(Vec2(us[column], vs[row])), sprite.UV(Vec2(us[column + 1], vs[row + 1])), color);
        }
    }
}

// Where the ray from the centre at the angle (radians, counter-clockwise from +x) leaves the rectangle.
Vec2 PerimeterPoint(Rect area, float angle) {
    const Vec2 centre = area.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    // The distance along the ray to the left or right side, and below to the top or bottom; the
    // nearer one is where it leaves. A ray parallel to a pair of sides gets a huge distance, so
    // the other pair wins: in a 200x100 area angle 0 gives min(100, 1e30) = 100.
    const float tx = std::fabs(dx) > 1e-6f ? area.width * 0.5f / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? area.height * 0.5f / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

// Draws the pie slice as a fan around the centre. Angles are kept as offsets from the start in the
// fill direction, so clockwise and counter-clockwise fills share the same steps. A quarter fill of
// a square from the top has offsets 0, pi/4 (the corner) and pi/2, which makes two triangles.
void AddRadial(UiMesh& mesh, const Image& image, const Sprite* sprite, Rect area, Color32 color) {
    const float amount = image.FillAmount();
    if (amount <= 0.0f) return;
    float start = 0.0f;
    switch (image.GetFillOrigin()) {
        case FillOrigin::Bottom: start = -0.5f * Mathf::PI; break;
        case FillOrigin::Right: start = 0.0f; break;
        case FillOrigin::Top: start = 0.5f * Mathf::PI; break;
        case FillOrigin::Left: start = Mathf::PI; break;
    }
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * Mathf::PI;
    // Sample the sweep's ends and every corner inside it, so each piece of the outline is straight.
    std::vector<float> angles{0.0f};
    const Vec2 half(area.width * 0.5f, area.height * 0.5f);
    for (Vec2 corner : {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y), Vec2(half.x, -half.y)}) {
        float offset = direction * (std::atan2(corner.y, corner.x) - start);
        // fmod keeps the sign of its input. The difference lies within two pi either way, so
        // adding 4 pi makes it positive first and the result falls in 0 to 2 pi.
        offset = std::fmod(offset + 4.0f * Mathf::PI, 2.0f * Mathf::PI);
        if (offset > 0.0f && offset < sweep) angles.push_back(offset);
    }
    angles.push_back(sweep);
    // The corners were visited from the top-right one, not from the start angle; unsorted, the fan
    // would fold over itself.
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> points{area.center()};
    for (float offset : angles) points.push_back(PerimeterPoint(area, start + direction * offset));
    std::vector<Vec2> uvs;
    for (Vec2 point : points) uvs.push_back(UVAt(sprite, area, point));
    mesh.AddFan(points, uvs, color);
}

// Moves the edge opposite the fill origin. From the right, an area from x = 0 to 200 filled to
// 0.25 keeps 150 to 200. An origin that does not fit the method counts as left or bottom.
void AddFilled(UiMesh& mesh, const Image& image, const Sprite* sprite, Rect area, Color32 color) {
    const float amount = image.FillAmount();
    Vec2 min(area.x, area.y), max(area.xMax(), area.yMax());
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            if (image.GetFillOrigin() == FillOrigin::Right) min.x = max.x - area.width * amount;
            else max.x = min.x + area.width * amount;
            break;
        case FillMethod::Vertical:
            if (image.GetFillOrigin() == FillOrigin::Top) min.y = max.y - area.height * amount;
            else max.y = min.y + area.height * amount;
            break;
        case FillMethod::Radial360:
            AddRadial(mesh, image, sprite, area, color);
            return;
    }
    // An amount of 0 leaves no area and adds nothing.
    if (max.x > min.x && max.y > min.y) AddMappedQuad(mesh, sprite, area, min, max, color);
}

}  // namespace

void UiMesh::Clear() {
    TextureRef.reset();
    Vertices.clear();
    Indices.clear();
    GlyphQuads = false;
}

// uvMin belongs to the bottom-left corner and uvMax to the top-right, so with v down uvMin.y is
// normally the larger. The corners go clockwise from the top-left.
void UiMesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color) {
    const int first = static_cast<int>(Vertices.size());
    Vertices.push_back({Vec2(min.x, max.y), color, Vec2(uvMin.x, uvMax.y)});
    Vertices.push_back({max, color, uvMax});
    Vertices.push_back({Vec2(max.x, min.y), color, Vec2(uvMax.x, uvMin.y)});
    Vertices.push_back({min, color, uvMin});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The first point is the hub shared by the triangles, and `uvs` needs at least as many entries as
// `points`.
void UiMesh::AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color32 color) {
    const int first = static_cast<int>(Vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) Vertices.push_back({points[i], color, uvs[i]});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) Indices.insert(Indices.end(), {first, first + i, first + i + 1});
}

void UiMesh::ForImage(const Image& image, Rect area, Color32 color, UiMesh& mesh) {
    const Sprite* sprite = image.GetSprite().get();
    // Without a sprite the mesh keeps whatever TextureRef it had.
    if (sprite) mesh.TextureRef = sprite->TextureRef;
    // Sliced images are left out because their borders already adapt to the area's shape.
    const bool fits = image.PreserveAspect() && sprite && image.Type() != ImageType::Sliced;
    const Rect drawn = fits ? FitAspect(area, sprite->Size()) : area;
    switch (image.Type()) {
        case ImageType::Simple:
            AddMappedQuad(mesh, sprite, drawn, Vec2(drawn.x, drawn.y), Vec2(drawn.xMax(), drawn.yMax()), color);
            return;
        case ImageType::Sliced:
            if (sprite && sprite->Border.Any()) AddSliced(mesh, *sprite, drawn, color);
            else AddMappedQuad(mesh, sprite, drawn, Vec2(drawn.x, drawn.y), Vec2(drawn.xMax(), drawn.yMax()), color);
            return;
        case ImageType::Filled:
            AddFilled(mesh, image, sprite, drawn, color);
            return;
    }
}

void UiMesh::ForText(const Text& text, GlyphAtlas& atlas, float pixelsPerUnit, Color32 color, UiMesh& mesh) {
    if (pixelsPerUnit <= 0.0f) return;
    mesh.TextureRef = atlas.GetTexture();
    mesh.GlyphQuads = true;
    const auto& runs = text.Parsed().Runs;
    for (const auto& glyph : text.Layout()) {
        // Size 13 at 1.5 pixels a unit is 19.5 and rounds to 20. The scale below is then 20 / 13,
        // not 1.5, so the glyph still comes out at size 13 on the canvas.
        const int pixelSize = static_cast<int>(std::lround(glyph.Size * pixelsPerUnit));
        if (pixelSize <= 0) continue;
        const GlyphAtlas::Entry& entry = atlas.Get(glyph.Codepoint, pixelSize, glyph.Bold);
        if (entry.Area.Empty()) continue;
        // The glyph was rasterised at a whole pixel size; its pixels map back at the same scale.
        const float scale = static_cast<float>(pixelSize) / glyph.Size;
        const float left = glyph.Box.x + static_cast<float>(entry.OffsetX) / scale;
        // OffsetY counts down from the baseline and the canvas counts up, hence the minus: an
        // offset of -20 at scale 2 puts the top 10 units above the baseline.
        const float top = glyph.Baseline - static_cast<float>(entry.OffsetY) / scale;
        const Vec2 min(left, top - static_cast<float>(entry.Area.Height) / scale);
        const Vec2 max(left + static_cast<float>(entry.Area.Width) / scale, top);
        const auto& run = runs[static_cast<std::size_t>(glyph.Run)];
        Color32 ink = color;
        if (run.TextColor) {
            ink = Color32(*run.TextColor);
            // A run's own colour replaces the text's, but the alphas multiply, so fading the text
            // fades coloured runs too: 128 and 128 give 64.
            ink.a = static_cast<std::uint8_t>(ink.a * color.a / 255);
        }
        const auto area = entry.Area;
        // The quad's lower edge takes the bottom row of the glyph's area, which has the larger y
        // in the texture.
        mesh.AddQuad(min, max, atlas.UV(static_cast<float>(area.X), static_cast<float>(area.Y + area.Height)),
                     atlas.UV(static_cast<float>(area.X + area.Width), static_cast<float>(area.Y)), ink);
    }
}

}  // namespace landrix
