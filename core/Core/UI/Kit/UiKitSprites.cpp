/*
 * Paints the UI sprites pixel by pixel from signed distance functions, which are negative inside a
 * shape, zero on its edge and positive outside. Paint() turns such a function into a texture with
 * outline and fill; Box() feeds it a rounded square and adds the borders for slicing, while the
 * other sprites bring their own shapes and some get a second pass for marks on top. Every getter
 * paints on its first call and keeps the sprite in a static, so later calls share it and nobody
 * should alter its texture.
 */
#include "core/Core/UI/Kit/UiKitSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/math/Color32.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace landrix {

namespace {

// Signed distance from (x, y) to a rounded rectangle centred at (cx, cy) with half sizes hx, hy.
float RoundedBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float radius) {
    // Measured from the centre of the corner arc. For half sizes of 42 and radius 30, the box's
    // centre gives -12 on both axes and a final distance of -42, and the middle of an edge gives
    // 30 - 30 = 0.
    const float qx = std::fabs(x - cx) - (hx - radius);
    const float qy = std::fabs(y - cy) - (hy - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // Clamping keeps the nearest point on the segment, which rounds its ends: for (0, 0) to (10,
    // 0) and the point (13, 4), t is cut from 1.3 to 1 and the distance is 5. The two ends must
    // differ, or this divides by zero.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t);
}

// Turns a distance into the share of the pixel that is covered, with a soft edge one pixel wide:
// -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Blends colours whose channels are not multiplied by alpha, hence the division by the resulting
// alpha. Half-transparent red over half-transparent black gives alpha 0.75 and red 0.5 / 0.75,
// about 0.67.
Color Over(Color below, Color above, float amount) {
    const float a = above.a * amount;
    const float outA = a + below.a * (1.0f - a);
    // Two fully transparent colours leave no alpha to divide by.
    if (outA <= 0.0f) return Color(0, 0, 0, 0);
    auto mix = [&](float b, float t) { return (t * a + b * below.a * (1.0f - a)) / outA; };
    return Color(mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), outA);
}

Color Lighter(Color c, float amount) {
    // Moves each channel part of the way to white and keeps alpha: 0.27 with amount 0.22 becomes
    // about 0.43.
    return Color(c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a);
}

// The shape's distance function, in pixel coordinates with y down, paints shadow, outline, fill
// and, when `gloss`, a lighter upper half.
using Shape = std::function<float(float x, float y)>;

std::shared_ptr<Texture> Paint(const std::string& name, int width, int height, const Shape& shape, Color fill,
                               Color outline, float outlineWidth, bool shadow, bool gloss) {
    auto texture = std::make_shared<Texture>(width, height, name);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distances are taken at the pixel's centre, so a shape centred in the texture comes
            // out symmetrical.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            Color color(0, 0, 0, 0);
            if (shadow) {
                // Sampling 4 pixels higher moves the shadow 4 pixels down. It has full strength
                // under the shape and fades to nothing 5 pixels outside it.
                const float d = shape(px, py - 4.0f);
                color =
                    Over(color, Color(0, 0, 0, 0.28f), std::clamp(1.0f - d / 5.0f, 0.0f, 1.0f) * (d < 5.0f));
            }
            const float d = shape(px, py);
            // The outline is only its ring, so a translucent fill does not show it through.
            const float inside = Coverage(d + outlineWidth);
            // With an outline of 5, a point 2 pixels inside the edge gets 1 - 0 and is all
            // outline, while one 10 pixels inside gets 1 - 1 and none.
            color = Over(color, outline, Coverage(d) - inside);
            Color inner = fill;
            // In a texture 80 pixels high the limit is 36.8, so rows 0 to 36 are lightened, with a
            // hard step to the plain fill.
            if (gloss && py < static_cast<float>(height) * 0.46f) inner = Lighter(fill, 0.22f);
            color = Over(color, inner, inside);
            texture->SetPixel(x, y, Color32(color));
        }
    }
    return texture;
}

std::shared_ptr<const Sprite> Sliced(const std::string& name, std::shared_ptr<Texture> texture,
                                     float border) {
    auto sprite = Sprite::Create(name, std::move(texture));
    // The four borders are equal, so the corners keep their shape while the middle strips stretch.
    sprite->Border = SpriteBorder{border, border, border, border};
    return sprite;
}

