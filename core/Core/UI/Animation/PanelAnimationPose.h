#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CanvasGroup;
class RectTransform;

// Moves a panel's root as its animator plays the panel protocol: a fade of the canvas group, a
// scale from `StartScale` when "use_scale" is set, and a slide in from (or out to) the screen edge
// that "horizontal_align" / "vertical_align" name. Applied after the animators have updated.
class PanelAnimationPose final : public Component {
public:
    enum class Kind : std::uint8_t { Fade, Scale, Slide };

    void Setup(Kind kind, Ref<Animator> animator, Ref<CanvasGroup> group, float startScale = 0.6f);

    // How far into the show the pose stands: 0 hidden, 1 shown.
    float Progress() const { return _progress; }

protected:
    void LateUpdate() override;

private:
    void Apply();

    Kind _kind = Kind::Fade;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _group;
    float _startScale = 0.6f;
    float _progress = 0.0f;
    bool _hasRest = false;
    Vec2 _restPosition;
};

}  // namespace landrix
