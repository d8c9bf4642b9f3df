/*
 * Keeps the list of showing panels in step with the states of the registered loaders. AddLoader
 * subscribes to a loader's state, and the changes arrive in OnLoaderState, which lists or drops
 * the panel and tells listeners. RemoveLoader ends that subscription and drops a panel still
 * listed. IsAnyPopupShown reads the loaders' states directly, not the list.
 */
#include "core/Core/UI/Loaders/PanelHelper.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Loaders/PanelLoader.h"
#include "core/Core/UI/Panel.h"

namespace landrix {

std::string_view ToString(PanelLoaderState state) {
    switch (state) {
        case PanelLoaderState::Unloaded: return "Unloaded";
        case PanelLoaderState::Loading: return "Loading";
        case PanelLoaderState::Loaded: return "Loaded";
        case PanelLoaderState::Showing: return "Showing";
    }
    return "Unknown";
}

void PanelHelper::AddLoader(IPanelLoader& loader) {
    if (_registeredLoaders.count(&loader))
        throw std::logic_error("Duplicated panel loader: " + std::string(loader.Describe()));
    // The slot is made before Subscribe, so the loader already counts as registered if the
    // callback runs during the subscription.
    auto& slot = _registeredLoaders[&loader];
    slot = loader.State().Subscribe([this, &loader](PanelLoaderState) { OnLoaderState(loader); });
}

void PanelHelper::RemoveLoader(IPanelLoader& loader) {
    auto found = _registeredLoaders.find(&loader);
    if (found == _registeredLoaders.end())
        throw std::logic_error("Unexpected panel loader: " + std::string(loader.Describe()));
    found->second.Dispose();
    _registeredLoaders.erase(found);
    if (auto panel = _registeredPanels.find(&loader); panel != _registeredPanels.end()) {
        std::erase(_panels, panel->second);
        _registeredPanels.erase(panel);
        _panelsChanged.Invoke();
    }
}

void PanelHelper::OnLoaderState(IPanelLoader& loader) {
    if (loader.State().Value() == PanelLoaderState::Showing) {
        Panel* panel = loader.GetPanel();
        // A repeated Showing from one loader replaces its old entry, so the list does not hold the
        // panel twice.
        if (auto previous = _registeredPanels.find(&loader); previous != _registeredPanels.end())
            std::erase(_panels, previous->second);
        _registeredPanels[&loader] = panel;
        if (!panel) return;
        if (!panel->IsBannerRequired() && _adsMediator && _adsMediator->IsBannerRequired().Value()) {
            // The shared pointer lets the hold outlive this function: the banner stays disabled
            // until the panel runs its de-initializers.
            auto hold = std::make_shared<Subscription>(_adsMediator->TemporaryDisableBanner());
            panel->AddDeInitializer([hold]() -> Task<> {
                hold->Dispose();
                co_return;
            });
        }
        _panels.push_back(panel);
        _panelsChanged.Invoke();
        return;
    }
    auto entry = _registeredPanels.find(&loader);
    // A change to Loading or Loaded before the panel has shown finds no entry, so listeners hear
    // nothing.
    if (entry == _registeredPanels.end()) return;
    std::erase(_panels, entry->second);
    _registeredPanels.erase(entry);
    _panelsChanged.Invoke();
}

bool PanelHelper::IsAnyPopupShown(const std::vector<std::type_index>& exceptions) const {
    for (const auto& [loader, subscription] : _registeredLoaders) {
        if (!loader->IsPopup() || loader->State().Value() != PanelLoaderState::Showing) continue;
        // Types are matched exactly: naming a base class among the exceptions does not excuse a
        // popup of a derived type.
        if (std::find(exceptions.begin(), exceptions.end(), loader->PanelType()) == exceptions.end()) return true;
    }
    return false;
}

}  // namespace landrix
