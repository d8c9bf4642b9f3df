#pragma once

#include "core/Core/App/Config/ConfigSection.h"
#include "core/Core/App/Profile/ProfileSection.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "core/Core/UI/Loaders/PanelLoaderFromCatalog.h"
#include "core/Core/UI/Loaders/PanelLoaderFromScene.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Observable.h"

namespace landrix {

class CoreExtensions {
public:
    // Every service is one eager single instance answering for its interfaces, its class, every
    // declared base class and Service.
    template <class T>
    static Binder<T> BindService(Container& container) {
        return ContainerExtensions::BindWithParents<T, Service>(container);
    }

    // A configuration section is one eager single instance answering for its interfaces, its class,
    // every declared base class and ConfigSection; ConfigService receives every one of them.
    template <class T>
    static Binder<T> BindConfigSection(Container& container) {
        return ContainerExtensions::BindWithParents<T, ConfigSection>(container);
    }

    // A profile section is one eager single instance answering for its interfaces, its class, every
    // declared base class and ProfileSection; ProfileService receives, loads and saves every one.
    template <class T>
    static Binder<T> BindProfileSection(Container& container) {
        return ContainerExtensions::BindWithParents<T, ProfileSection>(container);
    }

    // --- panel loaders ---------------------------------------------------------------------------
    // Queues the loader for injection and binds it under every interface of its class, so the
    // container also initializes and disposes it; the form with an id binds each interface once
    // more with the id.
    template <class TLoader>
    static TLoader& BindPanel(Container& container, std::unique_ptr<TLoader> loader) {
        TLoader& owned = container.Own(std::move(loader));
        container.QueueForInject(owned);
        container.Bind<TLoader>().template To<InterfacesOf<TLoader>>().FromInstance(owned);
        return owned;
    }
    template <class TLoader>
    static TLoader& BindPanel(Container& container, std::unique_ptr<TLoader> loader, const std::string& id) {
        TLoader& owned = BindPanel(container, std::move(loader));
        container.Bind<TLoader>().template To<InterfacesOf<TLoader>>().FromInstance(owned).WithId(id);
        return owned;
    }

    // A loader of a scene panel, or of a catalog template (under the game root, a root of the
    // given type, or a transform); false, binding nothing, when there is no panel or no asset key.
    template <class TPanel>
    static bool TryBindPanel(Container& container, TPanel* panel, PanelOptions options, const std::string& id = {}) {
        if (!panel) return false;
        Bind(container, std::make_unique<PanelLoaderFromScene<TPanel>>(panel, options), id);
        return true;
    }
    template <class TPanel>
    static bool TryBindPanel(Container& container, const CatalogRef& panelRef, PanelOptions options,
                             const std::string& id = {}) {
        if (panelRef.RuntimeKey().empty()) return false;
        Bind(container, std::make_unique<PanelLoaderFromCatalog<TPanel>>(panelRef, options), id);
        return true;
    }
    template <class TPanel>
    static bool TryBindPanel(Container& container, const CatalogRef& panelRef, PanelParentType parent,
                             PanelOptions options, const std::string& id = {}) {
        if (panelRef.RuntimeKey().empty()) return false;
        Bind(container, std::make_unique<PanelLoaderFromCatalog<TPanel>>(panelRef, parent, options), id);
        return true;
    }
    template <class TPanel>
    static bool TryBindPanel(Container& container, const CatalogRef& panelRef, Transform* parent,
                             PanelOptions options, const std::string& id = {}) {
        if (panelRef.RuntimeKey().empty()) return false;
        Bind(container, std::make_unique<PanelLoaderFromCatalog<TPanel>>(panelRef, parent, options), id);
        return true;
    }
    // The same, refusing with std::invalid_argument when there is nothing to load.
    template <class TPanel>
    static void BindPanel(Container& container, TPanel* panel, PanelOptions options, const std::string& id = {}) {
        if (!TryBindPanel<TPanel>(container, panel, options, id))
            throw std::invalid_argument("Invalid panel can't be used as IPanelLoader");
    }
    template <class TPanel, class... Where>
    static void BindPanel(Container& container, const CatalogRef& panelRef, Where... where) {
        if (!TryBindPanel<TPanel>(container, panelRef, where...))
            throw std::invalid_argument("Invalid panelRef can't be used as IPanelLoader");
    }

    // Replaces the loader bound with `id`: the old one is disposed, every id-less loader of the
    // panel type is unbound, and the new one is bound, injected and initialized at once.
    template <class TLoader>
    static TLoader& Rebind(Container& container, const std::string& id, std::unique_ptr<TLoader> loader) {
        using TPanel = std::remove_pointer_t<decltype(std::declval<TLoader&>().Panel())>;
        TLoader& owned = container.Own(std::move(loader));
        while (container.Unbind<IPanelLoaderT<TPanel>>()) {
        }
        ReplaceIdBindings(container, id, InterfacesOf<TLoader>{});
        container.Bind<TLoader>().template To<InterfacesOf<TLoader>>().FromInstance(owned).AsCached();
        container.Bind<TLoader>().template To<InterfacesOf<TLoader>>().FromInstance(owned).AsCached().WithId(id);
        container.Inject(owned);
        static_cast<IInitializable&>(owned).Initialize();
        return owned;
    }

    // `source` until the panel is hidden or hiding (at once when it is already), then completed.
    template <class T>
    static Observable<T> TakeUntilHide(const Observable<T>& source, const Panel* panel) {
        if (!panel) throw std::invalid_argument("Value cannot be null. (Parameter 'panel')");
        auto life = panel->State().AsObservable();
        return Observable<T>([source, life](Observer<T> observer) -> Subscription {
            auto done = std::make_shared<bool>(false);
            auto finish = [done, observer] {
                if (*done) return;
                *done = true;
                if (observer.OnCompleted) observer.OnCompleted();
            };
            auto watch = std::make_shared<Subscription>(life.Subscribe([finish](PanelState state) {
                if (PanelStateExtensions::IsHiddenOrHiding(state)) finish();
            }));
            if (*done) return {};
            auto forward = std::make_shared<Subscription>(source.Subscribe(
                [done, observer](const T& value) {
                    if (!*done && observer.OnNext) observer.OnNext(value);
                },
                finish));
            return Subscription([watch, forward] {
                forward->Dispose();
                watch->Dispose();
            });
        });
    }
    // Disposes `disposable` the first time the panel's state changes to Hide after this call.
    static void TakeUntilHide(std::shared_ptr<Subscription> disposable, const Panel* panel);

    template <class T>
    static bool IsCompleted(const CompletionSource<T>& completionSource) {
        return completionSource.IsCompleted();
    }
    template <class T>
    static bool InProgress(const CompletionSource<T>& completionSource) {
        return !completionSource.IsCompleted();
    }

private:
    template <class TLoader>
    static void Bind(Container& container, std::unique_ptr<TLoader> loader, const std::string& id) {
        if (id.empty())
            BindPanel(container, std::move(loader));
        else
            BindPanel(container, std::move(loader), id);
    }
    template <class... Interfaces>
    static void ReplaceIdBindings(Container& container, const std::string& id, TypeList<Interfaces...>) {
        (ReplaceIdBinding<Interfaces>(container, id), ...);
    }
    template <class I>
    static void ReplaceIdBinding(Container& container, const std::string& id) {
        if (!container.HasBinding<I>(id)) return;
        if constexpr (std::is_same_v<I, IDisposable>) {
            if (auto* old = container.TryResolve<IDisposable>(id)) old->Dispose();
        }
        container.Unbind<I>(id);
    }
};

}  // namespace landrix
