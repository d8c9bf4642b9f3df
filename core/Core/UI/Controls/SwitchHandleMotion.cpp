/*
 * Moves the switch handle a little each frame towards the side that the animator's on parameter
 * names, updating the sprite and background along the way.
 */
#include "core/Core/UI/Controls/SwitchHandleMotion.h"

#include <algorithm>

#include "core/Core/UI/Controls/SwitchButton.h"
#include "engine/anim/Animator.h"
#include "engine/async/Time.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace landrix {

void SwitchHandleMotion::Setup(SwitchButton& target, Animator& animator) {
    _switch = &target;
    _animator = &animator;
}

void SwitchHandleMotion::Update() {
    if (!_switch || !_animator || !_switch->_handle) return;
    const float goal = _animator->GetBool(_switch->_isOnParam) ? 1.0f : 0.0f;
    // Jumps to the goal on the first frame or in instant mode. Since before is read afterwards, a
    // jump causes no sprite swap here; SwitchButton::Initialize sets the sprite itself.
    if (_position < 0.0f || _animator->GetBool(_switch->_instant)) _position = goal;
    const float before = _position;
    // Example: 0.15 seconds and a frame of 0.03 s give a step of 0.2, so a full slide takes about
    // five frames. Zero or negative Seconds arrive in one step.
    const float step = Seconds > 0.0f ? Time::UnscaledDeltaTime() / Seconds : 1.0f;
    // Clamped so it can't overshoot; a click mid-slide turns the handle around from where it is.
    _position = goal > _position ? std::min(goal, _position + step) : std::max(goal, _position - step);
    if ((before < 0.5f) != (_position < 0.5f)) _switch->OnNeedSwitchSprite();
    const Vec2 off = _switch->_handleOffPosition, on = _switch->_handleOnPosition;
    _switch->_handle->SetAnchoredPosition(off + (on - off) * _position);
    if (_switch->_onBackground && _position == goal) _switch->_onBackground->SetActive(goal > 0.5f);
}

}  // namespace landrix
