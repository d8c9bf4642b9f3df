/*
 * Passes the frame's scaled or unscaled time step, as the mode selects, to the playback.
 */
#include "engine/anim/Animator.h"

#include "engine/async/Time.h"

namespace landrix {

void Animator::Update() {
    AnimatorPlayback::Update(_updateMode == AnimatorUpdateMode::Normal ? Time::DeltaTime()
                                                                       : Time::UnscaledDeltaTime());
}

}  // namespace landrix
