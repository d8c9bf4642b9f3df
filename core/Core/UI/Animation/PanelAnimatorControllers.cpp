/*
 * Builds a four-state controller: two timed states that play the show and the hide, and two end
 * states of zero length where they come to rest. PanelAnimator sets the parameters that choose
 * between them, and PanelAnimationPose reads the resulting state to move the panel.
 */
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"

#include "core/Core/UI/Animation/PanelAnimator.h"

namespace landrix::PanelAnimatorControllers {

std::shared_ptr<const AnimatorController> Make(const char* name, float seconds) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddParameter("play_show", AnimatorParameterType::Trigger);
    controller->AddParameter("play_hide", AnimatorParameterType::Trigger);
    controller->AddParameter("use_instance", AnimatorParameterType::Bool);
    controller->AddParameter("use_scale", AnimatorParameterType::Bool);
    controller->AddParameter("horizontal_align", AnimatorParameterType::Int);
    controller->AddParameter("vertical_align", AnimatorParameterType::Int);
    controller->AddState(PanelAnimator::HideEndState, 0.0f);
    controller->AddState(ShowingState, seconds);
    controller->AddState(PanelAnimator::ShowEndState, 0.0f);
    controller->AddState(HidingState, seconds);
    // The two "play_show" transitions exclude each other through "use_instance", so exactly one
    // matches: straight to the end state, or through the timed one. The hide pair below works
    // alike.
    controller->AddAnyStateTransition(PanelAnimator::ShowEndState).If("play_show").If("use_instance");
    controller->AddAnyStateTransition(ShowingState).If("play_show").IfNot("use_instance");
    // Exit time 1 means the whole state has played: with 0.3 seconds at speed 2, the end state
    // follows after about 0.15 s, and only then can IsShowed become true.
    controller->AddTransition(ShowingState, PanelAnimator::ShowEndState).SetExitTime(1.0f);
    controller->AddAnyStateTransition(PanelAnimator::HideEndState).If("play_hide").If("use_instance");
    controller->AddAnyStateTransition(HidingState).If("play_hide").IfNot("use_instance");
    controller->AddTransition(HidingState, PanelAnimator::HideEndState).SetExitTime(1.0f);
    return controller;
}

}  // namespace landrix::PanelAnimatorControllers
