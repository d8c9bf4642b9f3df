/*
 * Turns a counter change into an immediate text update, an animation on the counter, or a flying
 * hint whose landing then leads to one of the first two. Construct must run first, then
 * Initialize, because the cached screen centre is both the default start of a flight and its
 * optional middle stop. Counter animations are kept by resource type and flights in a list, and
 * Dispose empties both. A counter may vanish while something is under way, so deferred steps hold
 * a Ref and look it up again before touching it.
 */
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"

#include <algorithm>
#include <utility>

#include "Scripts/CoreIntegration/Tweens/TweenExtensions.h"
#include "Scripts/CoreIntegration/Widgets/BaseResourceWidget.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetHintView.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetSettings.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Utilities/Extensions/StringExtension.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

Tween ScaleTo(Transform& hint, float to, float duration, Ease ease) {
    Tween scale = TransformTweens::Scale(hint, to, duration);
    scale.SetEase(ease);
    return scale;
}

Tween MoveTo(Transform& hint, Vec3 end, float duration, Ease ease) {
    Tween move = TransformTweens::Move(hint, end, duration);
    move.SetEase(ease);
    return move;
}

}  // namespace

void ResourceWidgetsAnimationController::Construct(const ResourceWidgetsFlyAnimationManagerConfig& config,
                                                   WorldToUIConverter& worldToUIConverter,
                                                   MonoPoolsManager& poolsManager, AudioService* audioService) {
    _config = &config;
    _worldToUIConverter = &worldToUIConverter;
    _poolsManager = &poolsManager;
    _audioService = audioService;
}

void ResourceWidgetsAnimationController::Initialize() {
    if (_config->FlyHintViewTemplate) _poolsManager->TryPreparePoolForPrefab(*_config->FlyHintViewTemplate);
    _cachedMidScreenPos = _worldToUIConverter->ViewportToUIPosition(Vec2(0.5f, 0.5f));
}

void ResourceWidgetsAnimationController::Dispose() {
    _activeTweens.clear();
    // The member list is emptied before the loop, so code that runs during Kill or DeSpawn cannot
    // change the list being walked.
    for (const auto& flight : std::exchange(_flights, {})) {
        if (flight->sequence.IsActive()) flight->sequence.Kill();
        if (auto* hint = flight->hint.Get()) hint->DeSpawn();
    }
}

Subscription ResourceWidgetsAnimationController::DisableFlyMode() {
    ++*_flyModeDisablers;
    // The release captures the shared count rather than this, so a hold may outlive the
    // controller. Holds add up: with two kept the count is 2, and releasing one leaves 1, so
    // flying stays off.
    return Subscription([count = _flyModeDisablers] { --*count; });
}

void ResourceWidgetsAnimationController::UpdateResourceWidgetImmediately(BaseResourceWidget& widget, int textValue) {
    if (Text* text = widget.ValueText()) text->SetText(StringExtension::ToStringAsFormattedView(textValue, false));
    const auto* settings = widget.Settings();
    // Also brings a hidden counter back once its value is no longer 0. Without settings the
    // counter is shown even at 0.
    widget.GetGameObject().SetActive(!(textValue == 0 && settings && settings->HideWhenZero));
}

void ResourceWidgetsAnimationController::UpdateResourceWidget(BaseResourceWidget& widget, int delta, int textValue,
                                                              std::optional<Vec3> sourceWorldPosition,
                                                              std::function<void()> onAnimationComplete) {
    const auto* settings = widget.Settings();
    const bool animate = settings && settings->AnimateWidget;
    // Takes the callback by reference, which holds only because this runs before the method
    // returns and not on the paths that move the callback away.
    auto finishAtOnce = [this, &widget, textValue, &onAnimationComplete] {
        UpdateResourceWidgetImmediately(widget, textValue);
        if (onAnimationComplete) onAnimationComplete();
    };
    // A zero delta still rewrites the text, and returning here keeps it out of
    // PlayWidgetAnimation, where it would count as a removal.
    if (delta == 0) return finishAtOnce();
    if (delta > 0 && settings && settings->FlyToWidget && IsFlyModeEnabled() && _config->FlyHintViewTemplate) {
        Ref<BaseResourceWidget> target(widget);
        // The new total is held back until the hint lands. If the counter is gone by then, neither
        // the text update nor the callback happens.
        auto arrived = [this, target, delta, textValue, animate, onComplete = std::move(onAnimationComplete)] {
            BaseResourceWidget* counter = target.Get();
            if (!counter) return;
            if (animate) return PlayWidgetAnimation(*counter, delta, textValue, onComplete);
            UpdateResourceWidgetImmediately(*counter, textValue);
            if (onComplete) onComplete();
        };
        return PlayFlyAnimation(widget, delta, sourceWorldPosition, std::move(arrived));
    }
    if (animate) return PlayWidgetAnimation(widget, delta, textValue, std::move(onAnimationComplete));
    finishAtOnce();
}

