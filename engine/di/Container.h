#pragma once

// The dependency-injection container.
//   Binding ......... Bind<T>() and the Binder (Binder.h); Unbind, HasBinding, Own, QueueForInject
//   Resolving ....... Resolve, TryResolve, ResolveAll; parents answer what a child does not bind
//   Injection ....... Inject calls the object's Construct(...); Instantiate makes and injects
//   Install ......... Install runs installers; ResolveRoots makes eager objects and runs the hooks
//   Enumeration ..... Bindings() lists this container's bindings, in binding order
//
// Lifetimes. The container owns every object it makes (FromNew, FromFactory, Own, an owned
// FromInstance) and destroys them, in reverse order of making, when it dies; objects given by
// reference to FromInstance or QueueForInject stay the caller's and must outlive the container.
// A child container keeps a pointer to its parent: the parent must outlive every child. An object
// made for a parent's binding is made, injected and owned by the parent, even when a child asked
// for it, so it never sees the child's bindings. When a container dies it first stops ticking,
// then disposes its IDisposable bindings, then destroys what it owns.
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/di/Binder.h"
#include "engine/di/Binding.h"
#include "engine/di/ContainerException.h"
#include "engine/di/Id.h"
#include "engine/di/ObjectStore.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/meta/TypeName.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Installer;
class ITickable;
class ILateTickable;

namespace detail {
template <class Member>
struct ConstructCall;
}  // namespace detail

class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    // --- Binding ------------------------------------------------------------------------------

    // A new binding of objects of type T, answering T until To() says otherwise.
    template <class T>
    Binder<T> Bind() {
        auto& binding = *_bindings.emplace_back(
            std::unique_ptr<Binding>(new Binding(std::type_index(typeid(T)), TypeName<T>(), &Raise<T>)));
        Binder<T> binder(binding, _objects, _singles);
        binder.template To<T>();
        if constexpr (std::is_default_constructible_v<T>) binder.FromNew();
        return binder;
    }
    // Under every interface T declares (see InterfacesOf), and also under T.
    template <class T>
    Binder<T> BindInterfacesTo() {
        return Bind<T>().ToInterfaces();
    }
    template <class T>
    Binder<T> BindInterfacesAndSelfTo() {
        return Bind<T>().ToInterfacesAndSelf();
    }

    // Hands an object to the container, which destroys it when it dies.
    template <class T>
    T& Own(std::unique_ptr<T> object) {
        return _objects.Own(std::move(object));
    }

    // Injects the object when its binding is first resolved or when the roots are resolved,
    // whichever comes first; once.
    template <class T>
    void QueueForInject(T& object) {
        _injectQueue.push_back(
            PendingInjection{detail::ObjectKey(&object), [this, &object] { Inject(object); }});
    }

    // Takes the contract T (without an id, or with the given one) off this container's bindings;
    // a binding left with no contract goes. The objects stay until the container dies. Parents are
    // untouched. True when something was unbound.
    template <class T>
    bool Unbind() {
        return RemoveContract(std::type_index(typeid(T)), nullptr);
    }
    template <class T>
    bool Unbind(std::string_view id) {
        const std::string key(id);
        return RemoveContract(std::type_index(typeid(T)), &key);
    }

    // Whether this container or one of its parents binds T (without an id, or with the given one).
    template <class T>
    bool HasBinding() const {
        return HasMatch(std::type_index(typeid(T)), nullptr);
    }
    template <class T>
    bool HasBinding(std::string_view id) const {
        const std::string key(id);
        return HasMatch(std::type_index(typeid(T)), &key);
    }

    // --- Resolving ----------------------------------------------------------------------------
    // A request without an id matches bindings without an id only. A single resolve is answered by
    // the nearest container that binds the contract; two bindings there make it ambiguous, which
    // throws. ResolveAll lists the parents' bindings first, each container in binding order.

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveOne(std::type_index(typeid(T)), &TypeName<T>, nullptr, true));
    }
    template <class T>
    T& Resolve(std::string_view id) {
        const std::string key(id);
        return *static_cast<T*>(ResolveOne(std::type_index(typeid(T)), &TypeName<T>, &key, true));
    }
    // Null when nothing binds T; an ambiguous request still throws.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveOne(std::type_index(typeid(T)), &TypeName<T>, nullptr, false));
    }
    template <class T>
    T* TryResolve(std::string_view id) {
        const std::string key(id);
        return static_cast<T*>(ResolveOne(std::type_index(typeid(T)), &TypeName<T>, &key, false));
    }
    template <class T>
    std::vector<T*> ResolveAll() {
        return Typed<T>(ResolveAllErased(std::type_index(typeid(T)), nullptr));
    }
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id) {
        const std::string key(id);
        return Typed<T>(ResolveAllErased(std::type_index(typeid(T)), &key));
    }

    // --- Injection ----------------------------------------------------------------------------
    // A class takes its dependencies in one public, non-overloaded member Construct(...), whose
    // parameters say what is wanted: `A&` a required binding, `A*` an optional one (null when
    // unbound), `std::vector<A*>` every binding, `Id<"ID", A>` (or `A*`, `std::vector<A*>`) the
    // same with an id, `Container&` the container that injects. A class without Construct is left
    // as it is. Dependencies are resolved left to right.

    template <class T>
    void Inject(T& object) {
        if constexpr (requires { &T::Construct; }) {
            detail::ConstructCall<decltype(&T::Construct)>::Invoke(*this, object, &T::Construct);
        }
    }

    // A new T, injected; the caller owns it.
    template <class T>
    std::unique_ptr<T> Instantiate() {
        auto object = std::make_unique<T>();
        Inject(*object);
        return object;
    }

    // --- Install ------------------------------------------------------------------------------

    void Install(Installer& installer);
    void Install(const std::vector<Installer*>& installers);

    // Ends an install: injects the queued objects, makes the objects of NonLazy bindings and of
    // bindings under a hook interface, then calls IInitializable::Initialize on them in binding
    // order and starts ticking ITickable / ILateTickable on the main PlayerLoop. Each binding takes
    // part once; bindings added later take part in the next call.
    void ResolveRoots();

    // --- Enumeration --------------------------------------------------------------------------

    std::vector<const Binding*> Bindings() const;

