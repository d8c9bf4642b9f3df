/*
 * Keeps a value within a range and lets a pointer set it. Setters and pointer events alike end in
 * Set, which clamps, stores and then notifies, so listeners hear only of real changes and find the
 * new value in place. Changing the range or the whole-number mode runs the current value through
 * it again and may notify as well.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace landrix {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::Clamped(float value) const {
    // std::clamp needs its bounds in order, and the range may be reversed, if only between two
    // setter calls. With value 5 and maximum 10, a minimum of 50 moves the value to 10; raising
    // the maximum to 100 then moves it to 50.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? static_cast<float>(Mathf::RoundToInt(value)) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == _value) return;
    _value = clamped;
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction to compute, so it reports 0.
    return _minValue == _maxValue ? 0.0f : Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, normalized));
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect || !IsInteractable()) return;
    const Canvas* canvas = Canvas::Of(*this);
    // An overlay canvas is converted without a camera, so null is passed for it.
    const Camera* camera = canvas && canvas->EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay
                               ? canvas->WorldCamera()
                               : nullptr;
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.Position, camera);
    if (!local) return;
    const Rect area = rect->GetRect();
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    float t = horizontal ? Mathf::InverseLerp(area.xMin(), area.xMax(), local->x)
                         : Mathf::InverseLerp(area.yMin(), area.yMax(), local->y);
    // These two directions count from the far edge: a quarter of the way from the left,
    // RightToLeft gives 0.75, or 7.5 in a range of 0 to 10.
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom)
        t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace landrix
