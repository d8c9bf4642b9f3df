#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace landrix {

class Button;
class Transform;

// A press effect: the listed transforms shrink while the pointer is down on this object and grow
// back when it is released, in unscaled time so a paused game still answers.
class ButtonClickScale : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // --- content ----------------------------------------------------------------------------------
    // When set and not interactable, a press does not shrink anything.
    Button* _interactableTarget = nullptr;
    std::vector<Transform*> _transformsToScale;
    float _scalePercent = 0.95f;
    float _scaleTime = 0.15f;

    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    void ScaleTo(Vec3 scale);

    // Taken from this object's own scale and used for every listed transform, whatever its own.
    Vec3 _startScale{1, 1, 1};
    Vec3 _targetScale{1, 1, 1};
    // The press or release tweens running, so the next one replaces them and nothing else.
    std::vector<Tween> _tweens;
};

}  // namespace landrix
