/*
 * Runs each text in two stages, a coroutine that waits and a tween sequence that flies. Play
 * starts PlayAsync, which lets a frame and the optional condition pass, takes a pooled text and
 * hands it to Fly. The sequence's completion callback gives the text back. Dispose has to reach
 * both stages: the token ends plays that are still waiting, and _flights keeps the sequences to
 * kill.
 */
#include "core/Core/Utility/FlyElements/UiTextFlyElement.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

void UiTextFlyElement::Initialize() {
    _pool->Initialize();
    _cts = std::make_unique<CancellationTokenSource>();
}

void UiTextFlyElement::Dispose() {
    // Flights first: their tweens hold the texts the pool is about to destroy.
    for (auto& flight : _flights) {
        if (flight.IsActive()) flight.Kill();
    }
    _flights.clear();
    if (_pool) _pool->Dispose();
    if (_cts) _cts->Cancel();
    // OnDestroy runs Dispose again after an explicit call; with the source gone, that pass has no
    // flights to kill and nothing to cancel.
    _cts.reset();
}

void UiTextFlyElement::Play(std::string text, Vec3 flyMidScreenPos, std::function<void()> onFallback,
                            std::function<void()> onComplete, std::function<Vec3()> getStartPosition,
                            std::function<bool()> showConditions) {
    // The source exists only between Initialize and Dispose, so it doubles as the sign that
    // playing is allowed.
    if (!_cts) return;
    PlayAsync(std::move(text), flyMidScreenPos, std::move(onFallback), std::move(onComplete),
              std::move(getStartPosition), std::move(showConditions), _cts->Token())
        .Forget();
}

Task<> UiTextFlyElement::PlayAsync(std::string text, Vec3 flyMidScreenPos, std::function<void()> onFallback,
                                   std::function<void()> onComplete, std::function<Vec3()> getStartPosition,
                                   std::function<bool()> showConditions, CancellationToken token) {
    // A cancelled wait ends the play here, before it touches the element again.
    co_await NextFrame(token);
    if (showConditions) co_await WaitUntil(showConditions, token);
    if (token.IsCancellationRequested()) co_return;
    TextPoolObj* element = nullptr;
    // Taking an element activates its object, which is what marks it as in use. When none is free
    // the play ends with onFallback, and onComplete is not called.
    if (!_pool->TryGetPoolElement(element)) {
        if (onFallback) onFallback();
        co_return;
    }
    element->SetText(std::move(text));
    // Called without a check, so getStartPosition must be set, unlike the other callbacks.
    const Vec3 start = getStartPosition();
    Fly(*element, start, flyMidScreenPos, _pointsFlyTarget->Position(), std::move(onComplete));
}

void UiTextFlyElement::Fly(TextPoolObj& element, Vec3 start, Vec3 middle, Vec3 end,
                           std::function<void()> onComplete) {
    const UiTextFlyConfig& config = *_config;
    Transform& transform = element.GetTransform();
    // Scale and position are set anew because a reused text is left where its last flight ended.
    transform.SetLocalScale(Vec3::one * config.StartScale());
    transform.SetPosition(start);
    // Finished flights leave the list here, at the next flight, so it can hold inactive ones in
    // between.
    std::erase_if(_flights, [](const Sequence& flight) { return !flight.IsActive(); });

    auto flight = Tweens::CreateSequence();
    // Append places a tween after what is already queued, and Join runs one beside the tween last
    // appended. With 0.5 to the centre, a delay of 0.2 and 0.4 to the target, the flight lasts 1.1
    // seconds.
    flight.Append(TransformTweens::Scale(transform, config.OnScreenCenterScale(), config.DurationToScreenCenter())
                      .SetEase(config.scaleEaseToCenter(), config.ScaleToCenterAmplitude(),
                               config.ScaleToCenterPeriod()));
    flight.Join(TransformTweens::Move(transform, middle, config.DurationToScreenCenter())
                    .SetEase(config.MovementEaseToScreenCenter()));
    flight.AppendInterval(config.OnScreenCenterDelay());
    flight.Append(TransformTweens::Scale(transform, config.TargetScale(), config.DurationToTarget())
                      .SetEase(config.scaleEaseToTarget()));
    flight.Join(TransformTweens::Move(transform, end, config.DurationToTarget()).SetEase(config.movementEaseToTarget()));
    // The reference is tested because the text may be destroyed before the flight ends. The text
    // goes back first, so it is already free when onComplete runs.
    flight.OnComplete([pooled = Ref<TextPoolObj>(&element), onComplete = std::move(onComplete)] {
        if (pooled) pooled->Destroy();
        if (onComplete) onComplete();
    });
    _flights.push_back(flight);
}

}  // namespace landrix
