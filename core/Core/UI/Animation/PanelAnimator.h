#pragma once

#include "core/Core/UI/Animation/AnimationConfig.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"

namespace landrix {

// One animator of a panel with its show and hide configurations. Every panel animator controller
// offers the triggers "play_show" / "play_hide", the bools "use_instance" / "use_scale", the ints
// "horizontal_align" / "vertical_align", and the end states "ui_panel_anim_show" /
// "ui_panel_anim_hide" in layer 0.
class PanelAnimator {
public:
    static constexpr const char* ShowEndState = "ui_panel_anim_show";
    static constexpr const char* HideEndState = "ui_panel_anim_hide";

    PanelAnimator() = default;
    PanelAnimator(Ref<Animator> animator, const AnimationConfig* showConfig = nullptr,
                  const AnimationConfig* hideConfig = nullptr);

    const Ref<Animator>& GetAnimator() const { return _animator; }
    const AnimationConfig& ShowConfig() const { return _showConfig; }
    const AnimationConfig& HideConfig() const { return _hideConfig; }

    // Sets the parameters and the trigger, then evaluates the animator once with no elapsed time so
    // the trigger takes effect in this frame. std::logic_error without an animator.
    void PlayShow(bool instantShow) const;
    void PlayHide(bool instantHide) const;
    // Whether layer 0 stands in the end state (a transition into it must have finished); an
    // animator that is gone counts as finished.
    bool IsShowed() const;
    bool IsHidden() const;

private:
    void Play(const AnimationConfig& config, bool instant, int setTrigger, int resetTrigger) const;
    bool IsIn(const char* stateName) const;

    Ref<Animator> _animator;
    AnimationConfig _showConfig;
    AnimationConfig _hideConfig;
};

}  // namespace landrix