void ResourceWidgetsAnimationController::PlayWidgetAnimation(BaseResourceWidget& widget, int delta, int textValue,
                                                             std::function<void()> onComplete) {
    // Dereferenced without a check: callers come here only when animate is true, which requires
    // settings.
    const auto& settings = *widget.Settings();
    const auto& animation = delta >= 1 ? settings.WidgetAddAnimation : settings.WidgetRemoveAnimation;
    if (!animation) {
        UpdateResourceWidgetImmediately(widget, textValue);
        if (onComplete) onComplete();
        return;
    }
    const std::string key = widget.ResourceType();
    if (const auto running = _activeTweens.find(key); running != _activeTweens.end()) {
        // The earlier animation must end before the next one starts on the same key. Since the key
        // is the resource type, two widgets of one type share this entry.
        TweenExtensions::ForceComplete(running->second, false);
        _activeTweens.erase(running);
    }
    Ref<BaseResourceWidget> target(widget);
    auto updateText = [this, target, textValue] {
        if (BaseResourceWidget* counter = target.Get()) UpdateResourceWidgetImmediately(*counter, textValue);
    };
    _activeTweens[key] = animation->Play(widget.GetTransform(), nullptr, std::move(onComplete), std::move(updateText),
                                         settings.TextUpdateAnimationPosition);
}

void ResourceWidgetsAnimationController::PlayFlyAnimation(BaseResourceWidget& widget, int delta,
                                                          std::optional<Vec3> worldStart,
                                                          std::function<void()> onComplete) {
    auto& hint = _poolsManager->Spawn<ResourceWidgetHintView>(*_config->FlyHintViewTemplate,
                                                              widget.GetTransform().Parent());
    hint.SetData(widget.Icon(), StringExtension::ToStringAsFormattedView(delta, true));
    const Vec3 start = worldStart ? _worldToUIConverter->WorldToUIPosition(*worldStart) : _cachedMidScreenPos;
    // Read once at launch, so a counter that moves during the flight is not followed.
    const Vec3 end = widget.GetTransform().Position();
    Transform& hintTransform = hint.GetTransform();
    auto flight = std::make_shared<Flight>();
    flight->hint = hint;
    flight->sequence = widget.Settings()->FlyToCenterScreenMidStep ? CenterMidStepSequence(hintTransform, start, end)
                                                                   : RegularSequence(hintTransform, start, end);
    const bool playSound = widget.Settings()->PlaySoundOnFlyTargetReached;
    // The flight owns the sequence and the sequence owns this callback, so a shared pointer here
    // would form a cycle. Once locked, landed keeps the flight alive while Land removes it from
    // the list.
    std::weak_ptr<Flight> weak = flight;
    flight->sequence.OnComplete([this, weak, playSound, onComplete = std::move(onComplete)] {
        if (auto landed = weak.lock()) Land(landed, playSound, onComplete);
    });
    _flights.push_back(std::move(flight));
}

void ResourceWidgetsAnimationController::Land(const std::shared_ptr<Flight>& flight, bool playSound,
                                              const std::function<void()>& onComplete) {
    if (playSound && _audioService) _audioService->PlaySound(_config->FlyCurrencyReachedCounterSound, true).Forget();
    if (auto* hint = flight->hint.Get()) hint->DeSpawn();
    std::erase(_flights, flight);
    // Runs last, when the hint is back in the pool and the flight is off the list, so a callback
    // that starts another update meets finished state.
    if (onComplete) onComplete();
}

Sequence ResourceWidgetsAnimationController::RegularSequence(Transform& hint, Vec3 start, Vec3 end) const {
    const auto& fly = _config->RegularFlySettings;
    hint.SetPosition(start);
    Sequence sequence = Tweens::CreateSequence();
    // Append adds a step after the previous ones, while Join runs beside the last appended one.
    // With the default settings the hint grows from 0 to 1 in 0.2 s, waits 0.1 s, then shrinks to
    // 0.6 while moving for 0.5 s, 0.8 s in all.
    sequence.Append(
        TweenExtensions::UniformScale(hint, 0.0f, fly.AppearScale, fly.AppearScaleDuration, fly.AppearScaleEase));
    sequence.AppendInterval(fly.DelayBeforeMove);
    sequence.Append(ScaleTo(hint, fly.TargetScale, fly.MoveDuration, fly.ScaleEaseToTarget));
    sequence.Join(MoveTo(hint, end, fly.MoveDuration, fly.MovementEaseToTarget));
    return sequence;
}

Sequence ResourceWidgetsAnimationController::CenterMidStepSequence(Transform& hint, Vec3 start, Vec3 end) const {
    const auto& fly = _config->ScreenCenterMidStepFlySettings;
    hint.SetPosition(start);
    Sequence sequence = Tweens::CreateSequence();
    Tween grow = TweenExtensions::UniformScale(hint, fly.StartScale, fly.OnScreenCenterScale, fly.DurationToScreenCenter,
                              fly.ScaleEaseToCenter);
    // Sets the same ease again, this time with the amplitude and period that shape an elastic
    // curve such as the default OutElastic.
    grow.SetEase(fly.ScaleEaseToCenter, fly.ScaleToCenterAmplitude, fly.ScaleToCenterPeriod);
    sequence.Append(grow);
    sequence.Join(MoveTo(hint, _cachedMidScreenPos, fly.DurationToScreenCenter, fly.MovementEaseToScreenCenter));
    // Splits the two legs: by default 0.4 s to the centre, 0.3 s of rest and 0.5 s to the counter,
    // 1.2 s in all.
    sequence.AppendInterval(fly.OnScreenCenterDelay);
    sequence.Append(ScaleTo(hint, fly.TargetScale, fly.DurationToTarget, fly.ScaleEaseToTarget));
    sequence.Join(MoveTo(hint, end, fly.DurationToTarget, fly.MovementEaseToTarget));
    return sequence;
}

}  // namespace landrix
