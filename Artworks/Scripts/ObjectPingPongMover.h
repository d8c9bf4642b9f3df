#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace landrix {

enum class MovementAxis { X = 0, Y = 1, Z = 2 };

// Moves its object back and forth along one local axis for ever; at each end it can mirror its
// scale on that axis so it faces the way it now goes.
class ObjectPingPongMover : public Component {
public:
    MovementAxis axis = MovementAxis::X;
    float moveDistance = 2.0f;
    float moveDuration = 1.0f;
    Ease moveEase = Ease::InOutSine;
    bool mirrorScaleAtEdge = true;
    float mirrorDuration = 0.2f;

protected:
    void Start() override;
    void OnDestroy() override {
        if (_movementTween.IsActive()) _movementTween.Kill();
    }

private:
    void MirrorScale();

    Vec3 _originalPosition;
    Vec3 _originalScale;
    int _direction = 1;
    Tween _movementTween;
};

}  // namespace landrix
