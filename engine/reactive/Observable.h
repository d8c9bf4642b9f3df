/*
 * Describes streams as copyable values that do nothing until someone subscribes. Each operator
 * captures a copy of its source stream and returns a new one; subscribing to that runs the chain
 * up to the source, and items then travel back down through the wrapped callbacks. State an
 * operator needs, such as a counter or the last item, is created per subscription, so two
 * subscribers to the same stream don't affect each other.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace landrix {

// Either callback may be empty, so operators test them before calling or pass them on unchanged.
template <class T>
struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;
};

// A cold stream description: subscribing runs its subscribe function, which wires the observer to
// a source and returns the handle that unwires it. Operators build new streams over this one.
template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription Subscribe(Observer<T> observer) const {
        // A default-constructed stream gives an empty handle and calls neither callback, so it
        // doesn't complete either.
        if (!_subscribe) return {};
        return _subscribe(std::move(observer));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return Observable<T>([source, predicate](Observer<T> observer) {
            return source.Subscribe(
                [predicate, onNext = observer.OnNext](const T& value) {
                    if (predicate(value) && onNext) onNext(value);
                },
                observer.OnCompleted);
        });
    }

    // The decay makes a selector that returns a reference produce a stream of plain values.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F selector) const {
        auto source = *this;
        return Observable<U>([source, selector](Observer<U> observer) {
            return source.Subscribe(
                [selector, onNext = observer.OnNext](const T& value) {
                    if (onNext) onNext(selector(value));
                },
                observer.OnCompleted);
        });
    }

    Observable<T> Skip(int count) const {
        auto source = *this;
        return Observable<T>([source, count](Observer<T> observer) {
            // Shared because copies of a std::function must count down together. With a count of
            // 2, items a, b, c deliver only c; zero or less skips nothing.
            auto remaining = std::make_shared<int>(count);
            return source.Subscribe(
                [remaining, onNext = observer.OnNext](const T& value) {
                    if (*remaining > 0) {
                        --*remaining;
                        return;
                    }
                    if (onNext) onNext(value);
                },
                observer.OnCompleted);
        });
    }

    // The first item, then completion; the source is released as soon as that item arrived.
    Observable<T> First() const {
        auto source = *this;
        return Observable<T>([source](Observer<T> observer) {
            struct State {
                Observer<T> observer;
                Subscription upstream;
                bool done = false;
            };
            auto state = std::make_shared<State>();
            state->observer = std::move(observer);
            // The callbacks hold the state weakly because the state owns the upstream handle; a
            // strong reference could form a cycle through the source. The returned handle keeps
            // the state alive, and once the state is gone, items are ignored.
            std::weak_ptr<State> weak = state;
            auto upstream = source.Subscribe(
                [weak](const T& value) {
                    auto s = weak.lock();
                    if (!s || s->done) return;
                    // Set before the observer runs, so an item or completion raised from inside
                    // its callbacks is ignored.
                    s->done = true;
                    if (s->observer.OnNext) s->observer.OnNext(value);
                    if (s->observer.OnCompleted) s->observer.OnCompleted();
                    s->upstream.Dispose();
                },
                [weak] {
                    auto s = weak.lock();
                    // A source that ends after its first item doesn't complete the observer twice;
                    // one that ends without items completes it here.
                    if (!s || s->done) return;
                    s->done = true;
                    if (s->observer.OnCompleted) s->observer.OnCompleted();
                });
            // A source may deliver during Subscribe, as a reactive property does with its current
            // value. The callback then found state->upstream still empty and had nothing to
            // release, so the handle is disposed here.
            if (state->done) {
                upstream.Dispose();
            } else {
                state->upstream = std::move(upstream);
            }
            return Subscription([state] { state->upstream.Dispose(); });
        });
    }

    Observable<T> DistinctUntilChanged() const {
        auto source = *this;
        return Observable<T>([source](Observer<T> observer) {
            // Empty until the first item, which therefore passes whatever its value.
            auto last = std::make_shared<std::optional<T>>();
            return source.Subscribe(
                [last, onNext = observer.OnNext](const T& value) {
                    // Compares only with the item before: 1, 1, 2, 1 delivers 1, 2, 1. The new
                    // item is stored before delivery, so one raised from inside onNext is compared
                    // with it.
                    if (*last && **last == value) return;
                    *last = value;
                    if (onNext) onNext(value);
                },
                observer.OnCompleted);
        });
    }

private:
    SubscribeFn _subscribe;
};

}  // namespace landrix
