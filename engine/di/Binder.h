#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/ContainerException.h"
#include "engine/di/ObjectStore.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/meta/TypeName.h"

namespace landrix {

namespace detail {
using SingleSlots = std::unordered_map<std::type_index, std::shared_ptr<Slot>>;
}  // namespace detail

// Fills in one binding of objects of type T: its contracts (T alone unless To says otherwise), its
// source, id, lifetime and hooks. Without a From... call the source is FromNew when T can be
// default-constructed; the lifetime is transient until chosen.
template <class T>
class Binder {
public:
    Binder(Binding& binding, detail::ObjectStore& objects, detail::SingleSlots& singles)
        : _binding(&binding), _objects(&objects), _singles(&singles) {}

    // The contracts the binding answers, replacing the earlier ones; each is T or a base of T.
    // Type lists are flattened, so To<InterfacesOf<T>, T>() is every interface and the class.
    template <class... Contracts>
    Binder& To() {
        _binding->_contracts.clear();
        _binding->_casts.clear();
        AddContracts(typename detail::Flatten<Contracts...>::type{});
        return *this;
    }
    Binder& ToInterfaces() {
        static_assert(!std::is_same_v<InterfacesOf<T>, TypeList<>>,
                      "the class declares no interfaces: add LANDRIX_INTERFACES(...) or LANDRIX_BASE(Parent, ...)");
        return To<InterfacesOf<T>>();
    }
    Binder& ToInterfacesAndSelf() { return To<InterfacesOf<T>, T>(); }

    // The object is the caller's and must outlive the container; it is not injected unless
    // queued with QueueForInject.
    Binder& FromInstance(T& object) {
        _binding->_create = nullptr;
        _binding->_fromNew = false;
        _binding->_slot = std::make_shared<detail::Slot>();
        _binding->_slot->instances.push_back(static_cast<void*>(&object));
        _binding->_instanceKey = detail::ObjectKey(&object);
        return *this;
    }
    // The container owns the object from now on.
    template <class U>
    requires std::is_base_of_v<T, U> Binder& FromInstance(std::unique_ptr<U> object) {
        if (!object) throw ContainerException("Null instance given for " + TypeName<T>());
        return FromInstance(static_cast<T&>(_objects->Own(std::move(object))));
    }

    // factory() or factory(Container&) returns a std::unique_ptr to a T (or a class derived from
    // it), which the container owns; the factory injects what it makes, if anything.
    template <class Factory>
    Binder& FromFactory(Factory factory) {
        _binding->_create = [factory = std::move(factory)](auto& container) mutable -> void* {
            auto object = Call(factory, container);
            if (!object) throw ContainerException("Factory of " + TypeName<T>() + " returned null");
            return static_cast<void*>(static_cast<T*>(&container.Own(std::move(object))));
        };
        _binding->_fromNew = false;
        _binding->_instanceKey = nullptr;
        return Relink();
    }

    // Default-constructs a T, then injects it (its Construct member).
    Binder& FromNew() {
        static_assert(std::is_default_constructible_v<T>, "FromNew needs a default-constructible class");
        _binding->_create = [](auto& container) -> void* {
            auto object = std::make_unique<T>();
            container.Inject(*object);
            return static_cast<void*>(&container.Own(std::move(object)));
        };
        _binding->_fromNew = true;
        _binding->_instanceKey = nullptr;
        return Relink();
    }

    Binder& WithId(std::string id) {
        _binding->_id = std::move(id);
        return *this;
    }

    Binder& AsSingle() { return SetLifetime(Lifetime::Single); }
    Binder& AsCached() { return SetLifetime(Lifetime::Cached); }
    Binder& AsTransient() { return SetLifetime(Lifetime::Transient); }

    // Made when the container resolves its roots, not when first requested.
    Binder& NonLazy() {
        _binding->_nonLazy = true;
        return *this;
    }

    // Lower orders are disposed first (default 0).
    Binder& WithDisposeOrder(int order) {
        _binding->_disposeOrder = order;
        return *this;
    }

private:
    template <class... Cs>
    void AddContracts(TypeList<Cs...>) {
        (AddContract<Cs>(), ...);
    }

    template <class C>
    void AddContract() {
        static_assert(std::is_same_v<C, T> || std::is_base_of_v<C, T>,
                      "a contract must be the class or a base of it");
        if (_binding->Answers(std::type_index(typeid(C)))) return;
        _binding->_contracts.push_back(ContractInfo{std::type_index(typeid(C)), TypeName<C>()});
        _binding->_casts.push_back([](void* object) -> void* {
            return static_cast<void*>(static_cast<C*>(static_cast<T*>(object)));
        });
    }

    template <class Factory, class C>
    static auto Call(Factory& factory, C& container) {
        if constexpr (std::is_invocable_v<Factory&, C&>) {
            return factory(container);
        } else {
            return factory();
        }
    }

    Binder& SetLifetime(Lifetime lifetime) {
        _binding->_lifetime = lifetime;
        return Relink();
    }

    // Single bindings of one class made with FromNew share their objects; any other binding has
    // its own.
    Binder& Relink() {
        const bool shared = _binding->_lifetime == Lifetime::Single && _binding->_fromNew;
        if (shared) {
            auto& slot = (*_singles)[std::type_index(typeid(T))];
            if (!slot) slot = std::make_shared<detail::Slot>();
            _binding->_slot = slot;
        } else if (auto it = _singles->find(std::type_index(typeid(T)));
                   it != _singles->end() && it->second == _binding->_slot) {
            _binding->_slot = std::make_shared<detail::Slot>();
        }
        return *this;
    }

    Binding* _binding;
    detail::ObjectStore* _objects;
    detail::SingleSlots* _singles;
};

}  // namespace landrix
