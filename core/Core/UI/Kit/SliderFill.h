#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class RectTransform;
class Slider;

// Keeps a fill rectangle as wide as the slider's value: its right anchor at the value's share of
// the range, so a sliced bar stretches instead of being cut.
class SliderFill : public Component {
public:
    void Setup(Slider& slider, RectTransform& fill);

protected:
    void OnDestroy() override;

private:
    void Follow(float normalized);

    Ref<RectTransform> _fill;
    Subscription _watch;
};

}  // namespace landrix
