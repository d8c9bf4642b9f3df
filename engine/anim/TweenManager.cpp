/*
 * Keeps one list of shared tween cores and walks it each frame from a callback on the main loop.
 * `Instance()` checks the binding on every call, so a list left from a loop that has gone is
 * cleared before a caller reaches it. Killing removes nothing from the list; dead cores stay until
 * the sweep that ends `Tick`, which lets callbacks add or kill tweens in the middle of a walk.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/async/PlayerLoop.h"

namespace landrix {

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    instance.EnsureBound();
    return instance;
}

void TweenManager::EnsureBound() {
    if (!_loopAlive.expired()) return;
    // The loop that the tweens ran on is gone (its callbacks, and the marker held by ours, with it).
    _tweens.clear();
    _tick = Subscription();
    auto& loop = PlayerLoop::Main();
    auto marker = std::make_shared<int>(0);
    // Once this function returns, the marker lives on through the callback's capture alone, so
    // `_loopAlive` expires when the loop lets go of the callback.
    _loopAlive = marker;
    _tick = loop.AddCallback(PlayerLoopTiming::Update, [this, marker] { Tick(); });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->creationFrame = Time::FrameCount();
    _tweens.push_back(std::move(tween));
}

void TweenManager::Tick() {
    const int frame = Time::FrameCount();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // By index: callbacks may add tweens (they wait for the next frame) but nothing is removed
    // before the sweep below.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The raw pointer outlasts a reallocation of the list, because the core itself doesn't
        // move when a callback adds another.
        detail::TweenCore* tween = _tweens[i].get();
        if (!tween->active || tween->nested || tween->creationFrame == frame) continue;
        try {
            tween->Advance(tween->unscaled ? unscaled : scaled);
        } catch (...) {
            Log::Exception(std::current_exception());
            tween->Kill();
        }
    }
    // Nested cores leave too: the sequence that holds them advances them from now on.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->active || tween->nested; });
}

int TweenManager::Kill(const void* target, bool complete) {
    return KillWhere([target](const detail::TweenCore& tween) { return tween.target == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

int TweenManager::KillWhere(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // The copy keeps the core alive while its callbacks run.
        auto tween = _tweens[i];
        if (!tween->active || tween->nested || !match(*tween)) continue;
        // An endless tween ignores `Complete`, so `Kill` follows in both cases.
        if (complete) tween->Complete(true);
        tween->Kill();
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->active && !t->nested; }));
}

}  // namespace landrix
