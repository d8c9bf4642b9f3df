#pragma once

#include <string>

#include "core/Core/UI/Loaders/PanelLoader.h"
#include "engine/scene/GameObject.h"

namespace landrix {

// A loader of a panel that lies in a scene already: it is deactivated at once, placed under the
// chosen parent when loaded, deactivated after its hide and put back where it was.
template <class TPanel>
class PanelLoaderFromScene final : public PanelLoader<TPanel> {
public:
    LANDRIX_BASE(PanelLoader<TPanel>);

    PanelLoaderFromScene(TPanel* panel, PanelOptions options)
        : PanelLoader<TPanel>(PanelParent{std::nullopt, panel ? panel->GetTransform().Parent() : nullptr}, options,
                              "PanelLoaderFromScene"),
          _instance(panel) {
        if (panel) panel->GetGameObject().SetActive(false);
    }

    Task<std::int64_t> GetDownloadSize() override { co_return 0; }

protected:
    std::string GetLocationName() const override {
        auto* panel = _instance.Get();
        return "(Scene) " + (panel ? panel->GetGameObject().Name() : std::string("null"));
    }
    bool LoadSync() override { return static_cast<bool>(_instance); }
    Task<bool> LoadAsync(CancellationToken) override { co_return static_cast<bool>(_instance); }

    TPanel* Instantiate(Transform* panelParent) override {
        TPanel* panel = _instance.Get();
        if (!panel) return nullptr;
        _originalRoot = panel->GetTransform().Parent();
        if (panelParent != _originalRoot) panel->GetTransform().SetParent(panelParent, true);
        return panel;
    }
    void Destroy() override {
        if (auto* panel = _instance.Get()) panel->GetGameObject().SetActive(false);
    }
    void Unload() override {
        auto* panel = _instance.Get();
        if (panel && panel->GetTransform().Parent() != _originalRoot) panel->GetTransform().SetParent(_originalRoot, true);
    }

private:
    Ref<TPanel> _instance;
    Transform* _originalRoot = nullptr;
};

}  // namespace landrix
