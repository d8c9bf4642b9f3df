#pragma once

#include <cstdint>
#include <string_view>

namespace landrix {

// Where a panel stands in its show and hide cycle.
enum class PanelState : std::int32_t { Hide = 0, Show = 1, Hiding = 2, Showing = 3 };

std::string_view ToString(PanelState state);

namespace PanelStateExtensions {
inline bool IsShownOrShowing(PanelState state) { return state == PanelState::Show || state == PanelState::Showing; }
inline bool IsHiddenOrHiding(PanelState state) { return state == PanelState::Hide || state == PanelState::Hiding; }
}  // namespace PanelStateExtensions

}  // namespace landrix
