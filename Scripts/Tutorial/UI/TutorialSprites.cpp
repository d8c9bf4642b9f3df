#include "Scripts/Tutorial/UI/TutorialSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace landrix::TutorialSprites {
namespace {

// Distance to the segment a-b, minus the radius: a capsule.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - radius;
}

// Each pixel's colour from its centre (x, y with y down).
std::shared_ptr<const Sprite> Painted(const std::string& name, int width, int height,
                                      const std::function<Color32(float, float)>& paint) {
    auto texture = std::make_shared<Texture>(width, height, name);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture->SetPixel(x, y, paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        }
    }
    return Sprite::Create(name, std::move(texture));
}

std::uint8_t Alpha(float coverage) {
    return static_cast<std::uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A white shape with a dark outline of `outline` pixels, given its distance function.
Color32 Outlined(float distance, float outline) {
    if (distance > 0.5f) return Color32(0, 0, 0, 0);
    if (distance > -outline) return Color32(40, 40, 50, Alpha(0.5f - distance));
    return Color32(255, 255, 255, 255);
}

}  // namespace

std::shared_ptr<const Sprite> Hand() {
    static const auto sprite = Painted("Tutorial.Hand", 96, 128, [](float x, float y) {
        const float finger = Capsule(x, y, 33.0f, 12.0f, 33.0f, 70.0f, 11.0f);
        const float palm = Capsule(x, y, 40.0f, 84.0f, 62.0f, 96.0f, 26.0f);
        const float thumb = Capsule(x, y, 16.0f, 78.0f, 24.0f, 96.0f, 9.0f);
        return Outlined(std::min({finger, palm, thumb}), 5.0f);
    });
    return sprite;
}

std::shared_ptr<const Sprite> VignetteMask() {
    static const auto sprite = Painted("Tutorial.Vignette", 512, 512, [](float x, float y) {
        const float distance = std::hypot(x - 256.0f, y - 256.0f);
        // A soft edge two pixels wide around a hole of radius 12.
        const float dark = std::clamp((distance - 12.0f) / 2.0f, 0.0f, 1.0f);
        return Color32(0, 0, 0, Alpha(dark * 0.72f));
    });
    return sprite;
}

std::shared_ptr<const Sprite> Arrow() {
    static const auto sprite = Painted("Tutorial.Arrow", 64, 96, [](float x, float y) {
        const float stem = Capsule(x, y, 32.0f, 40.0f, 32.0f, 86.0f, 9.0f);
        // The head: the triangle (32, 6), (58, 46), (6, 46); the largest distance past its edges.
        const auto past = [x, y](float ax, float ay, float bx, float by) {
            const float length = std::hypot(bx - ax, by - ay);
            return ((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / length;
        };
        const float head = std::max({past(32, 6, 58, 46), past(58, 46, 6, 46), past(6, 46, 32, 6)});
        return Outlined(std::min(stem, head), 4.0f);
    });
    return sprite;
}

}  // namespace landrix::TutorialSprites
