#pragma once

#include "Scripts/MainMenu/UI/Navigation/BaseNavigationButton.h"
#include "Scripts/MainMenu/UI/Navigation/BaseNavigationTab.h"

namespace landrix {

// The map's tab: the island itself is the content, with the header over it.
class MapNavigationTab final : public BaseNavigationTab {
public:
    bool IsShowHeader() const override { return true; }
};

// The map's button, always usable.
class MapNavigationButton final : public BaseNavigationButton {
public:
    const IReadOnlyReactiveProperty<NavigationButtonState>& State() const override { return _state; }

private:
    ReactiveProperty<NavigationButtonState> _state{NavigationButtonState::Active};
};

}  // namespace landrix
