#pragma once

// Binding helpers every installer uses.
//
// Classes declare their interfaces and base classes with LANDRIX_INTERFACES / LANDRIX_BASE (see
// engine/di/ClassDeclaration.h); a class bound up its chain, and every class between it and the
// parent, declares its direct parent.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/di/Container.h"

namespace landrix {

class ContainerExtensions {
public:
    // One eager single instance of T under every interface of T, T itself, each declared base class
    // up to TParent, and TParent.
    template <class T, class TParent>
    static Binder<T> BindWithParents(Container& container) {
        static_assert(std::is_base_of_v<TParent, T>, "TParent must be a base class of T");
        auto binder = container.Bind<T>();
        binder.template To<InterfacesOf<T>, typename ClassChain<T, TParent>::type>().AsSingle().NonLazy();
        return binder;
    }

    // Binds the object under its interfaces and its own type; it is injected when first resolved.
    // The caller chooses the lifetime on the returned binder.
    template <class T>
    static Binder<T> BindCustomClass(Container& container) {
        return BindCustomClass<T>(container, std::make_unique<T>());
    }
    template <class T>
    static Binder<T> BindCustomClass(Container& container, std::unique_ptr<T> classObject) {
        T& object = Queue(container, std::move(classObject));
        auto binder = container.Bind<T>();
        binder.template To<InterfacesOf<T>, T>().FromInstance(object);
        return binder;
    }
    template <class T>
    static Binder<T> BindCustomClass(Container& container, const std::string& id) {
        return BindCustomClass<T>(container, std::make_unique<T>(), id);
    }
    // Under every interface both without and with the id, then under T with the id (returned).
    template <class T>
    static Binder<T> BindCustomClass(Container& container, std::unique_ptr<T> classObject, const std::string& id) {
        T& object = Queue(container, std::move(classObject));
        if constexpr (!std::is_same_v<InterfacesOf<T>, TypeList<>>) {
            container.Bind<T>().template To<InterfacesOf<T>>().FromInstance(object);
            container.Bind<T>().template To<InterfacesOf<T>>().FromInstance(object).WithId(id);
        }
        auto binder = container.Bind<T>();
        binder.FromInstance(object).WithId(id);
        return binder;
    }

    // Under TParent, then under the interfaces of T and T itself (returned).
    template <class T, class TParent>
    static Binder<T> BindCustomClassWithParent(Container& container, std::unique_ptr<T> instance) {
        static_assert(std::is_base_of_v<TParent, T>, "TParent must be a base class of T");
        T& object = Queue(container, std::move(instance));
        container.Bind<T>().template To<TParent>().FromInstance(object);
        auto binder = container.Bind<T>();
        binder.template To<InterfacesOf<T>, T>().FromInstance(object);
        return binder;
    }

private:
    template <class T>
    static T& Queue(Container& container, std::unique_ptr<T> object) {
        if (!object) throw ContainerException("Null instance given for " + TypeName<T>());
        T& owned = container.Own(std::move(object));
        container.QueueForInject(owned);
        return owned;
    }
};

}  // namespace landrix