std::shared_ptr<const Sprite> Box(const std::string& name, int size, float radius, Color fill, Color outline,
                                  float outlineWidth, bool shadow, bool gloss) {
    const float half = static_cast<float>(size) * 0.5f;
    // The margin holds the soft edge, and with a shadow it is wider to give that some room too.
    const float inset = shadow ? 6.0f : 1.0f;
    auto shape = [=](float x, float y) {
        return RoundedBoxDistance(x, y, half, half, half - inset, half - inset, radius);
    };
    // The border must contain the whole rounded corner, or stretching would distort it. For the
    // frame it is 30 + 6 + 2 = 38, which leaves 20 of the 96 pixels to stretch.
    return Sliced(name, Paint(name, size, size, shape, fill, outline, outlineWidth, shadow, gloss),
                  radius + inset + 2.0f);
}

// Signed distance (negative inside) to a convex polygon whose corners run clockwise on screen:
// the largest distance past any of its edges, exact along the edges, which is all the
// antialiasing needs.
float ConvexPolygonDistance(float x, float y, const std::vector<Vec2>& corners) {
    // Starts below any distance that occurs here, so the first edge replaces it.
    float distance = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        // The remainder joins the last corner to the first and so closes the polygon. Neighbouring
        // corners must differ, since the edge length is a divisor.
        const Vec2 b = corners[(i + 1) % corners.size()];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Outward normal of a clockwise edge with y down.
        const float nx = (b.y - a.y) / length, ny = -(b.x - a.x) / length;
        // For the edge from (20, 10) to (44, 10) the normal is (0, -1), so the point (32, 5) lies
        // 5 outside.
        distance = std::max(distance, (x - a.x) * nx + (y - a.y) * ny);
    }
    return distance;
}

}  // namespace