private:
    struct Match {
        Container* owner;
        Binding* binding;
        std::size_t contract;
    };
    struct PendingInjection {
        const void* key;
        std::function<void()> inject;
    };
    using NameOf = std::string (*)();

    template <class T>
    static void Raise(void* object) {
        throw static_cast<T*>(object);
    }
    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& objects) {
        std::vector<T*> typed;
        typed.reserve(objects.size());
        for (void* object : objects) typed.push_back(static_cast<T*>(object));
        return typed;
    }

    std::vector<Match> LocalMatches(std::type_index contract, const std::string* id);
    bool HasMatch(std::type_index contract, const std::string* id) const;
    void* ResolveOne(std::type_index contract, NameOf name, const std::string* id, bool required);
    std::vector<void*> ResolveAllErased(std::type_index contract, const std::string* id);
    void* Obtain(Binding& binding);
    void InjectPending(const void* key);
    void FlushInjectQueue();
    bool RemoveContract(std::type_index contract, const std::string* id);
    void StartTicking();
    void DisposeHooks();

    Container* _parent;
    std::size_t _children = 0;
    detail::ObjectStore _objects;
    detail::SingleSlots _singles;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<PendingInjection> _injectQueue;
    std::unordered_set<const void*> _initialized;
    std::vector<ITickable*> _tickables;
    std::vector<ILateTickable*> _lateTickables;
    Subscription _tick;
    Subscription _lateTick;
};

namespace detail {

template <class>
inline constexpr bool UnsupportedParameter = false;

template <class T>
struct IsId : std::false_type {};
template <FixedString Name, class T>
struct IsId<landrix::Id<Name, T>> : std::true_type {};

// What the container passes for one Construct parameter of type P.
template <class P>
struct ConstructArg {
    using Plain = std::remove_cvref_t<P>;

    template <class Wanted, class... Key>
    static decltype(auto) Want(Container& container, Key... key) {
        if constexpr (IsPointerVector<Wanted>::value) {
            return container
                .template ResolveAll<std::remove_const_t<std::remove_pointer_t<typename Wanted::value_type>>>(
                    key...);
        } else if constexpr (std::is_pointer_v<Wanted>) {
            return container.template TryResolve<std::remove_const_t<std::remove_pointer_t<Wanted>>>(key...);
        } else {
            return container.template Resolve<std::remove_const_t<Wanted>>(key...);
        }
    }

    static decltype(auto) Get(Container& container) {
        if constexpr (std::is_same_v<Plain, Container> && std::is_lvalue_reference_v<P>) {
            return (container);
        } else if constexpr (IsId<Plain>::value) {
            return Plain(Want<typename Plain::Wanted>(container, Plain::Key));
        } else if constexpr (IsPointerVector<Plain>::value || std::is_pointer_v<Plain>) {
            return Want<Plain>(container);
        } else if constexpr (std::is_lvalue_reference_v<P>) {
            return Want<std::remove_reference_t<P>>(container);
        } else {
            static_assert(
                UnsupportedParameter<P>,
                "Construct takes A& (required), A* (optional), std::vector<A*> (all), Id<\"ID\", ...> "
                "or Container&");
        }
    }

    using Stored = decltype(Get(std::declval<Container&>()));
};

template <class R, class C, class... Args>
struct ConstructCall<R (C::*)(Args...)> {
    template <class T>
    static void Invoke(Container& container, T& object, R (C::*construct)(Args...)) {
        // Braced initialisation resolves the parameters left to right.
        std::tuple<typename ConstructArg<Args>::Stored...> args{ConstructArg<Args>::Get(container)...};
        std::apply([&](auto&&... arg) { (object.*construct)(std::forward<decltype(arg)>(arg)...); },
                   std::move(args));
    }
};
template <class R, class C, class... Args>
struct ConstructCall<R (C::*)(Args...) noexcept> : ConstructCall<R (C::*)(Args...)> {
    template <class T>
    static void Invoke(Container& container, T& object, R (C::*construct)(Args...) noexcept) {
        ConstructCall<R (C::*)(Args...)>::Invoke(container, object,
                                                 static_cast<R (C::*)(Args...)>(construct));
    }
};

}  // namespace detail

}  // namespace landrix
