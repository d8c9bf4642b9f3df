#pragma once

#include "Scripts/MainMenu/UI/Navigation/NavigationButtonState.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Toggle;

// The tab bar's button of one tab: its toggle is interactable while the button's state is Active.
class BaseNavigationButton : public Component {
public:
    Ref<Toggle> _toggleButton;

    Toggle* ToggleButton() const { return _toggleButton.Get(); }

    virtual const IReadOnlyReactiveProperty<NavigationButtonState>& State() const = 0;
    // Follows the state from now on.
    virtual void Initialize();
    virtual void Dispose();

    void UpdateButtonState(NavigationButtonState state);

private:
    Subscription _stateDisposable;
};

}  // namespace landrix
