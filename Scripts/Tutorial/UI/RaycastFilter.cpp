/*
 * Decides which presses a full-screen graphic catches, from one movable rectangle and a mode. Both
 * area methods record the original rectangle first, then place the new one and set the mode, and
 * Raycast reads that state for each press.
 */
#include "Scripts/Tutorial/UI/RaycastFilter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace landrix {

void RaycastFilter::RecordDefaults() {
    // Recording happens once; a later call would otherwise store an already moved rectangle as the
    // default. Without a mask it stays open for a later try.
    if (_defaultsRecorded || !_maskTransform) return;
    _defaultsRecorded = true;
    _defaultPos = _maskTransform->Position();
    _defaultSize = _maskTransform->GetRect().size();
    _filterMode = DEFAULT_FILTER_MODE;
}

void RaycastFilter::Place(Vec3 position, Vec2 size) {
    if (!_maskTransform) return;
    // The rectangle is anchored at one point, so its size is its size delta.
    _maskTransform->SetAnchorMax(_maskTransform->AnchorMin());
    _maskTransform->SetSizeDelta(size);
    // Set last, so the final position does not depend on the anchor and size changes above.
    _maskTransform->SetPosition(position);
}

void RaycastFilter::ResetFilterArea() {
    // Covers a call that arrives before Awake has recorded the defaults.
    RecordDefaults();
    Place(_defaultPos, _defaultSize);
    _filterMode = FilterMode::BlockRaycastsInsideMask;
}

void RaycastFilter::UpdateFilterArea(const ClickArea& clickArea, FilterMode newMode) {
    RecordDefaults();
    Place(clickArea.Center, clickArea.Size);
    _filterMode = newMode;
}

bool RaycastFilter::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
    const bool inside =
        _maskTransform && RectTransformUtility::RectangleContainsScreenPoint(*_maskTransform, screenPoint, eventCamera);
    // The mode flips the result: a press inside gives true in the inside mode and false in the
    // outside mode. With no mask every press counts as outside, so the outside mode catches all
    // and the inside mode none.
    return inside != (_filterMode == FilterMode::BlockRaycastsOutsideMask);
}

bool RaycastFilter::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    // The graphic's own hit test has to pass as well.
    return Graphic::Raycast(screenPoint, eventCamera) && IsRaycastLocationValid(screenPoint, eventCamera);
}

}  // namespace landrix
