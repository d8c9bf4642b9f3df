#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace landrix {

class Container;
template <class T>
class Binder;

// Transient: a new object for every request. Cached: one object for the binding. Single: one
// object for every single binding of the same class made with FromNew in the container (for other
// sources, as cached).
enum class Lifetime { Transient, Cached, Single };

struct ContractInfo {
    std::type_index Type;
    std::string Name;  // as TypeName names it
};

namespace detail {

// The objects a binding has produced (pointers of its bound type), shared by the single bindings
// of one class.
struct Slot {
    std::vector<void*> instances;
    bool creating = false;
};

}  // namespace detail

// One binding statement: a source of objects of the bound type, answering requests for each of its
// contracts (with its id, when it has one). The enumeration view the container hands out.
class Binding {
public:
    const std::vector<ContractInfo>& Contracts() const { return _contracts; }
    bool Answers(std::type_index contract) const { return ContractIndex(contract) >= 0; }
    template <class C>
    bool Answers() const {
        return Answers(std::type_index(typeid(C)));
    }
    const std::optional<std::string>& Id() const { return _id; }
    const std::string& BoundTypeName() const { return _boundName; }

    // Objects exist once the binding has been resolved (at once for an instance binding); a
    // transient binding lists every object it has made.
    bool IsResolved() const { return !_slot->instances.empty(); }
    std::size_t InstanceCount() const { return _slot->instances.size(); }

    // The object as one of the binding's contracts; null when C is not one or no object exists.
    template <class C>
    C* Instance(std::size_t index = 0) const {
        const int contract = ContractIndex(std::type_index(typeid(C)));
        if (contract < 0 || index >= _slot->instances.size()) return nullptr;
        return static_cast<C*>(_casts[static_cast<std::size_t>(contract)](_slot->instances[index]));
    }

    // The object if it is an X: X is the bound type or one of its public, unambiguous bases (an
    // interface included). Null otherwise, or when no object exists.
    template <class X>
    X* As(std::size_t index = 0) const {
        if (auto* exact = Instance<X>(index)) return exact;
        if (index >= _slot->instances.size()) return nullptr;
        try {
            _raise(_slot->instances[index]);
        } catch (X* match) {
            return match;
        } catch (...) {
        }
        return nullptr;
    }

private:
    friend class Container;
    template <class T>
    friend class Binder;

    Binding(std::type_index bound, std::string boundName, void (*raise)(void*))
        : _bound(bound), _boundName(std::move(boundName)), _raise(raise) {}

    int ContractIndex(std::type_index contract) const {
        for (std::size_t i = 0; i < _contracts.size(); ++i) {
            if (_contracts[i].Type == contract) return static_cast<int>(i);
        }
        return -1;
    }
    bool Matches(std::type_index contract, const std::string* id) const {
        if (id ? (!_id || *_id != *id) : _id.has_value()) return false;
        return Answers(contract);
    }
    void* CastTo(std::size_t contract, void* instance) const { return _casts[contract](instance); }

    std::type_index _bound;
    std::string _boundName;
    void (*_raise)(void*);  // throws the object as a pointer of the bound type
    std::vector<ContractInfo> _contracts;
    std::vector<void* (*)(void*)> _casts;  // bound-type pointer to contract pointer, per contract
    std::optional<std::string> _id;
    Lifetime _lifetime = Lifetime::Transient;
    bool _nonLazy = false;
    bool _rooted = false;
    bool _fromNew = false;
    int _disposeOrder = 0;
    std::function<void*(Container&)> _create;  // makes, injects and hands the container one object
    const void* _instanceKey = nullptr;        // the given object, for a pending injection
    std::shared_ptr<detail::Slot> _slot = std::make_shared<detail::Slot>();
};

}  // namespace landrix
