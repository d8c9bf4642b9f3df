#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace landrix {

class Image;

// The darkening layer with a hole around the target: the mask image is dark all over but for a
// round hole at its centre, so scaling it sizes the hole.
class TutorialVignette : public Component {
public:
    // --- content --------------------------------------------------------------------------------
    Image* _maskImage = nullptr;

    void SetMaskPosition(Vec3 position);
    // Stops a running scale animation where it stands, then scales the hole from `startScale` to
    // `targetScale` over `duration` seconds, on unscaled time when `isIndependentUpdate`.
    void Show(Vec3 startScale, Vec3 targetScale, float duration, bool isIndependentUpdate);
    bool IsAnimating() const { return _scaleTween.has_value(); }

protected:
    void OnDestroy() override;

private:
    std::optional<Tween> _scaleTween;
};

}  // namespace landrix
