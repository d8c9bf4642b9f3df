#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace landrix {

class RectTransform;

struct LayoutPadding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Places the active children of its RectTransform in a row (horizontal) or a column (vertical),
// in sibling order, inside the padding, `Spacing` apart, every LateUpdate and on
// LayoutRebuilder::ForceRebuildLayoutImmediate.
// - Along the line, a child whose size the group controls takes its preferred size (the largest
//   its ILayoutElement components give, else 0); otherwise it keeps its own. Space left over is
//   shared out when the group force-expands (into controlled sizes, or into slots the children
//   are aligned in), else the whole line is aligned by ChildAlignment.
// - Across the line, a controlled child fills the group when it force-expands, else takes its
//   preferred size; every child is aligned by ChildAlignment.
// Its own preferred size is what its children need, with padding and spacing.
class LayoutGroup : public Component, public ILayoutElement {
public:
    const LayoutPadding& Padding() const { return _padding; }
    void SetPadding(LayoutPadding padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    bool ChildControlWidth() const { return _childControl[0]; }
    void SetChildControlWidth(bool control) { _childControl[0] = control; }
    bool ChildControlHeight() const { return _childControl[1]; }
    void SetChildControlHeight(bool control) { _childControl[1] = control; }
    bool ChildForceExpandWidth() const { return _childForceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { _childForceExpand[0] = expand; }
    bool ChildForceExpandHeight() const { return _childForceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { _childForceExpand[1] = expand; }

    // Places the children now.
    void SetLayout();

    float PreferredWidth() const override { return Preferred(0); }
    float PreferredHeight() const override { return Preferred(1); }

    // A child's preferred size on an axis (0: width, 1: height).
    static float PreferredSize(const RectTransform& child, int axis);

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    void LateUpdate() override { SetLayout(); }

private:
    float Preferred(int axis) const;

    bool _vertical;
    LayoutPadding _padding;
    float _spacing = 0.0f;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControl[2] = {false, false};
    bool _childForceExpand[2] = {true, true};
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class LayoutRebuilder {
public:
    // Lays out every layout group in the subtree at once, outer groups before inner ones.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace landrix
