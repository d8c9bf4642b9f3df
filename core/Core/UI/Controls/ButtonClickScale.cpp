/*
 * Shrinks the listed transforms on press and restores them on release, each time replacing the
 * tweens still running.
 */
#include "core/Core/UI/Controls/ButtonClickScale.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace landrix {

void ButtonClickScale::Start() {
    _startScale = GetGameObject().GetTransform().LocalScale();
    // At 0.95, a starting scale of 1 gives a pressed scale of 0.95.
    _targetScale = _startScale * _scalePercent;
}

void ButtonClickScale::OnDestroy() {
    // Stops tweens by their target, so none keeps scaling a transform after this component is
    // gone.
    for (Transform* transform : _transformsToScale)
        if (transform) Tweens::Kill(transform);
}

void ButtonClickScale::OnPointerDown(PointerEventData&) {
    if (_interactableTarget && !_interactableTarget->Interactable()) return;
    ScaleTo(_targetScale);
}

// Has no interactable check, so a button disabled while held down still grows back.
void ButtonClickScale::OnPointerUp(PointerEventData&) { ScaleTo(_startScale); }

void ButtonClickScale::ScaleTo(Vec3 scale) {
    for (Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    for (Transform* transform : _transformsToScale)
        if (transform) _tweens.push_back(TransformTweens::Scale(*transform, scale, _scaleTime).SetUnscaled());
}

}  // namespace landrix
