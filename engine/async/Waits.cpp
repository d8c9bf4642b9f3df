/*
 * Builds awaitable waits by handing small polling objects to the main frame loop. The public
 * functions first settle the cases that need no counting, then StartLoopWait creates a wait whose
 * Step runs at the chosen timing: true keeps it pending, false ends it once its state is
 * completed. The shorter overloads fill in the Update timing and, for Delay, scaled time. Frame
 * and time waits read PlayerLoop::Main() while being constructed, so the main loop must already
 * exist.
 */
#include "engine/async/Waits.h"

namespace landrix {
namespace {

int CurrentFrame() { return PlayerLoop::Main().TimeValues().frameCount; }

class YieldWait final : public detail::LoopWait<> {
public:
    using LoopWait::LoopWait;

protected:
    bool Step(detail::TaskState<void>& state) override {
        state.TrySetResult();
        return false;
    }
};

class FrameWait final : public detail::LoopWait<> {
public:
    FrameWait(std::shared_ptr<detail::TaskState<void>> state, CancellationToken token, int frames)
        : LoopWait(std::move(state), std::move(token)), _frames(frames), _lastFrame(CurrentFrame()) {}

protected:
    bool Step(detail::TaskState<void>& state) override {
        const int frame = CurrentFrame();
        // The chosen timing may still come in the frame of the call; that pass does not count.
        if (frame == _lastFrame) return true;
        _lastFrame = frame;
        // Counts distinct frames seen. With _frames at 2 and a start in frame 10, frame 11 makes
        // _passed 1 and waits on, and frame 12 makes it 2 and completes.
        if (++_passed < _frames) return true;
        state.TrySetResult();
        return false;
    }

private:
    int _frames;
    int _passed = 0;
    int _lastFrame;
};

class TimeWait final : public detail::LoopWait<> {
public:
    TimeWait(std::shared_ptr<detail::TaskState<void>> state, CancellationToken token, float seconds, DelayType type)
        : LoopWait(std::move(state), std::move(token)),
          _seconds(seconds),
          _type(type),
          _startFrame(CurrentFrame()),
          _realStart(PlayerLoop::Main().RealtimeSinceStartup()) {}

protected:
    bool Step(detail::TaskState<void>& state) override {
        auto& loop = PlayerLoop::Main();
        const auto& time = loop.TimeValues();
        if (_type == DelayType::Realtime) {
            // Measured from construction on the live clock, so unlike the other delay types this
            // one may complete in its starting frame.
            if (loop.RealtimeSinceStartup() - _realStart < _seconds) return true;
        } else {
            // Adding the starting frame's delta would shorten the wait. For 0.05 seconds begun in
            // frame 10 at 0.02 per frame, frames 11, 12 and 13 bring the sum to 0.02, 0.04 and
            // 0.06, so frame 13 completes it.
            if (time.frameCount == _startFrame) return true;
            _elapsed += _type == DelayType::DeltaTime ? time.deltaTime : time.unscaledDeltaTime;
            if (_elapsed < _seconds) return true;
        }
        state.TrySetResult();
        return false;
    }

private:
    double _seconds;
    DelayType _type;
    int _startFrame;
    double _realStart;
    double _elapsed = 0.0;
};

class PredicateWait final : public detail::LoopWait<> {
public:
    PredicateWait(std::shared_ptr<detail::TaskState<void>> state, CancellationToken token,
                  std::function<bool()> done)
        : LoopWait(std::move(state), std::move(token)), _done(std::move(done)) {}

protected:
    bool Step(detail::TaskState<void>& state) override {
        if (!_done()) return true;
        state.TrySetResult();
        return false;
    }

private:
    std::function<bool()> _done;
};

}  // namespace

Task<> Yield(PlayerLoopTiming timing, CancellationToken token) {
    return detail::StartLoopWait<YieldWait>(timing, std::move(token));
}

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) { return DelayFrame(1, timing, std::move(token)); }
Task<> NextFrame(CancellationToken token) { return NextFrame(PlayerLoopTiming::Update, std::move(token)); }

Task<> DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    // Zero and negative counts must not reach FrameWait, which would hold them until a later
    // frame; Yield can complete in this one.
    if (frames <= 0) return Yield(timing, std::move(token));
    return detail::StartLoopWait<FrameWait>(timing, std::move(token), frames);
}
Task<> DelayFrame(int frames, CancellationToken token) {
    return DelayFrame(frames, PlayerLoopTiming::Update, std::move(token));
}

Task<> Delay(float seconds, DelayType delayType, PlayerLoopTiming timing, CancellationToken token) {
    if (seconds <= 0.0f) return Yield(timing, std::move(token));
    return detail::StartLoopWait<TimeWait>(timing, std::move(token), seconds, delayType);
}
Task<> Delay(float seconds, CancellationToken token) {
    return Delay(seconds, DelayType::DeltaTime, PlayerLoopTiming::Update, std::move(token));
}
Task<> Delay(float seconds, DelayType delayType, CancellationToken token) {
    return Delay(seconds, delayType, PlayerLoopTiming::Update, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    // Cancellation is tested before the predicate, so a cancelled token wins even if the condition
    // already holds, and the predicate is not called.
    if (token.IsCancellationRequested()) return Tasks::FromCanceled();
    // This first test runs inside the caller's own call, not in the loop, so an exception from the
    // predicate is thrown straight to the caller instead of through a task.
    if (predicate()) return Tasks::CompletedTask();
    return detail::StartLoopWait<PredicateWait>(timing, std::move(token), std::move(predicate));
}
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), PlayerLoopTiming::Update, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, timing, std::move(token));
}
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), PlayerLoopTiming::Update, std::move(token));
}

}  // namespace landrix
