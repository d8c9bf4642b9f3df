#pragma once

#include <cstdint>
#include <string_view>
#include <typeindex>

#include "core/Core/UI/Loaders/PanelOptions.h"
#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class Panel;
class Transform;

// What the panel registry and other code ask of any loader, whatever its panel type.
class IPanelLoader {
public:
    virtual ~IPanelLoader() = default;
    // The live panel, or null.
    virtual Panel* GetPanel() const = 0;
    virtual std::type_index PanelType() const = 0;
    virtual bool IsPopup() const = 0;
    virtual const IReadOnlyReactiveProperty<PanelLoaderState>& State() const = 0;
    virtual PanelOptions Options() const = 0;
    // "PanelLoaderFromCatalog<ExitPopup>": the loader's class and panel.
    virtual std::string_view Describe() const = 0;
};

// A loader of panels of type TPanel: openers load the panel, then show it.
template <class TPanel>
class IPanelLoaderT : public virtual IPanelLoader {
public:
    virtual TPanel* Panel() const = 0;
    virtual Task<std::int64_t> GetDownloadSize() = 0;
    virtual void PreloadPanel() = 0;
    virtual Task<TPanel*> LoadPanel() = 0;
    virtual Task<TPanel*> LoadPanel(Transform* parent) = 0;
    virtual Task<TPanel*> LoadPanel(PanelParentType parentType) = 0;
    virtual void SetDefaultParent(Transform* parent) = 0;
    virtual void SetDefaultParent(PanelParentType parentType) = 0;
};

}  // namespace landrix
