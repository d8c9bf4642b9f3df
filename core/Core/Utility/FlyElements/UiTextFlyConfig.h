/*
 * Plain data for a text that flies to the screen centre, waits there and flies on to a target.
 * Movement and scale have separate eases for each flight, read through the getters.
 */
#pragma once

#include "engine/anim/Ease.h"

namespace landrix {

// Timing and eases of a floating text's two flights (content).
struct UiTextFlyConfig {
    // With the defaults both flights and the pause last 0, so real timings have to come from
    // content.
    float _durationToScreenCenter = 0.0f;
    float _durationToTarget = 0.0f;
    float _onScreenCenterDelay = 0.0f;
    // The three scales belong to the start, the centre and the target; left at 1 they keep the
    // size unchanged.
    float _startScale = 1.0f;
    float _onScreenCenterScale = 1.0f;
    float _targetScale = 1.0f;
    Ease _movementEaseToScreenCenter = Ease::Linear;
    Ease _movementEaseToTarget = Ease::Linear;
    Ease _scaleEaseToCenter = Ease::Linear;
    Ease _scaleEaseToTarget = Ease::Linear;
    // Used by an elastic _scaleEaseToCenter.
    float _scaleToCenterAmplitude = 0.0f;
    float _scaleToCenterPeriod = 0.0f;

    float DurationToScreenCenter() const { return _durationToScreenCenter; }
    float DurationToTarget() const { return _durationToTarget; }
    float OnScreenCenterDelay() const { return _onScreenCenterDelay; }
    float StartScale() const { return _startScale; }
    float OnScreenCenterScale() const { return _onScreenCenterScale; }
    float TargetScale() const { return _targetScale; }
    Ease MovementEaseToScreenCenter() const { return _movementEaseToScreenCenter; }
    Ease movementEaseToTarget() const { return _movementEaseToTarget; }
    Ease scaleEaseToCenter() const { return _scaleEaseToCenter; }
    Ease scaleEaseToTarget() const { return _scaleEaseToTarget; }
    float ScaleToCenterAmplitude() const { return _scaleToCenterAmplitude; }
    float ScaleToCenterPeriod() const { return _scaleToCenterPeriod; }

    // Tells whether amplitude and period apply: true for OutElastic, false for the default Linear.
    // It looks at the flight to the centre only, as the second flight has no such values.
    bool IsScaleToCenterElastic() const {
        return _scaleEaseToCenter == Ease::InElastic || _scaleEaseToCenter == Ease::OutElastic ||
               _scaleEaseToCenter == Ease::InOutElastic;
    }
};

}  // namespace landrix
