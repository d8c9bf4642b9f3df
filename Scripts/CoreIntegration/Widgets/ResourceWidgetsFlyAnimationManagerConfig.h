#pragma once

#include "Scripts/CoreIntegration/Audio/UiSounds.h"
#include "engine/anim/Ease.h"

namespace landrix {

class Prefab;

// A hint that grows in where the change happened, waits, then flies to its counter shrinking.
struct RegularFlySettingsData {
    float AppearScaleDuration = 0.2f;
    float DelayBeforeMove = 0.1f;
    float MoveDuration = 0.5f;
    float AppearScale = 1.0f;
    float TargetScale = 0.6f;
    Ease MovementEaseToTarget = Ease::InQuad;
    Ease AppearScaleEase = Ease::OutBack;
    Ease ScaleEaseToTarget = Ease::InQuad;
};

// A hint that flies to the screen centre growing, rests there, then flies on to its counter.
struct ScreenCenterMidStepFlySettingsData {
    float DurationToScreenCenter = 0.4f;
    float DurationToTarget = 0.5f;
    float OnScreenCenterDelay = 0.3f;
    float StartScale = 0.5f;
    float OnScreenCenterScale = 1.4f;
    float TargetScale = 0.6f;
    Ease MovementEaseToScreenCenter = Ease::OutQuad;
    Ease MovementEaseToTarget = Ease::InQuad;
    Ease ScaleEaseToCenter = Ease::OutElastic;
    Ease ScaleEaseToTarget = Ease::InQuad;
    float ScaleToCenterAmplitude = 1.0f;
    float ScaleToCenterPeriod = 0.3f;

    bool IsScaleToCenterElastic() const {
        return ScaleEaseToCenter == Ease::InElastic || ScaleEaseToCenter == Ease::OutElastic ||
               ScaleEaseToCenter == Ease::InOutElastic;
    }
};

// The flying hints of the level's counters.
struct ResourceWidgetsFlyAnimationManagerConfig {
    const Prefab* FlyHintViewTemplate = nullptr;
    UiSounds FlyCurrencyReachedCounterSound = UiSounds::MoneyFlyReachedCounter;
    RegularFlySettingsData RegularFlySettings;
    ScreenCenterMidStepFlySettingsData ScreenCenterMidStepFlySettings;
};

}  // namespace landrix
