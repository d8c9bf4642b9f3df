#pragma once

// Streams driven by the frame loop.

#include <memory>

#include "engine/async/Waits.h"
#include "engine/reactive/Observable.h"

namespace landrix::Observables {

// The frame count, once per frame at the timing, for as long as the subscription lives.
inline Observable<int> EveryUpdate(PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return Observable<int>([timing](Observer<int> observer) {
        return PlayerLoop::Main().AddCallback(timing, [onNext = observer.OnNext] {
            if (onNext) onNext(PlayerLoop::Main().TimeValues().frameCount);
        });
    });
}

// Every item (and the completion) of the source, the given seconds of frame-loop time later.
// Disposing the subscription drops the items still on their way.
template <class T>
Observable<T> Delay(const Observable<T>& source, float seconds, DelayType delayType = DelayType::DeltaTime) {
    return Observable<T>([source, seconds, delayType](Observer<T> observer) {
        auto stop = std::make_shared<CancellationTokenSource>();
        auto token = stop->Token();
        auto later = [seconds, delayType, token](std::function<void()> deliver) {
            [](Task<> wait, std::function<void()> then) -> detail::Detached {
                try {
                    co_await wait;
                } catch (const OperationCanceled&) {
                    co_return;
                }
                then();
            }(landrix::Delay(seconds, delayType, token), std::move(deliver));
        };
        auto upstream = std::make_shared<Subscription>(source.Subscribe(
            [later, onNext = observer.OnNext](const T& value) {
                later([onNext, value] {
                    if (onNext) onNext(value);
                });
            },
            [later, onCompleted = observer.OnCompleted] {
                later([onCompleted] {
                    if (onCompleted) onCompleted();
                });
            }));
        return Subscription([stop, upstream] {
            upstream->Dispose();
            stop->Cancel();
        });
    });
}

}  // namespace landrix::Observables
