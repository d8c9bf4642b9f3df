/*
 * Pushes values from an owner to the current subscribers and tells them once when the stream ends.
 * Both handler lists and the completed flag sit in one shared State, and a subscription, direct or
 * through AsObservable, adds one handler to each list. Observables hold that State weakly, so they
 * do not keep it alive once the Subject is gone.
 */
#pragma once

#include <memory>

#include "engine/reactive/HandlerList.h"
#include "engine/reactive/Observable.h"

namespace landrix {

// A hot stream: what the owner pushes with OnNext reaches the current subscribers. After
// OnCompleted nothing more is delivered and late subscribers are told it completed at once.
template <class T>
class Subject {
public:
    Subject() : _state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (!_state->completed) _state->next->Invoke(value);
    }
    void OnCompleted() {
        if (_state->completed) return;
        // Set before the handlers run, so a push or a second completion from inside one is
        // ignored, and whoever subscribes there is told at once.
        _state->completed = true;
        _state->done->Invoke();
        _state->next->Clear();
        _state->done->Clear();
    }
    bool IsCompleted() const { return _state->completed; }
    bool HasObservers() const { return _state->next->Count() > 0; }

    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }

    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = _state;
        return Observable<T>([weak](Observer<T> observer) -> Subscription {
            auto state = weak.lock();
            // With the Subject gone the caller gets an empty Subscription and no completion call.
            if (!state) return {};
            if (state->completed) {
                if (observer.OnCompleted) observer.OnCompleted();
                return {};
            }
            auto onNext = state->next->Add([f = observer.OnNext](const T& v) {
                if (f) f(v);
            });
            auto onDone = state->done->Add([f = observer.OnCompleted] {
                if (f) f();
            });
            // std::function needs a copyable callable while Subscription is move-only, hence the
            // shared pointers around both handles.
            return Subscription([a = std::make_shared<Subscription>(std::move(onNext)),
                                 b = std::make_shared<Subscription>(std::move(onDone))] {
                a->Dispose();
                b->Dispose();
            });
        });
    }

private:
    struct State {
        std::shared_ptr<detail::HandlerList<const T&>> next = std::make_shared<detail::HandlerList<const T&>>();
        std::shared_ptr<detail::HandlerList<>> done = std::make_shared<detail::HandlerList<>>();
        bool completed = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace landrix
