#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Log.h"

namespace landrix::detail {

// Keeps the tween alive and defers dropping its callbacks while any of its code runs: a callback
// may kill the very tween that is calling it.
class TweenCore::Busy {
public:
    explicit Busy(TweenCore& core) : _keepAlive(core.shared_from_this()), _core(core) { ++_core._busy; }
    ~Busy() {
        if (--_core._busy == 0) _core.ReleaseIfDead();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    std::shared_ptr<TweenCore> _keepAlive;
    TweenCore& _core;
};

void TweenCore::Call(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself on its own tween while it runs.
    auto run = callback;
    try {
        run();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

double CheckedSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument(
            fmt::format("A tween's {0} must be a finite number of seconds, not {1}.", what, seconds));
    }
    return seconds < 0.0f ? 0.0 : seconds;
}

float TweenCore::EasedFraction(double position) const {
    if (duration <= 0.0) return 1.0f;
    if (curve) {
        const float curveEnd = curve->Length() > 0 ? curve->Keys().back().Time : 0.0f;
        return curve->Evaluate(static_cast<float>(position / duration) * curveEnd);
    }
    return EvaluateEase(ease, static_cast<float>(position), static_cast<float>(duration), overshoot, period);
}

void TweenCore::Advance(double dt) {
    if (!active || !playing) return;
    Busy busy(*this);
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
        delayElapsed = delay;
        Startup(true);
        if (!active) return;
    }
    Goto(elapsed + dt, true);
    if (active && complete) Kill();
}

void TweenCore::Startup(bool callbacks) {
    if (started) return;
    Busy busy(*this);
    started = true;
    OnStartup();
    if (callbacks) Call(onStart);
}

void TweenCore::RenderLoop(int loopIndex, double position, bool callbacks) {
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Render(backwards ? duration - position : position, loopIndex, callbacks);
}

void TweenCore::Goto(double time, bool callbacks) {
    Busy busy(*this);
    const double full = FullDuration();
    time = std::clamp(time, 0.0, full);
    int newLoop = 0;
    double position = 0.0;
    if (duration > 0.0) {
        newLoop = static_cast<int>(std::floor(time / duration));
        if (loops >= 0 && newLoop >= loops) newLoop = loops - 1;
        position = time - newLoop * duration;
    } else {
        newLoop = std::max(loops, 1) - 1;
    }
    if (newLoop > loop) {
        RenderLoop(loop, duration, callbacks);
        if (callbacks) {
            for (int i = loop; i < newLoop && active; ++i) Call(onStepComplete);
        }
        // A tween killed by its step callback stays at the end of the loop it finished.
        if (loopType != LoopType::Yoyo && active) RenderStart();
    } else if (newLoop < loop) {
        RenderStart();
    }
    loop = newLoop;
    elapsed = time;
    if (!active) return;
    RenderLoop(loop, position, callbacks);
    if (callbacks) Call(onUpdate);
    if (time >= full) {
        if (!complete) {
            complete = true;
            if (callbacks) {
                Call(onStepComplete);
                Call(onComplete);
            }
        }
    } else {
        complete = false;
    }
}

void TweenCore::ResetToStart() {
    Busy busy(*this);
    elapsed = 0.0;
    loop = 0;
    complete = false;
    RenderStart();
}

void TweenCore::Complete(bool callbacks) {
    if (!active || nested || loops < 0) return;
    Busy busy(*this);
    Startup(callbacks);
    if (!active) return;
    Goto(FullDuration(), callbacks);
    Kill();
}

void TweenCore::Kill() {
    if (!active) return;
    Busy busy(*this);
    active = false;
    playing = false;
    Call(onKill);
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& waiter : waiters) {
        waiter->cancellation.Dispose();
        // Killed as the awaited token is cancelled (an object's death reaching the tween's link
        // first): the await ends cancelled, not as if the tween had finished.
        if (waiter->token.IsCancellationRequested()) {
            waiter->source.TrySetCanceled();
        } else {
            waiter->source.TrySetResult();
        }
    }
}

Task<> TweenCore::WhenKilled(const CancellationToken& token) {
    if (!active) return Tasks::CompletedTask();
    auto waiter = std::make_shared<Waiter>();
    waiter->token = token;
    _waiters.push_back(waiter);
    auto task = waiter->source.GetTask();
    std::weak_ptr<TweenCore> weakCore = shared_from_this();
    std::weak_ptr<Waiter> weakWaiter = waiter;
    waiter->cancellation = token.Register([weakCore, weakWaiter] {
        if (auto w = weakWaiter.lock()) w->source.TrySetCanceled();
        if (auto core = weakCore.lock()) core->Kill();
    });
    return task;
}

void TweenCore::SetLink(const CancellationToken& token) {
    std::weak_ptr<TweenCore> weakCore = shared_from_this();
    _link = token.Register([weakCore] {
        if (auto core = weakCore.lock()) core->Kill();
    });
}

void TweenCore::ReleaseIfDead() {
    if (active || _released) return;
    _released = true;
    // Moved out first and dropped last: what they capture may own this tween's last handle, and
    // the Busy scope that called here keeps the tween alive until the end of this function.
    auto dropped = std::make_tuple(std::exchange(onStart, nullptr), std::exchange(onUpdate, nullptr),
                                   std::exchange(onStepComplete, nullptr), std::exchange(onComplete, nullptr),
                                   std::exchange(onKill, nullptr), std::move(_link));
    OnRelease();
}

}  // namespace landrix::detail