std::shared_ptr<const Sprite> UiKitSprites::Frame() {
    static const auto sprite =
        Box("UiKit.Frame", 96, 30.0f, UiKitPalette::FrameFill, UiKitPalette::FrameOutline, 5.0f, true, false);
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::TitleRibbon() {
    static const auto sprite =
        Box("UiKit.Title", 80, 24.0f, UiKitPalette::TitleFill, UiKitPalette::TitleOutline, 4.0f, true, true);
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::PrimaryButton() {
    static const auto sprite = Box("UiKit.Primary", 80, 26.0f, UiKitPalette::PrimaryFill,
                                   UiKitPalette::PrimaryOutline, 4.0f, true, true);
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::SecondaryButton() {
    static const auto sprite = Box("UiKit.Secondary", 80, 26.0f, UiKitPalette::SecondaryFill,
                                   UiKitPalette::SecondaryOutline, 4.0f, true, true);
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::CounterPill() {
    // The fill and outline are translucent and no shadow is drawn, since one would darken the fill
    // from beneath. The radius of 28 against a half size of 31 makes the ends nearly round.
    static const auto sprite = Box("UiKit.Counter", 64, 28.0f, UiKitPalette::CounterFill,
                                   UiKitPalette::CounterOutline, 3.0f, false, false);
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::CloseButton() {
    static const auto sprite = [] {
        constexpr int size = 96;
        const float c = size * 0.5f;
        // The disc has radius 48 - 7 = 41; the margin leaves room for the soft edge and part of
        // the shadow.
        auto circle = [c](float x, float y) { return std::hypot(x - c, y - c) - (c - 7.0f); };
        auto texture = Paint("UiKit.Close", size, size, circle, UiKitPalette::CloseFill,
                             UiKitPalette::CloseOutline, 5.0f, true, true);
        // The white cross on top.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float arm = 18.0f;
                // The nearer of the two diagonals counts, and subtracting 6 gives strokes 12
                // pixels thick with round ends.
                const float d = std::min(SegmentDistance(px, py, c - arm, c - arm, c + arm, c + arm),
                                         SegmentDistance(px, py, c - arm, c + arm, c + arm, c - arm)) -
                                6.0f;
                // The finished pixel is read back and blended over, so the cross keeps the disc
                // around its soft edges.
                const Color below = texture->GetPixel(x, y);
                texture->SetPixel(x, y, Color32(Over(below, UiKitPalette::TextLight, Coverage(d))));
            }
        }
        return std::shared_ptr<const Sprite>(Sprite::Create("UiKit.Close", texture));
    }();
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::Coin() {
    static const auto sprite = [] {
        constexpr int size = 64;
        const float c = size * 0.5f;
        auto circle = [c](float x, float y) { return std::hypot(x - c, y - c) - (c - 3.0f); };
        auto texture = Paint("UiKit.Coin", size, size, circle, UiKitPalette::CoinFill,
                             UiKitPalette::CoinOutline, 4.0f, false, true);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The distance to a circle of radius 32 - 14 = 18, less 1.5, makes an engraved
                // ring 3 pixels wide.
                const float ring = std::fabs(std::hypot(px - c, py - c) - (c - 14.0f)) - 1.5f;
                const Color below = texture->GetPixel(x, y);
                texture->SetPixel(x, y,
                                  Color32(Over(below, UiKitPalette::CoinOutline, Coverage(ring) * 0.8f)));
            }
        }
        return std::shared_ptr<const Sprite>(Sprite::Create("UiKit.Coin", texture));
    }();
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::SwitchKnob(bool on) {
    auto make = [](const char* name, Color fill) {
        constexpr int size = 72;
        const float c = size * 0.5f;
        auto circle = [c](float x, float y) { return std::hypot(x - c, y - c) - (c - 6.0f); };
        return std::shared_ptr<const Sprite>(Sprite::Create(
            name, Paint(name, size, size, circle, fill, UiKitPalette::FrameOutline, 3.0f, true, false)));
    };
    // Both knobs are painted on the first call, whichever is asked for; later calls only choose
    // between them.
    static const auto onKnob = make("UiKit.KnobOn", UiKitPalette::TextLight);
    static const auto offKnob = make("UiKit.KnobOff", Color(0.80f, 0.78f, 0.74f, 1.0f));
    return on ? onKnob : offKnob;
}

std::shared_ptr<const Sprite> UiKitSprites::SpinnerRing() {
    static const auto sprite = [] {
        constexpr int size = 96;
        const float c = size * 0.5f;
        auto texture = std::make_shared<Texture>(size, size, "UiKit.Spinner");
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float px = static_cast<float>(x) + 0.5f - c, py = static_cast<float>(y) + 0.5f - c;
                // The band is centred on radius 36 and 12 pixels wide, so it runs from 30 to 42.
                const float ring = std::fabs(std::hypot(px, py) - (c - 12.0f)) - 6.0f;
                // Opaque at the head (straight up), fading clockwise round to the tail.
                const float turn = std::atan2(px, -py) / (2.0f * 3.14159265f);
                // The angle comes as -0.5 to 0.5 of a turn; adding 1 to the negative half makes it
                // run clockwise from 0 to 1, so straight left changes from -0.25 to 0.75.
                const float tail = turn < 0.0f ? turn + 1.0f : turn;
                // Alpha falls from 1 at the top to 0.7875 at the right and 0.3625 at the left, and
                // nears 0.15 at the end of the turn.
                const Color ink(UiKitPalette::TextLight.r, UiKitPalette::TextLight.g, UiKitPalette::TextLight.b,
                                0.15f + 0.85f * (1.0f - tail));
                texture->SetPixel(x, y, Color32(Over(Color(0, 0, 0, 0), ink, Coverage(ring))));
            }
        }
        return std::shared_ptr<const Sprite>(Sprite::Create("UiKit.Spinner", texture));
    }();
    return sprite;
}

std::shared_ptr<const Sprite> UiKitSprites::Crystal() {
    static const auto sprite = [] {
        constexpr int size = 64;
        // A cut gem: a flat table on top, the widest girdle a third down, a point at the bottom.
        const std::vector<Vec2> corners = {{20, 10}, {44, 10}, {60, 26}, {32, 58}, {4, 26}};
        auto gem = [&corners](float x, float y) { return ConvexPolygonDistance(x, y, corners); };
        auto texture = Paint("UiKit.Crystal", size, size, gem, UiKitPalette::CrystalFill,
                             UiKitPalette::CrystalOutline, 4.0f, false, true);
        // The girdle line and the two facets running down to the point.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The limit equals the outline's width, so the inner lines stop where the outline
                // begins and do not darken it.
                if (gem(px, py) > -4.0f) continue;
                const float girdle = SegmentDistance(px, py, 6, 26, 58, 26);
                const float left = SegmentDistance(px, py, 20, 26, 32, 56);
                const float right = SegmentDistance(px, py, 44, 26, 32, 56);
                // The nearest of the three lines counts, so they do not add up where they meet;
                // 0.75 to each side makes them 1.5 pixels wide.
                const float line = std::min({girdle, left, right}) - 0.75f;
                const Color below = texture->GetPixel(x, y);
                texture->SetPixel(x, y,
                                  Color32(Over(below, UiKitPalette::CrystalOutline, Coverage(line) * 0.6f)));
            }
        }
        return std::shared_ptr<const Sprite>(Sprite::Create("UiKit.Crystal", texture));
    }();
    return sprite;
}

}  // namespace landrix
