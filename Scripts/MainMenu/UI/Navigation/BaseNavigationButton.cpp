/*
 * Mirrors the button's state into its toggle from Initialize until Dispose: Active makes the
 * toggle interactable, while any other state, such as Locked, turns that off.
 */
#include "Scripts/MainMenu/UI/Navigation/BaseNavigationButton.h"

#include "engine/ui/Toggle.h"

namespace landrix {

void BaseNavigationButton::Initialize() {
    _stateDisposable = State().Subscribe([this](const NavigationButtonState& state) { UpdateButtonState(state); });
}

void BaseNavigationButton::Dispose() {
    _stateDisposable.Dispose();
}

void BaseNavigationButton::UpdateButtonState(NavigationButtonState state) {
    if (Toggle* toggle = _toggleButton.Get()) toggle->SetInteractable(state == NavigationButtonState::Active);
}

}  // namespace landrix
