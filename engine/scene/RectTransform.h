#pragma once

#include <array>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Transform.h"

namespace landrix {

// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
// - The anchors (0..1 of the parent's rectangle) give the reference the element hangs from; with
//   anchorMin != anchorMax the element stretches with the parent.
// - The size is the anchors' span of the parent's size plus sizeDelta; the pivot (0..1 of the
//   element's own rectangle) is the point that the anchored position places and that rotation and
//   scale turn about.
// - A parent that is not a rectangle (or none) counts as a rectangle of zero size at its origin.
// Changing anchors, pivot or size keeps the anchored positions of this element and of its
// descendants, so children follow a resized parent as their anchors say.
class RectTransform final : public Transform {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The pivot's position relative to the anchors' reference point, in the parent's space.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The lower-left and upper-right corners relative to their anchors.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    // The rectangle in the element's local space (the pivot at the origin).
    Rect GetRect() const;
    // The corners in the element's local space and in the world: bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;

private:
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    // Applies a change of this element's layout while keeping the anchored positions below it.
    void KeepAnchoredPositions(const std::function<void()>& change);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace landrix
