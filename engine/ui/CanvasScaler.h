#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace landrix {

// Sizes the UI of the root canvas on its object with the screen: the canvas's scale factor
// becomes the screen's size over the reference resolution, taken from the width (match 0), the
// height (match 1) or between them (on a log scale, so 0.5 on a screen twice as wide and half as
// high keeps the scale at 1). The canvas asks for it each time it fits itself to the screen, so
// a new screen size shows in the very frame it is drawn. Disabled, it leaves the last factor.
class CanvasScaler final : public Component {
public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    // A resolution with a component at or below zero is ignored.
    void SetReferenceResolution(Vec2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    float ScaleFactorFor(Vec2 screenSize) const;

protected:
    void OnEnable() override { Refit(); }

private:
    void Refit();

    Vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
};

}  // namespace landrix
