/*
 * Moves the mask image and runs at most one scale animation on it. The stored tween is present
 * only while that animation runs, so completion, replacement and destruction each clear it.
 */
#include "Scripts/Tutorial/UI/TutorialVignette.h"

#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace landrix {

void TutorialVignette::SetMaskPosition(Vec3 position) {
    if (_maskImage) _maskImage->GetTransform().SetPosition(position);
}

void TutorialVignette::Show(Vec3 startScale, Vec3 targetScale, float duration, bool isIndependentUpdate) {
    // Killed before the start scale is written, or two tweens would drive the same transform.
    if (_scaleTween) _scaleTween->Kill();
    _scaleTween.reset();
    if (!_maskImage) return;
    Transform& mask = _maskImage->GetTransform();
    mask.SetLocalScale(startScale);
    Tween tween = TransformTweens::Scale(mask, targetScale, duration);
    // The link ends the tween with this component, which the completion callback captures.
    tween.SetUnscaled(isIndependentUpdate).SetLink(GetCancellationTokenOnDestroy()).OnComplete([this] {
        _scaleTween.reset();
    });
    _scaleTween = tween;
}

void TutorialVignette::OnDestroy() {
    if (_scaleTween) _scaleTween->Kill();
    _scaleTween.reset();
}

}  // namespace landrix
