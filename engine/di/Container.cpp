/*
 * Turns requests for a contract into objects, made on demand from bindings, and runs those
 * objects' injection, initialization, ticking and disposal. A request climbs from a container
 * through its parents until one has a matching binding, and that container makes the object.
 * ResolveRoots sets things going: it runs queued injections, creates the non-lazy and hooked
 * objects, initializes them and registers with the player loop, and it may be called again after
 * more bindings are added. A per-thread chain of objects in the making supplies the names for
 * error messages.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <cassert>

#include "engine/app/Log.h"
#include "engine/async/PlayerLoop.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Installer.h"

namespace landrix {

namespace {

// The objects being made on this thread, outermost first, for cycle and context messages.
struct Making {
    const detail::Slot* slot;
    std::string name;
};
std::vector<Making>& MakingChain() {
    thread_local std::vector<Making> chain;
    return chain;
}

std::string Describe(const std::string& contract, const std::string* id) {
    return id ? contract + " with id \"" + *id + "\"" : contract;
}

// Names the innermost object being made, or nothing when the request comes from outside any
// creation.
std::string RequiredBy() {
    const auto& chain = MakingChain();
    return chain.empty() ? std::string() : " (required by " + chain.back().name + ")";
}

const std::type_index InitializableType(typeid(IInitializable));
const std::type_index DisposableType(typeid(IDisposable));
const std::type_index TickableType(typeid(ITickable));
const std::type_index LateTickableType(typeid(ILateTickable));

bool HasHook(const Binding& binding) {
    return binding.Answers(InitializableType) || binding.Answers(DisposableType) ||
           binding.Answers(TickableType) || binding.Answers(LateTickableType);
}

// Only contracts count: a class that implements ITickable but is not bound to it gives null here
// and is not ticked. Objects already in the list are skipped, so one reached through two bindings
// is called once.
template <class Hook>
void EachHook(const Binding& binding, std::vector<Hook*>& hooks) {
    for (std::size_t i = 0; i < binding.InstanceCount(); ++i) {
        Hook* hook = binding.Instance<Hook>(i);
        if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
    }
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {
    if (_parent) ++_parent->_children;
}

Container::~Container() {
    assert(_children == 0 && "a child container must die before its parent");
    // Ticking stops first so that no hook runs on a disposed object. The bindings and objects are
    // cleared only after DisposeHooks, which reaches its targets through them.
    _tick.Dispose();
    _lateTick.Dispose();
    DisposeHooks();
    _bindings.clear();
    _objects.Clear();
    if (_parent) --_parent->_children;
}

// The matches are gathered before the callers make an object, so a factory that adds bindings does
// not disturb this loop.
std::vector<Container::Match> Container::LocalMatches(std::type_index contract, const std::string* id) {
    std::vector<Match> matches;
    for (auto& binding : _bindings) {
        if (binding->Matches(contract, id)) {
            matches.push_back(
                Match{this, binding.get(), static_cast<std::size_t>(binding->ContractIndex(contract))});
        }
    }
    return matches;
}

bool Container::HasMatch(std::type_index contract, const std::string* id) const {
    for (const Container* container = this; container; container = container->_parent) {
        for (const auto& binding : container->_bindings) {
            if (binding->Matches(contract, id)) return true;
        }
    }
    return false;
}

// The nearest container with a match hides its parents' bindings, and only matches within that one
// container can be ambiguous. The object is made by the container that holds the binding, so its
// factory is handed that container and not the one that was asked.
void* Container::ResolveOne(std::type_index contract, NameOf name, const std::string* id, bool required) {
    for (Container* container = this; container; container = container->_parent) {
        auto matches = container->LocalMatches(contract, id);
        if (matches.empty()) continue;
        if (matches.size() > 1) {
            throw ContainerException("Ambiguous resolve of " + Describe(name(), id) + ": " +
                                     std::to_string(matches.size()) + " bindings answer it" + RequiredBy());
        }
        Match& match = matches.front();
        return match.binding->CastTo(match.contract, container->Obtain(*match.binding));
    }
    if (required) throw ContainerException("No binding for " + Describe(name(), id) + RequiredBy());
    return nullptr;
}

// Unlike ResolveOne, this gathers matches from the whole chain, the outermost ancestor's first. No
// match gives an empty list, not an exception.
std::vector<void*> Container::ResolveAllErased(std::type_index contract, const std::string* id) {
    std::vector<Container*> chain;
    for (Container* container = this; container; container = container->_parent) chain.push_back(container);
    std::vector<void*> objects;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (Match& match : (*it)->LocalMatches(contract, id)) {
            objects.push_back(match.binding->CastTo(match.contract, (*it)->Obtain(*match.binding)));
        }
    }
    return objects;
}

void* Container::Obtain(Binding& binding) {
    // A copy of the pointer, so the slot outlives a rebinding that happens while the object is
    // being made.
    std::shared_ptr<detail::Slot> slot = binding._slot;
    // The object was given, not made. If its injection is still queued it runs now, so the
    // requester does not have to wait for the flush.
    if (binding._instanceKey) {
        InjectPending(binding._instanceKey);
        return slot->instances.front();
    }
    if (binding._lifetime != Lifetime::Transient && !slot->instances.empty()) return slot->instances.front();
    if (!binding._create) {
        throw ContainerException("Binding of " + binding._boundName +
                                 " has no source (FromInstance, FromFactory or FromNew)" + RequiredBy());
    }
    auto& chain = MakingChain();
    // The flag sits on the slot, so single bindings that share one also share the check. If A
    // needs B and B needs A, the message reads "A -> B -> A".
    if (slot->creating) {
        auto first =
            std::find_if(chain.begin(), chain.end(), [&](const Making& m) { return m.slot == slot.get(); });
        std::string cycle;
        for (auto it = first; it != chain.end(); ++it) cycle += it->name + " -> ";
        throw ContainerException("Circular dependency: " + cycle + binding._boundName);
    }
    // Clears the flag and the chain entry even when creation throws. Otherwise the next request
    // would be reported as a cycle.
    struct Guard {
        detail::Slot& slot;
        std::vector<Making>& chain;
        ~Guard() {
            slot.creating = false;
            chain.pop_back();
        }
    };
    chain.push_back(Making{slot.get(), binding._boundName});
    slot->creating = true;
    Guard guard{*slot, chain};
    void* object = binding._create(*this);
    slot->instances.push_back(object);
    return object;
}

void Container::InjectPending(const void* key) {
    for (std::size_t i = 0; i < _injectQueue.size(); ++i) {
        if (_injectQueue[i].key != key) continue;
        // Taken out of the queue before it runs. If the injection leads back to the same object,
        // the second request finds no entry and cannot start it again.
        auto inject = std::move(_injectQueue[i].inject);
        _injectQueue.erase(_injectQueue.begin() + static_cast<std::ptrdiff_t>(i));
        inject();
        return;
    }
}

void Container::FlushInjectQueue() {
    // The front is read anew each time, since an injection may take other entries out through
    // InjectPending.
    while (!_injectQueue.empty()) {
        auto inject = std::move(_injectQueue.front().inject);
        _injectQueue.erase(_injectQueue.begin());
        inject();
    }
}

bool Container::RemoveContract(std::type_index contract, const std::string* id) {
    bool removed = false;
    for (auto it = _bindings.begin(); it != _bindings.end();) {
        Binding& binding = **it;
        if (!binding.Matches(contract, id)) {
            ++it;
            continue;
        }
        // Contracts and casts are parallel lists, so both must lose the same index. The binding
        // keeps answering its other contracts and goes only with its last one.
        const auto index = static_cast<std::ptrdiff_t>(binding.ContractIndex(contract));
        binding._contracts.erase(binding._contracts.begin() + index);
        binding._casts.erase(binding._casts.begin() + index);
        removed = true;
        it = binding._contracts.empty() ? _bindings.erase(it) : it + 1;
    }
    return removed;
}

void Container::Install(Installer& installer) {
    installer.InstallBindings(*this);
}

void Container::Install(const std::vector<Installer*>& installers) {
    for (Installer* installer : installers) Install(*installer);
}

void Container::ResolveRoots() {
    FlushInjectQueue();
    std::vector<Binding*> fresh;
    for (auto& binding : _bindings) {
        // Each binding is rooted once, so a later call handles only those added since. Collecting
        // them first also lets creation add bindings without breaking the loop.
        if (binding->_rooted) continue;
        binding->_rooted = true;
        fresh.push_back(binding.get());
    }
    for (Binding* binding : fresh) {
        if ((binding->_nonLazy || HasHook(*binding)) && !binding->IsResolved()) Obtain(*binding);
    }
    std::vector<IInitializable*> initializables;
    // Hooks are gathered once the fresh bindings have been resolved. What a transient binding
    // makes later is not initialized or ticked from here, though DisposeHooks still finds it.
    for (Binding* binding : fresh) {
        EachHook(*binding, initializables);
        EachHook(*binding, _tickables);
        EachHook(*binding, _lateTickables);
    }
    for (IInitializable* initializable : initializables) {
        // The set guards against an object that turns up again under a binding added later. It is
        // marked before the call, so an Initialize that throws is not repeated.
        if (_initialized.insert(initializable).second) initializable->Initialize();
    }
    StartTicking();
}

void Container::StartTicking() {
    // Nothing to do when each non-empty list already has a live callback. A container without
    // tickables therefore needs no PlayerLoop.
    if ((_tickables.empty() || !_tick.IsDisposed()) && (_lateTickables.empty() || !_lateTick.IsDisposed()))
        return;
    PlayerLoop* loop = PlayerLoop::TryMain();
    if (!loop) throw ContainerException("No PlayerLoop to tick the container's tickables on");
    auto run = [](auto& hooks, auto call) {
        // Goes by index and reads the size each time, because a hook may call ResolveRoots and
        // grow the list.
        for (std::size_t i = 0; i < hooks.size(); ++i) {
            try {
                call(*hooks[i]);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    };
    if (!_tickables.empty() && _tick.IsDisposed()) {
        _tick = loop->AddCallback(PlayerLoopTiming::Update,
                                  [this, run] { run(_tickables, [](ITickable& hook) { hook.Tick(); }); });
    }
    if (!_lateTickables.empty() && _lateTick.IsDisposed()) {
        _lateTick = loop->AddCallback(PlayerLoopTiming::LateUpdate, [this, run] {
            run(_lateTickables, [](ILateTickable& hook) { hook.LateTick(); });
        });
    }
}

void Container::DisposeHooks() {
    struct Entry {
        IDisposable* target;
        int order;
    };
    std::vector<Entry> entries;
    std::vector<IDisposable*> seen;
    for (const auto& binding : _bindings) {
        std::vector<IDisposable*> found;
        EachHook(*binding, found);
        for (IDisposable* disposable : found) {
            // An object under several bindings is disposed once, with the order of the first one.
            if (std::find(seen.begin(), seen.end(), disposable) != seen.end()) continue;
            seen.push_back(disposable);
            entries.push_back(Entry{disposable, binding->_disposeOrder});
        }
    }
    // Reversing before a stable sort disposes equal orders last bound first. A (0), B (-1), C (0)
    // becomes C, B, A and then B, C, A.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& entry : entries) {
        // One failing hook must not keep the rest from being disposed, nor let an exception escape
        // the destructor, which would end the program.
        try {
            entry.target->Dispose();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

std::vector<const Binding*> Container::Bindings() const {
    std::vector<const Binding*> bindings;
    bindings.reserve(_bindings.size());
    for (const auto& binding : _bindings) bindings.push_back(binding.get());
    return bindings;
}

}  // namespace landrix
