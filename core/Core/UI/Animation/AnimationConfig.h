/*
 * Holds the settings for one play of an animator, each with a default that makes an unconfigured
 * animator start at once at normal speed. PanelAnimationController waits out the delay itself,
 * while PanelAnimator writes the speed, alignments and flags to the animator on each play.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace landrix {

// How one animator of a panel plays its show or its hide: content of the panel's template.
class AnimationConfig {
public:
    // The numbers matter: PanelAnimator passes them to the animator as ints, and
    // PanelAnimationPose compares against 1 and 2 directly, so renumbering here breaks the slides.
    enum class MoveHorizontalAlign : std::int32_t { Center = 0, Left = 1, Right = 2 };
    enum class MoveVerticalAlign : std::int32_t { Center = 0, Top = 1, Bottom = 2 };

    AnimationConfig() = default;
    // Speed comes before delay here, the reverse of the member order; swapping two floats at a
    // call site compiles silently.
    AnimationConfig(float speed, float delay, bool useScale, bool instant, MoveHorizontalAlign horizontalAlign,
                    MoveVerticalAlign verticalAlign, std::shared_ptr<const AnimatorController> overrideAnimatorController)
        : _delay(delay),
          _speed(speed),
          _useScale(useScale),
          _instant(instant),
          _horizontalAlign(horizontalAlign),
          _verticalAlign(verticalAlign),
          _overrideAnimatorController(std::move(overrideAnimatorController)) {}

    float Delay() const { return _delay; }
    float Speed() const { return _speed; }
    bool UseScale() const { return _useScale; }
    const std::shared_ptr<const AnimatorController>& OverrideAnimatorController() const {
        return _overrideAnimatorController;
    }
    // Combined by "or" with the caller's instant flag in PanelAnimator::Play, so true here skips
    // the animation even on a normal show or hide, though the delay is still waited out.
    bool UseInstance() const { return _instant; }
    void SetUseInstance(bool instant) { _instant = instant; }
    MoveHorizontalAlign HorizontalAlign() const { return _horizontalAlign; }
    void SetHorizontalAlign(MoveHorizontalAlign align) { _horizontalAlign = align; }
    MoveVerticalAlign VerticalAlign() const { return _verticalAlign; }
    void SetVerticalAlign(MoveVerticalAlign align) { _verticalAlign = align; }

    void Clone(const AnimationConfig& other) { *this = other; }

private:
    float _delay = 0.0f;
    float _speed = 1.0f;
    bool _useScale = false;
    bool _instant = false;
    MoveHorizontalAlign _horizontalAlign = MoveHorizontalAlign::Center;
    MoveVerticalAlign _verticalAlign = MoveVerticalAlign::Center;
    std::shared_ptr<const AnimatorController> _overrideAnimatorController;
};

}  // namespace landrix
