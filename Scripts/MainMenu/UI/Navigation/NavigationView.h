#pragma once

#include <optional>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BaseNavigationButton;
class BaseNavigationTab;
class ToggleGroup;

// A tab and the button that opens it.
struct ToggleTabPair {
    BaseNavigationTab* _tab = nullptr;
    BaseNavigationButton* _button = nullptr;

    BaseNavigationTab* Tab() const { return _tab; }
    BaseNavigationButton* Button() const { return _button; }
};

// The menu screen's tab bar: exclusive toggles, each showing its tab while it is on. Leaving a
// tab hides and disposes it; ActiveTabChanged tells whether the new tab wants the header.
class NavigationView final : public Component {
public:
    Ref<ToggleGroup> _toggleGroup;
    std::vector<ToggleTabPair> _toggleTabPairs;

    const Event<bool>& ActiveTabChanged() const { return _activeTabChanged; }
    BaseNavigationTab* CurrentActiveTab() const { return _currentActiveTab; }

    void Initialize();
    void Dispose();
    void ShowActiveTab();
    void OnToggleValueChanged(const ToggleTabPair& pair, bool isToggleOn);

private:
    BaseNavigationTab* _currentActiveTab = nullptr;
    std::optional<CompositeDisposable> _lifecycleDisposable;
    Event<bool> _activeTabChanged;
};

}  // namespace landrix
