/*
 * Takes the tween a recipe builds, attaches the callbacks and ties it to the root's lifetime. The
 * longer Play goes through the shorter one, then starts a detached task that watches elapsed time
 * for the position callback.
 */
#include "Scripts/CoreIntegration/Tweens/BaseTweenAnimation.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

Task<> CallAtPosition(Tween tween, float seconds, std::function<void()> onPositionReached) {
    // Captured by value, since the wait outlasts the call to Play. An inactive tween counts as
    // reached, or a killed one would leave the wait hanging.
    auto reached = [tween, seconds] { return !tween.IsActive() || tween.Elapsed() >= seconds; };
    co_await WaitUntil(reached);
    onPositionReached();
}

}  // namespace

Tween BaseTweenAnimation::Play(Transform& animRoot, std::function<void()> onStart,
                               std::function<void()> onComplete) const {
    Tween tween = GetTween(animRoot);
    if (onStart) tween.OnStart(std::move(onStart));
    if (onComplete) tween.OnComplete(std::move(onComplete));
    tween.SetLink(animRoot.GetCancellationTokenOnDestroy());
    return tween;
}

Tween BaseTweenAnimation::Play(Transform& animRoot, std::function<void()> onStart, std::function<void()> onComplete,
                               std::function<void()> onPositionReached, float normalizedPosition) const {
    Tween tween = Play(animRoot, std::move(onStart), std::move(onComplete));
    // With a _duration of 2 and a position of 0.25 the callback waits for 0.5 s, even if the whole
    // sequence runs longer than 2 s.
    if (onPositionReached) CallAtPosition(tween, _duration * normalizedPosition, std::move(onPositionReached)).Forget();
    return tween;
}

}  // namespace landrix
