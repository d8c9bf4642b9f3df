/*
 * Looks for the released back key on every update and calls the newest registered callback.
 * Registrations sit in a shared Stack and are removed by id.
 */
#include "core/Core/System/PlatformNavigationStack.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/reactive/Observables.h"

namespace landrix {

PlatformNavigationStack::PlatformNavigationStack()
    : _disposable(Observables::EveryUpdate().Subscribe([this](const int&) { Tick(); })) {}

Subscription PlatformNavigationStack::Subscribe(std::function<void(KeyCode)> callback) {
    // An id stays valid when other registrations are removed, which a position in the list would
    // not.
    const std::uint64_t id = _actionStack->nextId++;
    _actionStack->actions.push_back(Registration{id, std::move(callback)});
    // Held weakly, so a handle that outlives the stack does nothing.
    std::weak_ptr<Stack> weak = _actionStack;
    return Subscription([weak, id] {
        auto stack = weak.lock();
        if (!stack) return;
        std::erase_if(stack->actions, [id](const Registration& r) { return r.Id == id; });
    });
}

void PlatformNavigationStack::Tick() {
    auto* input = Input::TryMain();
    if (!input || !input->GetKeyUp(KeyCode::Escape) || _actionStack->actions.empty()) return;
    // A copy: the callback may unregister itself.
    auto top = _actionStack->actions.back().Callback;
    top(KeyCode::Escape);
}

void PlatformNavigationStack::Dispose() {
    // Stops the updates first; handles disposed later find nothing to erase.
    _disposable.Dispose();
    _actionStack->actions.clear();
}

}  // namespace landrix
