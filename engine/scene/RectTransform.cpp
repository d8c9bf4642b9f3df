/*
 * Computes UI rectangles on demand by walking up the parent chain; no rectangle is cached. The
 * stored placement is the transform's local position, and the anchored position is derived from it
 * by subtracting the anchor reference. A layout change moves that reference, so the setters record
 * anchored positions first and write them back afterwards.
 */
#include "engine/scene/RectTransform.h"

#include <utility>
#include <vector>

namespace landrix {

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect();
}

Rect RectTransform::GetRect() const {
    // For a parent 800 wide, anchors 0.25 to 0.75 and a size delta of -20, the width is 800 * 0.5
    // - 20 = 380. A pivot of 0.5 then puts the left edge at -190.
    const Vec2 size = ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-_pivot * size, size);
}

Vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    return parent.position() + parent.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec3 local = LocalPosition();
    return Vec2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 local = AnchorReference() + position;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
}

void RectTransform::KeepAnchoredPositions(const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    auto collect = [&](auto& self, RectTransform& node) -> void {
        kept.emplace_back(&node, node.AnchoredPosition());
        // The walk stops at a child without a rectangle: elements below it measure against a
        // zero-sized parent, so this change can't affect them.
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (auto* child = dynamic_cast<RectTransform*>(&node.GetChild(i))) self(self, *child);
        }
    };
    collect(collect, *this);
    change();
    for (auto& [node, position] : kept) node->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    KeepAnchoredPositions([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    KeepAnchoredPositions([&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(Vec2 pivot) {
    KeepAnchoredPositions([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    KeepAnchoredPositions([&] { _sizeDelta = sizeDelta; });
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vec2::one - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The upper-right corner stays put. With width 100, pivot 0.5 and position 0, moving the
    // minimum from -50 to -30 gives change 20, position 10 and width 80, so the maximum is still
    // 50.
    const Vec2 change = offset - OffsetMin();
    const Vec2 position = AnchoredPosition() + change * (Vec2::one - _pivot);
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    // Here the lower-left corner stays put, so the pivot moves by its own share of the change.
    // Moving the maximum from 50 to 70 in the same element gives position 10 and width 120, with
    // the minimum still -50.
    const Vec2 change = offset - OffsetMax();
    const Vec2 position = AnchoredPosition() + change * _pivot;
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    return {Vec3(rect.xMin(), rect.yMin(), 0), Vec3(rect.xMin(), rect.yMax(), 0),
            Vec3(rect.xMax(), rect.yMax(), 0), Vec3(rect.xMax(), rect.yMin(), 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& corner : corners) corner = TransformPoint(corner);
    return corners;
}

}  // namespace landrix
