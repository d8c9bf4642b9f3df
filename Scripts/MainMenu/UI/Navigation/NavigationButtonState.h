/*
 * The states a tab button can report; only Active leaves its toggle interactable.
 */
#pragma once

#include <cstdint>

namespace landrix {

enum class NavigationButtonState : std::int32_t { Locked = 0, Active = 1 };

}  // namespace landrix
