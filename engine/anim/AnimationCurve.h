#pragma once

#include <initializer_list>
#include <vector>

namespace landrix {

// One key of a curve: a value at a time, with the slopes of the curve arriving at it and leaving it.
// An infinite slope makes the segment beside it a step that holds the left key's value.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
        : Time(time), Value(value), InTangent(inTangent), OutTangent(outTangent) {}
};

// A curve through keys, each segment a cubic Hermite spline between its two keys' values and
// slopes. Before the first key and after the last the curve holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys are kept sorted by time; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace landrix
