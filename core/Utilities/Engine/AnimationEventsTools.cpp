#include "core/Utilities/Engine/AnimationEventsTools.h"

#include <memory>

#include "engine/async/CompletionSource.h"

namespace landrix::AnimationEventsTools {
namespace {

struct EventWait {
    CompletionSource<> source;
    Subscription eventHandle;
    Subscription cancelHandle;
    bool done = false;

    void Finish() {
        if (done) return;
        done = true;
        eventHandle.Dispose();
        cancelHandle.Dispose();
        source.TrySetResult();
    }
};

}  // namespace

Task<> WaitAnimationEventCallbackAsync(SubscribeEventAction subscribeEventAction, CancellationToken token) {
    if (token.IsCancellationRequested()) return Tasks::CompletedTask();
    auto wait = std::make_shared<EventWait>();
    // Each callback keeps the wait alive while it runs: removing a callback may free its closure.
    auto finish = [wait] {
        auto keep = wait;
        keep->Finish();
    };
    // Either callback may run before its handle is stored (an event raised while subscribing): a
    // handle that arrives after the end is dropped at once.
    wait->eventHandle = subscribeEventAction(finish);
    if (!wait->done) wait->cancelHandle = token.Register(finish);
    if (wait->done) {
        wait->eventHandle.Dispose();
        wait->cancelHandle.Dispose();
    }
    return wait->source.GetTask();
}

}  // namespace landrix::AnimationEventsTools
