#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenCore.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

// A handle to a tween or sequence; copies share it. Made by `Tweens`, a tween runs on its own:
// the tween manager advances it every frame from the frame after the one it was made in, and
// kills it once it completes. Settings are meant to be made before it starts (after its delay).
// A handle outlives its tween safely: a dead tween reads inactive and ignores every call.
class Tween {
public:
    // An empty handle: inactive; setters must not be called on it.
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    explicit operator bool() const { return _core != nullptr; }
    // Alive: neither killed nor completed.
    bool IsActive() const { return _core && _core->active; }
    // Alive and not paused (also while waiting out its delay).
    bool IsPlaying() const { return _core && _core->active && _core->playing; }
    bool IsComplete() const { return _core && _core->complete; }
    // Seconds, without the delay; infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended; within the current loop unless `includeLoops`.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const void* Target() const { return _core ? _core->target : nullptr; }
    const std::string& Id() const;

    Tween& SetEase(Ease ease);
    // `overshootOrAmplitude`: the back curves' overshoot, or the elastic curves' amplitude.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    // `period`: the elastic curves' period in seconds (0: their default).
    Tween& SetEase(Ease ease, float amplitude, float period);
    // The fraction follows the curve, its time scaled so that the last key is the tween's end.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end value counts from the start value rather than from zero.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled frame time, so a time scale of 0 does not stop it.
    Tween& SetUnscaled(bool unscaled = true);
    // An opaque id of what the tween animates, for `Tweens::Kill(target)`.
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    // The tween is killed (not completed) when the token is cancelled, e.g. its object's destruction.
    Tween& SetLink(const CancellationToken& token);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After each loop, the last included.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // When the tween dies: completed, killed, or killed with its sequence.
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops the tween where it stands, or first jumps it to its end when `complete` is set.
    void Kill(bool complete = false);
    // Jumps to the end and kills the tween. Nothing for endless loops or a tween in a sequence.
    void Complete(bool withCallbacks = true);

    // Completes when the tween dies, whether completed or killed. Cancelling the token kills the
    // tween where it stands and cancels the task (the awaiter gets OperationCanceled).
    Task<> AwaitCompletion(CancellationToken token = {}) const;

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    detail::TweenCore& Checked() const;

    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace landrix
