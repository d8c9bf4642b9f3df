#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class IAdsMediator;
class IPanelLoader;
class Panel;

// The registry of panel loaders: which panels are showing, whether a popup is, and the banner
// kept hidden while a panel that must not be covered by it shows.
class PanelHelper {
public:
    void Construct(IAdsMediator* adsMediator) { _adsMediator = adsMediator; }

    // "Duplicated panel loader: {0}" for a loader registered already.
    void AddLoader(IPanelLoader& loader);
    // "Unexpected panel loader: {0}" for one that is not registered.
    void RemoveLoader(IPanelLoader& loader);
    // Whether a popup is showing whose type is not among `exceptions`.
    bool IsAnyPopupShown(const std::vector<std::type_index>& exceptions = {}) const;

    // The showing panels, in the order they began to show.
    const std::vector<Panel*>& Panels() const { return _panels; }
    const Event<>& OnPanelsChanged() const { return _panelsChanged; }

private:
    void OnLoaderState(IPanelLoader& loader);

    IAdsMediator* _adsMediator = nullptr;
    std::map<IPanelLoader*, Subscription> _registeredLoaders;
    std::map<IPanelLoader*, Panel*> _registeredPanels;
    std::vector<Panel*> _panels;
    Event<> _panelsChanged;
};

}  // namespace landrix
