/*
 * Turns the animator's current state into a visible pose. After each frame's animation, Apply
 * reads layer 0, derives a progress from 0 to 1, eases it, and from that one value sets the
 * group's alpha, the scale and the slide position. The animator itself moves nothing, so state
 * names and parameters must match those in PanelAnimatorControllers.
 */
#include "core/Core/UI/Animation/PanelAnimationPose.h"

#include <algorithm>

#include "core/Core/UI/Animation/PanelAnimator.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"

namespace landrix {

void PanelAnimationPose::Setup(Kind kind, Ref<Animator> animator, Ref<CanvasGroup> group, float startScale) {
    _kind = kind;
    _animator = std::move(animator);
    _group = std::move(group);
    _startScale = startScale;
    // Poses the panel immediately, so it isn't drawn at its authored look before the first
    // LateUpdate.
    Apply();
}

void PanelAnimationPose::LateUpdate() { Apply(); }

void PanelAnimationPose::Apply() {
    Animator* animator = _animator.Get();
    if (!animator) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float t = std::clamp(state.NormalizedTime, 0.0f, 1.0f);
    // A state with none of these names leaves the last progress in place. Hiding runs backwards: a
    // quarter of the way through, t = 0.25 gives a progress of 0.75.
    if (state.IsName(PanelAnimator::ShowEndState))
        _progress = 1.0f;
    else if (state.IsName(PanelAnimator::HideEndState))
        _progress = 0.0f;
    else if (state.IsName(PanelAnimatorControllers::ShowingState))
        _progress = t;
    else if (state.IsName(PanelAnimatorControllers::HidingState))
        _progress = 1.0f - t;
    // Fast at first, slow near 1: progress 0.5 becomes 0.75, which with a start scale of 0.6 gives
    // a scale of 0.6 + 0.4 * 0.75 = 0.9.
    const float eased = _progress * (2.0f - _progress);  // out-quad

    if (auto* group = _group.Get()) group->SetAlpha(eased);
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (_kind == Kind::Scale || animator->GetBool("use_scale")) {
        const float scale = _startScale + (1.0f - _startScale) * eased;
        GetTransform().SetLocalScale(Vec3(scale, scale, 1.0f));
    }
    if (_kind == Kind::Slide && rect) {
        // Captured once, before the first slide moves the rect. Reading it again later would take
        // a half-slid position as the resting place.
        if (!_hasRest) {
            _restPosition = rect->AnchoredPosition();
            _hasRest = true;
        }
        const int horizontal = animator->GetInteger("horizontal_align");
        const int vertical = animator->GetInteger("vertical_align");
        const float width = static_cast<float>(Screen::Width());
        const float height = static_cast<float>(Screen::Height());
        Vec2 from = _restPosition;
        // Example: width 1000, left alignment and a rest x of 0 start at -1000; at eased 0.75 the
        // x is -250. With both alignments at 0, start and rest coincide and nothing slides.
        if (horizontal == 1) from.x -= width;
        if (horizontal == 2) from.x += width;
        if (vertical == 1) from.y += height;
        if (vertical == 2) from.y -= height;
        rect->SetAnchoredPosition(Vec2(from.x + (_restPosition.x - from.x) * eased,
                                       from.y + (_restPosition.y - from.y) * eased));
    }
}

}  // namespace landrix
