#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class IInternetTime;
class ILocalizer;

// The running timers of one timer service, in start order, each behind the disposable handle its
// caller holds, updated every frame from Initialize until Dispose. A timer's Update answers
// whether it has finished. Callbacks run inside the frame's walk may start timers (they are
// updated in the same walk) and dispose any handle, their own included: a disposed timer is never
// updated again and leaves the list once no walk is under way. A handle outliving the service
// does nothing.
template <class TModel>
class TimerService : public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable);

    TimerService() = default;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    ~TimerService() override { Clear(); }

    void Construct(ILocalizer& localizer, IInternetTime& internetTime) {
        _localizer = &localizer;
        _internetTime = &internetTime;
    }

    void Initialize() override {
        _updateDisposable = Observables::EveryUpdate().Subscribe([this](int) { CustomUpdate(); });
    }
    // Stops the updates and drops every timer without calling anything.
    void Dispose() override {
        _updateDisposable.Dispose();
        Clear();
    }

protected:
    ILocalizer& Localizer() const { return *_localizer; }
    IInternetTime& Clock() const { return *_internetTime; }

    Subscription Add(std::shared_ptr<TModel> model) {
        auto entry = std::make_shared<Entry>(Entry{std::move(model), false});
        _state->entries.push_back(entry);
        return Subscription([state = std::weak_ptr<State>(_state), weakEntry = std::weak_ptr<Entry>(entry)] {
            const auto alive = state.lock();
            const auto removed = weakEntry.lock();
            if (alive && removed) alive->Remove(*removed);
        });
    }

private:
    struct Entry {
        std::shared_ptr<TModel> model;
        bool removed;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int walks = 0;

        void Remove(Entry& entry) {
            entry.removed = true;
            if (walks == 0) Sweep();
        }
        void Sweep() {
            std::erase_if(entries, [](const auto& entry) { return entry->removed; });
        }
    };

    void CustomUpdate() {
        const auto state = _state;
        ++state->walks;
        for (std::size_t i = 0; i < state->entries.size(); ++i) {
            const auto entry = state->entries[i];
            if (entry->removed) continue;
            if (entry->model->Update()) entry->removed = true;
        }
        if (--state->walks == 0) state->Sweep();
    }

    void Clear() {
        for (const auto& entry : _state->entries) entry->removed = true;
        if (_state->walks == 0) _state->entries.clear();
        _state = std::make_shared<State>();
    }

    ILocalizer* _localizer = nullptr;
    IInternetTime* _internetTime = nullptr;
    std::shared_ptr<State> _state = std::make_shared<State>();
    Subscription _updateDisposable;
};

}  // namespace landrix
