/*
 * Provides an integer counterpart to Vec2 with exact comparison and a matching std::hash. It
 * converts to Vec2 implicitly, but the way back goes through FloorToInt, CeilToInt or RoundToInt,
 * so the caller has to choose the rounding. Arithmetic stays in int, and only lengths and
 * distances are floats.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"
#include "engine/math/detail/HashCombine.h"

namespace landrix {

// A 2D vector of ints (grid cells, pixel sizes). Equality is exact; usable as a hash-map key.
struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr Vec2Int() = default;
    constexpr Vec2Int(int x, int y) : x(x), y(y) {}
    // Being implicit, this lets a Vec2Int be passed wherever a Vec2 is expected. Values beyond
    // 2^24 may be rounded, as a float cannot hold every larger int.
    constexpr operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vec2Int zero, one, up, down, left, right;

    int& operator[](int index) { return index == 0 ? x : y; }
    int operator[](int index) const { return index == 0 ? x : y; }

    // Computed in int, so the sum of squares must fit: components up to 32767 in size are fine.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int newX, int newY) { *this = Vec2Int(newX, newY); }
    // Clamps each component into min..max.
    void Clamp(Vec2Int min, Vec2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    static float Distance(Vec2Int a, Vec2Int b) {
        // The differences become floats before they are squared, so the squares cannot overflow
        // int.
        float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
    static Vec2Int Min(Vec2Int a, Vec2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vec2Int Max(Vec2Int a, Vec2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vec2Int Scale(Vec2Int a, Vec2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vec2Int FloorToInt(Vec2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vec2Int CeilToInt(Vec2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Half to even per component, like Mathf::RoundToInt.
    static Vec2Int RoundToInt(Vec2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    Vec2Int& operator+=(Vec2Int o) { return *this = Vec2Int(x + o.x, y + o.y); }
    Vec2Int& operator-=(Vec2Int o) { return *this = Vec2Int(x - o.x, y - o.y); }
    Vec2Int& operator*=(int d) { return *this = Vec2Int(x * d, y * d); }

    // Exact equality is what the hash below relies on; an approximate one could make equal keys
    // hash differently.
    friend constexpr bool operator==(Vec2Int, Vec2Int) = default;
};

inline constexpr Vec2Int Vec2Int::zero{0, 0};
inline constexpr Vec2Int Vec2Int::one{1, 1};
inline constexpr Vec2Int Vec2Int::up{0, 1};
inline constexpr Vec2Int Vec2Int::down{0, -1};
inline constexpr Vec2Int Vec2Int::left{-1, 0};
inline constexpr Vec2Int Vec2Int::right{1, 0};

inline Vec2Int operator+(Vec2Int a, Vec2Int b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2Int operator-(Vec2Int a, Vec2Int b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2Int operator-(Vec2Int a) {
    return {-a.x, -a.y};
}
// Component-wise product.
inline Vec2Int operator*(Vec2Int a, Vec2Int b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vec2Int operator*(Vec2Int a, int d) {
    return {a.x * d, a.y * d};
}
inline Vec2Int operator*(int d, Vec2Int a) {
    return {a.x * d, a.y * d};
}
// Integer division, truncating toward zero.
inline Vec2Int operator/(Vec2Int a, int d) {
    // Truncation pulls negative values up toward zero: (-7, 7) / 2 gives (-3, 3). The divisor must
    // not be zero.
    return {a.x / d, a.y / d};
}

}  // namespace landrix

// Lets std::unordered_map and std::unordered_set take Vec2Int keys without naming a hasher.
template <>
struct std::hash<landrix::Vec2Int> {
    std::size_t operator()(landrix::Vec2Int v) const noexcept {
        // Both components are folded into the same running value, so it must start from a fixed
        // seed for equal vectors to hash alike.
        std::size_t h = 0;
        landrix::detail::HashCombine(h, v.x);
        landrix::detail::HashCombine(h, v.y);
        return h;
    }
};
