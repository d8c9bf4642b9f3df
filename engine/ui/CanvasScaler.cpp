/*
 * Blends the screen's width and height ratios in log space into a canvas scale, and refits the
 * enabled canvas on the same object whenever a setting changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace landrix {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    if (resolution.x > 0.0f && resolution.y > 0.0f) _referenceResolution = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
    Refit();
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // With reference 1080x1920 and match 0.5, a 2160x960 screen gives logs 1 and -1; halfway is 0,
    // so the scale is 1.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Refit() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    canvas->FitToScreen();
}

}  // namespace landrix
