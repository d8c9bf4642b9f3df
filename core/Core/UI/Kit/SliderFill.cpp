/*
 * Moves the fill's right anchor when the slider reports a change, and does nothing once either
 * object is gone.
 */
#include "core/Core/UI/Kit/SliderFill.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"

namespace landrix {

void SliderFill::Setup(Slider& slider, RectTransform& fill) {
    _fill = Ref<RectTransform>(fill);
    Ref<Slider> watched(slider);
    _watch = slider.OnValueChanged().Subscribe([this, watched](float) {
        if (watched) Follow(watched->NormalizedValue());
    });
    // Fits the starting value without waiting for a change: a share of 0.25 gives anchor x 0.25.
    Follow(slider.NormalizedValue());
}

void SliderFill::OnDestroy() { _watch.Dispose(); }

void SliderFill::Follow(float normalized) {
    if (RectTransform* fill = _fill.Get()) fill->SetAnchorMax(Vec2(normalized, 1.0f));
}

}  // namespace landrix
