/*
 * Does vector arithmetic component by component in int, so results are exact until a length is
 * taken as a float. Vectors pass to Vec3 implicitly, but come back only through a named floor,
 * ceil or round, which makes the loss of fractions visible at the call. The hash at the end feeds
 * in the same three components that equality compares, so equal vectors get equal hashes.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/math/detail/HashCombine.h"

namespace landrix {

// A 3D vector of ints. Equality is exact; usable as a hash-map key.
struct Vec3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vec3Int() = default;
    constexpr Vec3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    // Implicit, so a Vec3Int can be passed where a Vec3 is expected. Components beyond 16777216 in
    // magnitude may be rounded to a nearby float.
    constexpr operator Vec3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Vec3Int zero, one, up, down, left, right, forward, back;

    // Any index other than 0 or 1 selects z.
    int& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    // Summed in int, so the squares must fit together: with 32-bit ints, a single component may
    // reach 46340.
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int newX, int newY, int newZ) { *this = Vec3Int(newX, newY, newZ); }
    // Clamps each component into min..max.
    void Clamp(Vec3Int min, Vec3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    static float Distance(Vec3Int a, Vec3Int b) {
        // Subtracts in int and converts once at the end: (1, 2, 3) to (4, 6, 3) gives (-3, -4, 0),
        // then 25, then 5.0.
        return Vec3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vec3Int Min(Vec3Int a, Vec3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vec3Int Max(Vec3Int a, Vec3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vec3Int Scale(Vec3Int a, Vec3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3Int FloorToInt(Vec3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vec3Int CeilToInt(Vec3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Half to even per component, like Mathf::RoundToInt.
    static Vec3Int RoundToInt(Vec3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    Vec3Int& operator+=(Vec3Int o) { return *this = Vec3Int(x + o.x, y + o.y, z + o.z); }
    Vec3Int& operator-=(Vec3Int o) { return *this = Vec3Int(x - o.x, y - o.y, z - o.z); }
    Vec3Int& operator*=(int d) { return *this = Vec3Int(x * d, y * d, z * d); }

    friend constexpr bool operator==(Vec3Int, Vec3Int) = default;
};

inline constexpr Vec3Int Vec3Int::zero{0, 0, 0};
inline constexpr Vec3Int Vec3Int::one{1, 1, 1};
inline constexpr Vec3Int Vec3Int::up{0, 1, 0};
inline constexpr Vec3Int Vec3Int::down{0, -1, 0};
inline constexpr Vec3Int Vec3Int::left{-1, 0, 0};
inline constexpr Vec3Int Vec3Int::right{1, 0, 0};
inline constexpr Vec3Int Vec3Int::forward{0, 0, 1};
inline constexpr Vec3Int Vec3Int::back{0, 0, -1};

inline Vec3Int operator+(Vec3Int a, Vec3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3Int operator-(Vec3Int a, Vec3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3Int operator-(Vec3Int a) {
    return {-a.x, -a.y, -a.z};
}
// Component-wise product.
inline Vec3Int operator*(Vec3Int a, Vec3Int b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3Int operator*(Vec3Int a, int d) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vec3Int operator*(int d, Vec3Int a) {
    return {a.x * d, a.y * d, a.z * d};
}
// Integer division, truncating toward zero.
inline Vec3Int operator/(Vec3Int a, int d) {
    // (7, -7, 1) / 2 gives (3, -3, 0). d must not be 0.
    return {a.x / d, a.y / d, a.z / d};
}

}  // namespace landrix

template <>
struct std::hash<landrix::Vec3Int> {
    std::size_t operator()(landrix::Vec3Int v) const noexcept {
        std::size_t h = 0;
        // Each step mixes in the seed left by the one before, so the order of components matters:
        // (1, 2, 3) and (3, 2, 1) take different paths.
        landrix::detail::HashCombine(h, v.x);
        landrix::detail::HashCombine(h, v.y);
        landrix::detail::HashCombine(h, v.z);
        return h;
    }
};
