#pragma once

#include <string_view>

#include "engine/anim/AnimatorPlayback.h"

namespace landrix::AnimatorExtensions {

// The name of a parameter slot left unset; its hash is never passed on to the animator.
inline constexpr std::string_view NONE_PARAMETER_NAME = "None";
inline constexpr int NoneValueHashParameter = AnimatorHash(NONE_PARAMETER_NAME);

// True when `id` is the hash of "None".
constexpr bool TryFoundNoneHashParameter(int id) {
    return id == NoneValueHashParameter;
}

// The animator's calls, skipped for the hash of "None" (the getter then returns 0).
inline void SetBoolWithValidateNone(AnimatorPlayback& animator, int id, bool value) {
    if (!TryFoundNoneHashParameter(id)) animator.SetBool(id, value);
}
inline void SetTriggerWithValidateNone(AnimatorPlayback& animator, int id) {
    if (!TryFoundNoneHashParameter(id)) animator.SetTrigger(id);
}
inline void SetFloatWithValidateNone(AnimatorPlayback& animator, int id, float value) {
    if (!TryFoundNoneHashParameter(id)) animator.SetFloat(id, value);
}
inline float GetFloatWithValidateNone(const AnimatorPlayback& animator, int id) {
    return TryFoundNoneHashParameter(id) ? 0.0f : animator.GetFloat(id);
}

}  // namespace landrix::AnimatorExtensions
