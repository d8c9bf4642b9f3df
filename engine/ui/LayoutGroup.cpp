/*
 * Measures a layout group's children and places them along its line and across it. Measuring is
 * recursive: PreferredSize asks a child's components, and a nested group among them answers
 * through Preferred. SetLayout works out every size and offset first and writes to the children's
 * transforms only at the end, so a nested group has to be laid out after the group around it.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace landrix {
namespace {

// Inactive children and those without a RectTransform are left out here, so they take neither a
// slot nor a gap of spacing.
std::vector<RectTransform*> ActiveChildren(const Transform& parent) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&parent.GetChild(i));
        if (child && child->GetGameObject().ActiveSelf()) children.push_back(child);
    }
    return children;
}

float SizeOn(const RectTransform& rect, int axis) {
    return axis == 0 ? rect.GetRect().width : rect.GetRect().height;
}

}  // namespace

float LayoutGroup::PreferredSize(const RectTransform& child, int axis) {
    float size = 0.0f;
    for (auto* component : child.GetComponents<Component>()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled()) continue;
        size = std::max(size, axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
    }
    return size;
}

float LayoutGroup::Preferred(int axis) const {
    const auto children = ActiveChildren(GetTransform());
    // Axis 1 runs along a vertical group, axis 0 along a horizontal one. Sizes add up along the
    // line, while across it the largest child decides.
    const bool along = (axis == 1) == _vertical;
    float total = 0.0f;
    for (auto* child : children) {
        const float size = _childControl[axis] ? PreferredSize(*child, axis) : SizeOn(*child, axis);
        total = along ? total + size : std::max(total, size);
    }
    // The empty check keeps the unsigned size() - 1 from wrapping round when there are no
    // children.
    if (along && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
    return total + (axis == 0 ? _padding.Left + _padding.Right : _padding.Top + _padding.Bottom);
}

void LayoutGroup::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const auto children = ActiveChildren(*rect);
    if (children.empty()) return;
    const Rect area = rect->GetRect();
    const float inner[2] = {area.width - _padding.Left - _padding.Right,
                            area.height - _padding.Top - _padding.Bottom};
    // Fractions of free space put before a child: 0 left / top, 1 right / bottom.
    const float alignment[2] = {AnchorColumn(_childAlignment), AnchorRow(_childAlignment)};
    const int alongAxis = _vertical ? 1 : 0;
    const int acrossAxis = 1 - alongAxis;
    const std::size_t count = children.size();

    std::vector<float> sizes[2];
    std::vector<float> offsets[2];
    // Along the line.
    float total = _spacing * static_cast<float>(count - 1);
    for (auto* child : children) {
        sizes[alongAxis].push_back(_childControl[alongAxis] ? PreferredSize(*child, alongAxis)
                                                            : SizeOn(*child, alongAxis));
        total += sizes[alongAxis].back();
    }
    // Negative when the children overflow; nothing is shrunk then, and the line spills out
    // according to the alignment. With 300 units inside, controlled children of 100 and 50 and
    // spacing 10, leftover is 140 and the share 70, so the slots are 170 and 120 long and start at
    // 0 and 180.
    const float leftover = inner[alongAxis] - total;
    const bool expand = _childForceExpand[alongAxis] && leftover > 0.0f;
    const float share = expand ? leftover / static_cast<float>(count) : 0.0f;
    float cursor = expand ? 0.0f : leftover * alignment[alongAxis];
    for (std::size_t i = 0; i < count; ++i) {
        float slot = sizes[alongAxis][i] + share;
        // A controlled child grows to its whole slot, which makes the alignment term below 0; an
        // uncontrolled one keeps its size and is aligned within the slot.
        if (_childControl[alongAxis]) sizes[alongAxis][i] = slot;
        offsets[alongAxis].push_back(cursor + (slot - sizes[alongAxis][i]) * alignment[alongAxis]);
        cursor += slot + _spacing;
    }
    // Across the line.
    for (auto* child : children) {
        float size = SizeOn(*child, acrossAxis);
        if (_childControl[acrossAxis]) {
            size = _childForceExpand[acrossAxis] ? inner[acrossAxis] : PreferredSize(*child, acrossAxis);
        }
        sizes[acrossAxis].push_back(size);
        offsets[acrossAxis].push_back((inner[acrossAxis] - size) * alignment[acrossAxis]);
    }

    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = *children[i];
        const float width = sizes[0][i];
        const float height = sizes[1][i];
        const float left = _padding.Left + offsets[0][i];
        const float top = _padding.Top + offsets[1][i];
        const Vec2 pivot = child.Pivot();
        // With both anchors on the parent's top left corner, the size delta is the full size and
        // the position runs from that corner to the pivot. Upwards is positive, hence the minus:
        // top 10, height 40 and pivot.y 0.5 give -30.
        child.SetAnchorMin(Vec2(0, 1));
        child.SetAnchorMax(Vec2(0, 1));
        child.SetSizeDelta(Vec2(width, height));
        child.SetAnchoredPosition(Vec2(left + width * pivot.x, -(top + height * (1.0f - pivot.y))));
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Parents first: a group sizes its children from their preferred sizes (worked out on demand),
    // and a nested group then places its own children in the size it was given.
    for (auto* group : root.GetComponentsInChildren<LayoutGroup>()) group->SetLayout();
}

}  // namespace landrix
