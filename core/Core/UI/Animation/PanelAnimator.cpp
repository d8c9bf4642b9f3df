/*
 * Starts one animator's show or hide and reports when it has arrived. PlayShow and PlayHide both
 * go through Play, differing only in the configuration and in which trigger is set and which is
 * cleared; IsShowed and IsHidden then compare layer 0 with the matching end state. Nothing here
 * waits: PanelAnimationController polls these checks.
 */
#include "core/Core/UI/Animation/PanelAnimator.h"

#include <stdexcept>

namespace landrix {

namespace {

// Hashed once, on the first call of Ids(), and shared by all panel animators. The names must match
// the parameters that the controllers declare.
struct ParameterIds {
    int PlayHide = AnimatorPlayback::StringToHash("play_hide");
    int PlayShow = AnimatorPlayback::StringToHash("play_show");
    int UseScale = AnimatorPlayback::StringToHash("use_scale");
    int VerticalAlign = AnimatorPlayback::StringToHash("vertical_align");
    int HorizontalAlign = AnimatorPlayback::StringToHash("horizontal_align");
    int UseInstance = AnimatorPlayback::StringToHash("use_instance");
};

const ParameterIds& Ids() {
    static const ParameterIds ids;
    return ids;
}

}  // namespace

// Copies the configurations, so the pointers need only be valid during this call; null selects the
// defaults.
PanelAnimator::PanelAnimator(Ref<Animator> animator, const AnimationConfig* showConfig,
                             const AnimationConfig* hideConfig)
    : _animator(std::move(animator)),
      _showConfig(showConfig ? *showConfig : AnimationConfig()),
      _hideConfig(hideConfig ? *hideConfig : AnimationConfig()) {}

void PanelAnimator::PlayShow(bool instantShow) const {
    Play(_showConfig, instantShow, Ids().PlayShow, Ids().PlayHide);
}

void PanelAnimator::PlayHide(bool instantHide) const {
    Play(_hideConfig, instantHide, Ids().PlayHide, Ids().PlayShow);
}

void PanelAnimator::Play(const AnimationConfig& config, bool instant, int setTrigger, int resetTrigger) const {
    Animator* animator = _animator.Get();
    if (!animator) throw std::logic_error("A panel animator needs an animator component");
    // Comes first so the parameters and trigger below reach the controller that will play. The
    // override is not undone afterwards, so later plays without one keep using it.
    if (config.OverrideAnimatorController()) animator->SetController(config.OverrideAnimatorController());
    animator->SetSpeed(config.Speed());
    animator->SetBool(Ids().UseInstance, instant || config.UseInstance());
    animator->SetInteger(Ids().HorizontalAlign, static_cast<int>(config.HorizontalAlign()));
    animator->SetInteger(Ids().VerticalAlign, static_cast<int>(config.VerticalAlign()));
    animator->SetBool(Ids().UseScale, config.UseScale());
    // A trigger left over from the opposite direction could otherwise fire later and send the
    // panel back.
    animator->ResetTrigger(resetTrigger);
    animator->SetTrigger(setTrigger);
    animator->Update(0.0f);
}

bool PanelAnimator::IsShowed() const { return IsIn(ShowEndState); }

bool PanelAnimator::IsHidden() const { return IsIn(HideEndState); }

bool PanelAnimator::IsIn(const char* stateName) const {
    Animator* animator = _animator.Get();
    // Keeps a pass from waiting until its timeout for an animator destroyed midway. Play, by
    // contrast, throws when there is none to start.
    if (!animator) return true;
    return animator->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

}  // namespace landrix
