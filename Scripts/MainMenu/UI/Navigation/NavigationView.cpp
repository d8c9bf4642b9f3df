/*
 * Drives the tabs from their toggles. Initialize joins each complete pair to the toggle group and
 * opens a tab whose toggle is already on; after that, toggle changes arrive at
 * OnToggleValueChanged, which opens one tab or closes another. Opening runs the tab's Initialize,
 * then Show, then announces whether it wants the header.
 */
#include "Scripts/MainMenu/UI/Navigation/NavigationView.h"

#include <memory>

#include "Scripts/MainMenu/UI/Navigation/BaseNavigationButton.h"
#include "Scripts/MainMenu/UI/Navigation/BaseNavigationTab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace landrix {

void NavigationView::Initialize() {
    _lifecycleDisposable.emplace();
    for (const ToggleTabPair& pair : _toggleTabPairs) {
        Toggle* toggle = pair.Button() ? pair.Button()->ToggleButton() : nullptr;
        if (!toggle || !pair.Tab()) continue;
        if (ToggleGroup* group = _toggleGroup.Get()) group->RegisterToggle(*toggle);
        pair.Button()->Initialize();
        if (toggle->IsOn()) {
            _currentActiveTab = pair.Tab();
            ShowActiveTab();
        } else {
            pair.Tab()->Hide();
        }
        // Repeated equal values are dropped.
        auto last = std::make_shared<bool>(toggle->IsOn());
        _lifecycleDisposable->Add(toggle->OnValueChanged().Subscribe([this, pair, last](bool isOn) {
            // A toggle that starts on has its tab opened above and its last value set to true, so
            // a repeated true stops here instead of initializing the tab a second time.
            if (*last == isOn) return;
            *last = isOn;
            OnToggleValueChanged(pair, isOn);
        }));
    }
}

void NavigationView::ShowActiveTab() {
    if (!_currentActiveTab) return;
    _currentActiveTab->Initialize();
    _currentActiveTab->Show();
    _activeTabChanged.Invoke(_currentActiveTab->IsShowHeader());
}

void NavigationView::OnToggleValueChanged(const ToggleTabPair& pair, bool isToggleOn) {
    if (ToggleGroup* group = _toggleGroup.Get()) {
        if (auto* rect = group->GetGameObject().GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // Closing uses the pair's own tab rather than _currentActiveTab, so it does not matter whether
    // the old toggle's off or the new toggle's on arrives first.
    if (isToggleOn) {
        _currentActiveTab = pair.Tab();
        ShowActiveTab();
    } else {
        pair.Tab()->Hide();
        pair.Tab()->Dispose();
    }
}

void NavigationView::Dispose() {
    for (const ToggleTabPair& pair : _toggleTabPairs) {
        if (pair.Button()) pair.Button()->Dispose();
    }
    if (_currentActiveTab) _currentActiveTab->Dispose();
    _lifecycleDisposable.reset();
}

}  // namespace landrix
