#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace landrix {

// A colour of 8-bit components. Converts to and from Color: a float component is clamped to 0..1,
// scaled to 0..255 and rounded.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Each component is truncated after interpolation and kept within 0..255.
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(Mathf::Clamp(p + (q - p) * t, 0.0f, 255.0f));
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    // NaN reads as 0.
    static std::uint8_t ToByte(float f) {
        float clamped = f > 0.0f ? (f < 1.0f ? f : 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(Mathf::Round(clamped * 255.0f));
    }
};

}  // namespace landrix
