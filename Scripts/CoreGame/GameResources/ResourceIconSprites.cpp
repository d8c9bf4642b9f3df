/*
 * Paints round 64 by 64 badge icons from signed distance shapes, negative inside and positive
 * outside. Each sign is a function built from boxes, circles and slopes, where min joins shapes
 * and max keeps their overlap; Paint samples it at every pixel and layers outline, fill and sign.
 * The two key lookups keep what they painted in their own maps, and RecipeIconSprite passes keys
 * it does not draw to ResourceIconSprite. y grows downwards, so a smaller y is higher in the
 * picture.
 */
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace landrix {
namespace {

constexpr int Size = 64;

// 1 inside a shape whose signed distance is d, fading over a pixel at its edge.
float Coverage(float d) {
    // A pixel centre half a pixel inside gives 1, one on the edge 0.5, and one half a pixel
    // outside 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Blends the colours by amount, but the result's alpha is the larger of the lower layer's and 255
// times amount. The upper colour's own alpha is not read, and a layer over an opaque pixel leaves
// it opaque.
Color32 Mix(Color32 below, Color32 above, float amount) {
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * amount));
    };
    return Color32(channel(below.r, above.r), channel(below.g, above.g), channel(below.b, above.b),
                   static_cast<std::uint8_t>(std::max(below.a, static_cast<std::uint8_t>(std::lround(255.0f * amount)))));
}

// Takes the centre and the half sizes: Box(x, y, 32, 32, 3, 18) covers x 29 to 35 and y 14 to 50.
float Box(float x, float y, float cx, float cy, float hx, float hy) {
    return std::max(std::fabs(x - cx) - hx, std::fabs(y - cy) - hy);
}

std::shared_ptr<const Sprite> Paint(const std::string& name, Color32 fill, Color32 sign,
                                    const std::function<float(float, float)>& signShape) {
    auto texture = std::make_shared<Texture>(Size, Size, name);
    const float c = Size / 2.0f;
    const Color32 outline(70, 52, 40, 255);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // The badge has radius 30 around the centre at 32, leaving a 2 pixel margin. Adding 3
            // for the fill shrinks its disc to radius 27, which leaves a 3 pixel outline ring.
            const float disc = std::hypot(px - c, py - c) - (c - 2.0f);
            Color32 pixel(0, 0, 0, 0);
            pixel = Mix(pixel, outline, Coverage(disc));
            pixel = Mix(pixel, fill, Coverage(disc + 3.0f));
            pixel = Mix(pixel, sign, Coverage(signShape(px, py)));
            texture->SetPixel(x, y, pixel);
        }
    }
    return Sprite::Create(name, texture);
}

}  // namespace

