#pragma once

#include <memory>

#include "engine/reactive/HandlerList.h"
#include "engine/reactive/Observable.h"

namespace landrix {

// A value that can be watched: subscribing delivers the current value at once, then every change.
template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
    virtual Observable<T> AsObservable() const = 0;

    Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }
};

namespace detail {

template <class T>
struct PropertyState {
    T value;
    std::shared_ptr<HandlerList<const T&>> handlers = std::make_shared<HandlerList<const T&>>();
    std::shared_ptr<HandlerList<>> done = std::make_shared<HandlerList<>>();
    bool disposed = false;

    Observable<T> AsObservable(std::weak_ptr<PropertyState> weak) const {
        return Observable<T>([weak](Observer<T> observer) -> Subscription {
            auto state = weak.lock();
            if (state && state->disposed) {
                if (observer.OnCompleted) observer.OnCompleted();
                return {};
            }
            if (!state || !observer.OnNext) return {};
            // Join first, so handlers keep subscription order even when one subscribes another
            // during its first delivery.
            auto subscription = state->handlers->Add(observer.OnNext);
            if (!observer.OnCompleted) {
                observer.OnNext(state->value);
                return subscription;
            }
            auto onDone = state->done->Add(observer.OnCompleted);
            observer.OnNext(state->value);
            return Subscription([a = std::make_shared<Subscription>(std::move(subscription)),
                                 b = std::make_shared<Subscription>(std::move(onDone))] {
                a->Dispose();
                b->Dispose();
            });
        });
    }

    void Publish() {
        if (disposed) return;
        auto keepAlive = handlers;
        keepAlive->Invoke(value);
    }

    void Dispose() {
        if (disposed) return;
        disposed = true;
        auto keepAlive = done;
        keepAlive->Invoke();
        handlers->Clear();
        done->Clear();
    }
};

}  // namespace detail

// Publishes only when the value changes (by ==), unless forced, until it is disposed.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _state(std::make_shared<detail::PropertyState<T>>()) {
        _state->value = std::move(initial);
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _state->value; }
    void SetValue(T value) {
        if (_state->value == value) return;
        _state->value = std::move(value);
        _state->Publish();
    }
    void SetValueAndForceNotify(T value) {
        _state->value = std::move(value);
        _state->Publish();
    }
    Observable<T> AsObservable() const override { return _state->AsObservable(_state); }

    // Ends the stream: subscribers are told it completed, later subscribers at once. The value
    // stays readable; changes are no longer published.
    void Dispose() { _state->Dispose(); }
    bool IsDisposed() const { return _state->disposed; }

private:
    std::shared_ptr<detail::PropertyState<T>> _state;
};

// A property that follows a stream: it starts at the given value and takes every distinct item.
template <class T>
class ReadOnlyReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    ReadOnlyReactiveProperty(const Observable<T>& source, T initial)
        : _state(std::make_shared<detail::PropertyState<T>>()) {
        _state->value = std::move(initial);
        std::weak_ptr<detail::PropertyState<T>> weak = _state;
        _source = source.Subscribe([weak](const T& value) {
            auto state = weak.lock();
            if (!state || state->value == value) return;
            state->value = value;
            state->Publish();
        });
    }
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    const T& Value() const override { return _state->value; }
    Observable<T> AsObservable() const override { return _state->AsObservable(_state); }

private:
    std::shared_ptr<detail::PropertyState<T>> _state;
    Subscription _source;
};

}  // namespace landrix
