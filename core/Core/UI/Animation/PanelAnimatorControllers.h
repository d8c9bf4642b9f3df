#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace landrix {

// The animator controllers panels play, built in code. Every one speaks the panel protocol: from
// any state "play_show" runs "panel_showing" for `seconds` into "ui_panel_anim_show" (at once with
// "use_instance"), and "play_hide" runs "panel_hiding" into "ui_panel_anim_hide". What moves is
// PanelAnimationPose's business, so one shape serves the fade, the scale-in and the slides.
namespace PanelAnimatorControllers {

inline constexpr const char* ShowingState = "panel_showing";
inline constexpr const char* HidingState = "panel_hiding";

std::shared_ptr<const AnimatorController> Make(const char* name, float seconds);

}  // namespace PanelAnimatorControllers

}  // namespace landrix
