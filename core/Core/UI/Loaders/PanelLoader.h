/*
 * Runs a panel from template to screen and back through one state: Unloaded, Loading, Loaded,
 * Showing. LoadPanel goes through LoadAndPlace, which has Preload fetch the template, then
 * instantiates it under the chosen parent and watches the panel's own state. When the panel
 * reports Showing the loader follows, and when it reports Hide, UnloadStep removes the instance
 * and perhaps the template. PanelHelper learns of this through the state property. Construct must
 * come before Initialize, and Dispose ends the loader's life.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "core/Core/UI/Panel.h"
#include "core/Core/UI/Popups/PopupBase.h"
#include "engine/app/Log.h"
#include "engine/async/Waits.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Id.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/RectTransform.h"

namespace landrix {

std::string_view ToString(PanelLoaderState state);

// Where a loader places its panel: one of the three UI roots, or a transform of its own.
struct PanelParent {
    // When set, this wins and Parent is ignored; when empty, Parent is used as it is, null
    // included.
    std::optional<PanelParentType> Embedded;
    Transform* Parent = nullptr;
};

// Creates a panel of type TPanel on demand, places it under its root, follows it while it shows
// and removes it when it has hidden. Concrete loaders say where the template comes from.
//
// The container that injects the loader owns it and must outlive it; flows still running when it
// is disposed end quietly.
template <class TPanel>
class PanelLoader : public IPanelLoaderT<TPanel>, public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IPanelLoaderT<TPanel>, IPanelLoader, IInitializable, IDisposable);

    // Stores addresses, not copies, so the services and roots must live as long as the loader uses
    // them.
    void Construct(Container& container, PanelHelper& helper, IModuleHistory& history,
                   Id<"GAME_POPUPS_ROOT_ID", RectTransform> gamePanelsRoot,
                   Id<"SYSTEM_POPUPS_ROOT_ID", RectTransform> systemPopupsRoot,
                   Id<"OVERLAY_POPUPS_ROOT_ID", RectTransform> overlayPopupsRoot) {
        _root = &container;
        _helper = &helper;
        _history = &history;
        _gamePanelsRoot = &gamePanelsRoot.Get();
        _systemPopupsRoot = &systemPopupsRoot.Get();
        _overlayPopupsRoot = &overlayPopupsRoot.Get();
    }

    // --- IPanelLoader ------------------------------------------------------------------------------
    landrix::Panel* GetPanel() const override { return _panel.Get(); }
    std::type_index PanelType() const override { return typeid(TPanel); }
    bool IsPopup() const override { return std::is_base_of_v<PopupBase, TPanel>; }
    const IReadOnlyReactiveProperty<PanelLoaderState>& State() const override { return _state; }
    PanelOptions Options() const override { return _options; }
    std::string_view Describe() const override { return _description; }

    // --- IPanelLoaderT -----------------------------------------------------------------------------
    TPanel* Panel() const override { return _panel.Get(); }
    // Takes the asynchronous path whatever the AsyncLoad option says. No one awaits the result; a
    // LoadPanel made meanwhile waits for this load instead of starting a second one.
    void PreloadPanel() override { Preload(false).Forget(); }
    Task<TPanel*> LoadPanel() override { return LoadAndPlace(std::nullopt); }
    Task<TPanel*> LoadPanel(Transform* parent) override { return LoadAndPlace(PanelParent{std::nullopt, parent}); }
    Task<TPanel*> LoadPanel(PanelParentType parentType) override {
        return LoadAndPlace(PanelParent{parentType, nullptr});
    }
    // The default is read after the template has loaded, so a change made during loading still
    // applies to that panel.
    void SetDefaultParent(Transform* parent) override { _defaultParent = PanelParent{std::nullopt, parent}; }
    void SetDefaultParent(PanelParentType parentType) override { _defaultParent = PanelParent{parentType, nullptr}; }

    // --- container hooks ---------------------------------------------------------------------------
    void Initialize() override {
        _moduleLoaded = _history->OnModuleLoaded().Subscribe([this](Container& module) { _current = &module; });
        _moduleUnloaded = _history->OnModuleUnloaded().Subscribe([this](Container&) { _current = nullptr; });
        // Registration comes before the start options are acted on, so the helper already follows
        // the state when the first load begins.
        _helper->AddLoader(*this);
        _registered = true;
        // ShowAtStart takes precedence over PreloadAtStart, because showing loads the template
        // anyway.
        if (PanelOptionsExtensions::HasFlagFast(_options, PanelOptions::ShowAtStart))
            ShowAtStart().Forget();
        else if (PanelOptionsExtensions::HasFlagFast(_options, PanelOptions::PreloadAtStart))
            PreloadPanel();
    }
    void Dispose() override {
        // The panel is terminated while _watch is still subscribed, so a Hide it reports here
        // still reaches UnloadStep.
        if (auto* panel = _panel.Get()) panel->Terminate();
        _moduleLoaded.Dispose();
        _moduleUnloaded.Dispose();
        _watch.Dispose();
        // RemoveLoader throws for an unknown loader, so the flag keeps a loader that was not
        // initialized, or was disposed before, from reaching it.
        if (_registered) _helper->RemoveLoader(*this);
        _registered = false;
        _lifetime->Cancel();
    }

protected:
    PanelLoader(PanelParent defaultParent, PanelOptions options, std::string loaderClass)
        : _defaultParent(defaultParent),
          _options(options),
          _loaderClass(std::move(loaderClass)),
          _description(_loaderClass + "<" + TypeName<TPanel>() + ">") {}

    virtual std::string GetLocationName() const = 0;
    // Returning false means the template could not be had; Preload turns that into Unloaded and an
    // exception.
    virtual bool LoadSync() = 0;
    virtual Task<bool> LoadAsync(CancellationToken token) = 0;
    // Null means the template holds no such panel. Nothing may be left in the scene then, since
    // the caller goes on to Unload without calling Destroy.
    virtual TPanel* Instantiate(Transform* panelParent) = 0;
    // Removes the instance and leaves the template loaded, so that KeepInMemory can make the next
    // panel from it. Unload gives up the template itself.
    virtual void Destroy() = 0;
    virtual void Unload() = 0;

    // The container of the module loaded now, else the loader's own.
    Container& CurrentContainer() const { return _current ? *_current : *_root; }

private:
    Task<> ShowAtStart() {
        TPanel* panel = co_await LoadPanel();
        co_await panel->ShowAsync();
    }

    // Callers that overlap share one load: a late one waits frame by frame while the state is
    // Loading. If that load ended in Loaded it returns at once; if it ended in Unloaded, the late
    // caller makes its own attempt.
    Task<> Preload(bool sync) {
        const CancellationToken token = _lifetime->Token();
        while (_state.Value() == PanelLoaderState::Loading) co_await NextFrame(token);
        if (_state.Value() == PanelLoaderState::Loaded || _state.Value() == PanelLoaderState::Showing) co_return;
        _state.SetValue(PanelLoaderState::Loading);
        bool loaded = false;
        try {
            if (sync) {
                loaded = LoadSync();
            } else {
                auto load = LoadAsync(token);
                loaded = co_await load;
            }
        } catch (const OperationCanceled&) {
            // Cancellation passes on unchanged, so it is neither logged nor reported as a failed
            // load.
            throw;
        } catch (const std::exception& error) {
            // A template load that throws must not leave the loader Loading for ever.
            Log::Exception(error);
            loaded = false;
        }
        if (loaded) {
            _state.SetValue(PanelLoaderState::Loaded);
            co_return;
        }
        // The state goes back before the throw, so a later call can try again instead of waiting
        // on Loading.
        _state.SetValue(PanelLoaderState::Unloaded);
        throw std::runtime_error("Failed to load panel " + TypeName<TPanel>() + " from " + GetLocationName());
    }

    Task<TPanel*> LoadAndPlace(std::optional<PanelParent> custom) {
        // A showing panel is refused here, while one that is placed but not yet shown is handed
        // out again below.
        if (_state.Value() == PanelLoaderState::Showing)
            throw std::logic_error(fmt::format("Can't load Panel {0} from state {1}",
                                               detail::CompilerTypeName<TPanel>(), ToString(_state.Value())));
        // Without AsyncLoad the template is loaded within this call, unless a preload is already
        // running, which is then awaited.
        auto preload = Preload(!PanelOptionsExtensions::HasFlagFast(_options, PanelOptions::AsyncLoad));
        co_await preload;
        Transform* parent = ChooseParent(custom ? *custom : _defaultParent);
        if (TPanel* placed = _panel.Get()) {
            // Loaded again before it was shown: the placed panel serves, nothing is left behind.
            if (parent && &placed->GetTransform() != parent && placed->GetTransform().Parent() != parent)
                placed->GetTransform().SetParent(parent, true);
            co_return placed;
        }
        TPanel* panel = Instantiate(parent);
        if (!panel) {
            // The template is dropped here even with KeepInMemory, since it cannot yield this
            // panel.
            Unload();
            _state.SetValue(PanelLoaderState::Unloaded);
            throw std::runtime_error("[" + _loaderClass + "]: Can't find " + TypeName<TPanel>() + " in " +
                                     GetLocationName());
        }
        _panel = Ref<TPanel>(panel);
        // Subscribe may report the present state at once. Reports are ignored until it has
        // returned, because a Hide at that point would destroy the panel just made.
        auto skipFirst = std::make_shared<bool>(true);
        _watch = panel->State().Subscribe([this, skipFirst](PanelState state) {
            if (*skipFirst) return;
            if (state == PanelState::Showing) _state.SetValue(PanelLoaderState::Showing);
            if (state == PanelState::Hide) UnloadStep();
        });
        *skipFirst = false;
        co_return panel;
    }

    Transform* ChooseParent(const PanelParent& parent) const {
        if (!parent.Embedded) return parent.Parent;
        switch (*parent.Embedded) {
            case PanelParentType::Game: return _gamePanelsRoot;
            case PanelParentType::System: return _systemPopupsRoot;
            case PanelParentType::Overlay: return _overlayPopupsRoot;
        }
        // Reached when the enum holds a value outside the three roots.
        throw std::out_of_range("Unexpected panel root. (Parameter 'Embedded')");
    }

    // The state is set last, so its subscribers find the panel already gone. With KeepInMemory the
    // loader goes from Showing to Loaded, and the next LoadPanel skips straight to Instantiate;
    // without it the loader goes to Unloaded and the template is fetched again.
    void UnloadStep() {
        Destroy();
        _panel = nullptr;
        _watch.Dispose();
        if (PanelOptionsExtensions::HasFlagFast(_options, PanelOptions::KeepInMemory)) {
            _state.SetValue(PanelLoaderState::Loaded);
        } else {
            Unload();
            _state.SetValue(PanelLoaderState::Unloaded);
        }
    }

    PanelParent _defaultParent;
    PanelOptions _options;
    std::string _loaderClass;
    std::string _description;
    ReactiveProperty<PanelLoaderState> _state{PanelLoaderState::Unloaded};
    Subscription _watch;
    Subscription _moduleLoaded;
    Subscription _moduleUnloaded;
    IModuleHistory* _history = nullptr;
    Container* _root = nullptr;
    // Null while no module is loaded; CurrentContainer then falls back to _root.
    Container* _current = nullptr;
    PanelHelper* _helper = nullptr;
    bool _registered = false;
    Ref<TPanel> _panel;
    RectTransform* _gamePanelsRoot = nullptr;
    RectTransform* _systemPopupsRoot = nullptr;
    RectTransform* _overlayPopupsRoot = nullptr;
    // Cancelled in Dispose and not renewed, so a wait begun by Preload ends with the loader.
    std::shared_ptr<CancellationTokenSource> _lifetime = std::make_shared<CancellationTokenSource>();
};

}  // namespace landrix