std::shared_ptr<const Sprite> ResourceIconSprite(const std::string& key) {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    std::shared_ptr<const Sprite> sprite;
    if (key == "Sprites/Resources/Food") {
        sprite = Paint(key, Color32(250, 206, 74, 255), Color32(156, 104, 30, 255), [](float x, float y) {
            // A sheaf: three stalks bound in the middle.
            const float stalks = std::min({Box(x, y, 32, 32, 3, 18), Box(x, y, 24 + (y - 32) * 0.3f, 32, 3, 16),
                                           Box(x, y, 40 - (y - 32) * 0.3f, 32, 3, 16)});
            // The band covers x 21 to 43; at its middle row, y 34, the outer stalks have their
            // centres at 24.6 and 39.4, so it spans all three.
            return std::min(stalks, Box(x, y, 32, 34, 11, 3));
        });
    } else if (key == "Sprites/Resources/Wood") {
        sprite = Paint(key, Color32(196, 144, 92, 255), Color32(110, 70, 38, 255), [](float x, float y) {
            const float log = Box(x, y, 32, 32, 18, 8);
            // Taking the absolute distance from a circle of radius 5 and subtracting 1.5 gives a
            // ring between radii 3.5 and 6.5.
            const float ring = std::fabs(std::hypot(x - 46, y - 32) - 5.0f) - 1.5f;
            return std::min(log, ring);
        });
    } else if (key == "Sprites/Resources/Stone") {
        sprite = Paint(key, Color32(188, 188, 196, 255), Color32(96, 96, 108, 255),
                       [](float x, float y) { return std::min(Box(x, y, 26, 38, 10, 8), Box(x, y, 39, 26, 9, 8)); });
    } else if (key == "Sprites/Resources/Water") {
        sprite = Paint(key, Color32(110, 186, 240, 255), Color32(30, 96, 190, 255), [](float x, float y) {
            // A drop: a circle with a point above it (texture rows run from the top).
            const float round = std::hypot(x - 32, y - 38) - 10.0f;
            // The tip is at y 16 and widens by 0.45 each side per row, reaching 9.9 at y 38, close
            // to the circle's radius of 10. From that row down only the circle counts, or the
            // slope would go on widening.
            const float point = std::max(std::fabs(x - 32) - (y - 16) * 0.45f, 16.0f - y);
            return std::min(round, y < 38 ? point : round);
        });
    }
    // An unknown key is stored too, as null, so the next request for it ends at the lookup.
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> GoalStateSprite(bool reached) {
    static const auto done = Paint("Sprites/Goal/Reached", Color32(92, 190, 80, 255), Color32(255, 255, 255, 255),
                                   [](float x, float y) {
                                       // A tick: a short stroke down to the right, a long one up.
                                       const float shortStroke = std::fabs((x - 20) - (y - 32)) * 0.7071f - 3.5f;
                                       // 0.7071 is about one over the square root of two; it turns
                                       // the coordinate sum into a distance from the diagonal, so
                                       // the stroke is 7 pixels wide.
                                       const float longStroke = std::fabs((x - 28) + (y - 42)) * 0.7071f - 3.5f;
                                       // The strokes are endless lines until max clips them to
                                       // their boxes; their centre lines meet at x 29, y 41.
                                       return std::min(std::max(shortStroke, Box(x, y, 24, 38, 6, 8)),
                                                       std::max(longStroke, Box(x, y, 36, 32, 11, 14)));
                                   });
    static const auto missed = Paint("Sprites/Goal/Missed", Color32(220, 72, 60, 255), Color32(255, 255, 255, 255),
                                     [](float x, float y) {
                                         const float a = std::fabs((x - 32) - (y - 32)) * 0.7071f - 3.5f;
                                         const float b = std::fabs((x - 32) + (y - 32)) * 0.7071f - 3.5f;
                                         return std::max(std::min(a, b), Box(x, y, 32, 32, 13, 13));
                                     });
    return reached ? done : missed;
}

std::shared_ptr<const Sprite> RecipeIconSprite(const std::string& key) {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    // Texture rows run from the top. A building is a house with its own mark; a land is its tile.
    const auto house = [](const std::function<float(float, float)>& mark) {
        return [mark](float x, float y) {
            const float roof = std::max(std::fabs(x - 32) - (y - 14) * 0.9f, y - 30);
            // Roof, walls and mark share one colour, so a mark shows only where it passes the
            // house's outline: the walls end at x 45, and the quarry's block runs from 42 to 52.
            return std::min({roof, Box(x, y, 32, 39, 13, 9), mark(x, y)});
        };
    };
    std::shared_ptr<const Sprite> sprite;
    const Color32 walls(110, 70, 38, 255);
    if (key == "Sprites/Buildings/Windmill") {
        sprite = Paint(key, Color32(240, 226, 190, 255), walls, [](float x, float y) {
            // Four blades crossing over the mill's body.
            const float blades = std::min(Box(x, y, 32, 26, 16, 2.5f), Box(x, y, 32, 26, 2.5f, 16));
            return std::min(blades, Box(x, y, 32, 42, 7, 10));
        });
    } else if (key == "Sprites/Buildings/Sawmill") {
        sprite = Paint(key, Color32(214, 180, 140, 255), walls,
                       house([](float x, float y) { return std::fabs(std::hypot(x - 46, y - 46) - 6.0f) - 2.0f; }));
    } else if (key == "Sprites/Buildings/Quarry") {
        sprite = Paint(key, Color32(200, 200, 206, 255), Color32(80, 80, 92, 255),
                       house([](float x, float y) { return Box(x, y, 47, 47, 5, 5); }));
    } else if (key == "Sprites/Buildings/WaterPump") {
        sprite = Paint(key, Color32(170, 210, 236, 255), Color32(40, 80, 140, 255),
                       house([](float x, float y) { return std::hypot(x - 47, y - 47) - 5.0f; }));
    } else if (key == "Sprites/Relief/Plain") {
        sprite = Paint(key, Color32(150, 206, 96, 255), Color32(84, 140, 48, 255), [](float x, float y) {
            return std::min({Box(x, y, 22, 36, 2, 8), Box(x, y, 32, 32, 2, 12), Box(x, y, 42, 36, 2, 8)});
        });
    } else if (key == "Sprites/Relief/Forest") {
        sprite = Paint(key, Color32(82, 150, 70, 255), Color32(30, 86, 36, 255), [](float x, float y) {
            const float crown = std::max(std::fabs(x - 32) - (y - 12) * 0.55f, y - 42);
            return std::min(crown, Box(x, y, 32, 47, 3, 5));
        });
    } else if (key == "Sprites/Relief/Mountains") {
        sprite = Paint(key, Color32(170, 160, 150, 255), Color32(96, 88, 82, 255), [](float x, float y) {
            // Both slopes are cut off at y 46, which gives the two peaks a common foot.
            const float peak = std::max(std::fabs(x - 30) - (y - 16) * 0.8f, y - 46);
            const float small = std::max(std::fabs(x - 44) - (y - 28) * 0.8f, y - 46);
            return std::min(peak, small);
        });
    } else if (key == "Sprites/Relief/River") {
        sprite = Paint(key, Color32(120, 190, 236, 255), Color32(30, 96, 190, 255), [](float x, float y) {
            // Shifts the bars by up to 3 pixels along a sine about 18 pixels long, so each bar, 34
            // pixels wide, bends through nearly two waves.
            const float wave = std::sin((x - 14) * 0.35f) * 3.0f;
            return std::min(Box(x, y - wave, 32, 26, 17, 2.5f), Box(x, y - wave, 32, 38, 17, 2.5f));
        });
    } else {
        sprite = ResourceIconSprite(key);
    }
    cache[key] = sprite;
    return sprite;
}

}  // namespace landrix
