/*
 * Stores a rectangle as one corner plus a size and computes the far edges on demand, so the
 * setters have to keep both in step. A negative width or height is allowed and puts the "max" edge
 * below the "min" one. The point and overlap tests take that literally unless allowInverse asks
 * for the edges to be sorted first.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

// An axis-aligned 2D rectangle by its minimum corner and size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 position, Vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    // The edges are not sorted: xmin 5 with xmax 2 gives a width of -3.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vec2 min() const { return {xMin(), yMin()}; }
    Vec2 max() const { return {xMax(), yMax()}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Moving one edge keeps the opposite one in place.
    void SetXMin(float value) {
        // The far edge is derived from x, so it must be read before x changes. With x 2 and width
        // 3, a new value of 4 keeps the far edge at 5 and leaves a width of 1.
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetCenter(Vec2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }

    // Inclusive of the minimum edges, exclusive of the maximum ones. A rectangle with a negative size
    // contains nothing unless allowInverse is set.
    bool Contains(Vec2 point, bool allowInverse = false) const {
        Rect r = allowInverse ? Normalized() : *this;
        return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
    }
    bool Contains(Vec3 point) const { return Contains(Vec2(point.x, point.y)); }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0..2
    // and 2..4 fail on 2 < 2.
    bool Overlaps(const Rect& other, bool allowInverse = false) const {
        Rect a = allowInverse ? Normalized() : *this;
        Rect b = allowInverse ? other.Normalized() : other;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }
    // A point given in 0..1 of this rectangle.
    static Vec2 NormalizedToPoint(const Rect& r, Vec2 normalized) {
        return {Mathf::Lerp(r.x, r.xMax(), normalized.x), Mathf::Lerp(r.y, r.yMax(), normalized.y)};
    }
    static Vec2 PointToNormalized(const Rect& r, Vec2 point) {
        return {Mathf::InverseLerp(r.x, r.xMax(), point.x), Mathf::InverseLerp(r.y, r.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    // Gives the same area with a non-negative size by sorting each pair of edges: x 5 with width
    // -3 becomes x 2 with width 3.
    Rect Normalized() const {
        return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()), Mathf::Max(xMin(), xMax()),
                          Mathf::Max(yMin(), yMax()));
    }
};

// Defined out here because Rect is still an incomplete type inside its own body.
inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace landrix
