#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// How a looping tween begins its next loop: from the start again, backwards from the end, or from
// where the previous loop ended, moved on by one more whole change.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

// The shared state of one tween or sequence: its settings, where it stands on its timeline, and
// its callbacks. Handles (Tween, Sequence) share it with the tween manager, which advances the
// active top-level ones every frame; a sequence advances the tweens nested in it.
//
// Timeline: after `delay` seconds the tween starts (its start values are read then), then runs
// `loops` loops of `duration` seconds each (-1 loops: for ever).
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    float overshoot = DefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;
    bool unscaled = false;
    bool relative = false;
    const void* target = nullptr;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool nested = false;
    int creationFrame = 0;
    double delayElapsed = 0.0;
    double elapsed = 0.0;  // seconds of the timeline after the delay, all loops
    int loop = 0;

    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
    // The eased fraction of the way through one loop at `position` seconds into it.
    float EasedFraction(double position) const;

    // Moves a top-level tween on by `dt` seconds of its clock; kills it once it completes.
    void Advance(double dt);
    // Reads the start values and calls on-start.
    void Startup(bool callbacks);
    // Puts the tween at `time` seconds of its timeline (clamped), calling back for what it passes.
    void Goto(double time, bool callbacks);
    // Jumps to the end (nothing for endless loops) and kills the tween.
    void Complete(bool callbacks);
    // Stops the tween where it stands; calls on-kill and wakes whoever awaits it.
    void Kill();

    // Completes (or, on cancel, cancels) when the tween is killed for any reason.
    Task<> WhenKilled(const CancellationToken& token);
    void SetLink(const CancellationToken& token);

    // Back to the start of the first loop, for a sequence that restarts or rewinds.
    void ResetToStart();

protected:
    class Busy;

    // Calls a callback; what it throws is logged, so one faulty callback stops no other tween.
    static void Call(const std::function<void()>& callback);

    // Reads the values the tween starts from.
    virtual void OnStartup() {}
    // Sets the animated value for `position` seconds into the loop (yoyo already applied);
    // `callbacks` says whether nested tweens and callbacks may call back.
    virtual void Render(double position, int loopIndex, bool callbacks) = 0;
    // Puts the animated value (or nested tweens) where the first loop begins.
    virtual void RenderStart() { Render(0.0, 0, false); }
    // Drops what the tween holds once it is dead (accessors, nested tweens).
    virtual void OnRelease() {}

private:
    struct Waiter {
        CompletionSource<> source;
        CancellationToken token;
        Subscription cancellation;
    };

    void RenderLoop(int loopIndex, double position, bool callbacks);
    void ReleaseIfDead();

    int _busy = 0;
    bool _released = false;
    std::vector<std::shared_ptr<Waiter>> _waiters;
    Subscription _link;
};

// Seconds given to a tween or a sequence (a duration, a delay, a place on a timeline): below 0 reads
// as 0; an infinite or NaN time would stall the timeline or fill it with NaN values, so it throws
// std::invalid_argument naming `what`.
double CheckedSeconds(float seconds, const char* what);

}  // namespace detail
}  // namespace landrix
