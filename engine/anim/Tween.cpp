/*
 * Reads and configures the TweenCore that all copies of a handle share. Queries on an empty handle
 * return neutral values and the playback calls do nothing, while the setters go through Checked
 * and throw. Link and callbacks are stored only while the tween is active, and Pause, Play and
 * Kill leave nested tweens to their sequence.
 */
#include "engine/anim/Tween.h"

#include <stdexcept>

namespace landrix {

// Tests only for an empty handle; a dead tween still has a core and passes.
detail::TweenCore& Tween::Checked() const {
    if (!_core) throw std::logic_error("Set up tweens made by Tweens; this handle is empty.");
    return *_core;
}

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.0f;
    return static_cast<float>(includeLoops ? _core->FullDuration() : _core->duration);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!_core) return 0.0f;
    if (includeLoops) return static_cast<float>(_core->elapsed);
    // With a duration of 2 and 5 seconds elapsed, two loops are done and the result is 1.
    return static_cast<float>(_core->elapsed - _core->loop * _core->duration);
}

int Tween::CompletedLoops() const {
    if (!_core) return 0;
    return _core->complete ? _core->loops : _core->loop;
}

const std::string& Tween::Id() const {
    // Static because the function returns a reference, which must stay valid for an empty handle.
    static const std::string none;
    return _core ? _core->id : none;
}

Tween& Tween::SetEase(Ease ease) {
    auto& core = Checked();
    core.ease = ease;
    // Drops a curve set earlier, so that the last SetEase call decides.
    core.curve.reset();
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    SetEase(ease);
    // The call above has already checked the handle, so _core can't be null here.
    _core->overshoot = overshootOrAmplitude;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease, amplitude);
    _core->period = period;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    Checked().curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Checked().delay = detail::CheckedSeconds(seconds, "delay");
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    auto& core = Checked();
    // Every negative count becomes -1, so -5 also loops for ever.
    core.loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    core.loopType = loopType;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    Checked().relative = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    Checked().unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    Checked().target = target;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    Checked().id = std::move(id);
    return *this;
}

Tween& Tween::SetLink(const CancellationToken& token) {
    // A dead tween has nothing left to kill, so the token is ignored.
    if (Checked().active) _core->SetLink(token);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Here and in the setters below, a callback given to a dead tween is dropped, so what it
    // captured isn't kept alive by the core.
    if (Checked().active) _core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (Checked().active) _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (Checked().active) _core->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Checked().active) _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (Checked().active) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    // A nested tween gets its time from its sequence, so it can't be paused alone.
    if (_core && _core->active && !_core->nested) _core->playing = false;
}

void Tween::Play() {
    if (_core && _core->active && !_core->nested) _core->playing = true;
}

void Tween::Kill(bool complete) {
    if (!_core || !_core->active || _core->nested) return;
    // Complete does nothing for an endless tween, so the Kill that follows is what stops it.
    if (complete) _core->Complete(true);
    _core->Kill();
}

void Tween::Complete(bool withCallbacks) {
    if (_core) _core->Complete(withCallbacks);
}

Task<> Tween::AwaitCompletion(CancellationToken token) const {
    // An empty handle has nothing to wait for: the task is already complete and the token is not
    // looked at.
    if (!_core) return Tasks::CompletedTask();
    return _core->WhenKilled(token);
}

}  // namespace landrix
