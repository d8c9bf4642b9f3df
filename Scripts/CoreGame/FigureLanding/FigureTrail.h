#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace landrix {

class Figure;
class MeshRenderer;

// The streak a landing figure draws behind it: a ribbon through the figure's recent positions,
// lying flat and narrowing towards its tail, as wide as the width multiplier says.
class FigureTrail final : public Component {
public:
    static constexpr float Width = 0.35f;
    static constexpr float Seconds = 0.25f;

    // On a new object "FigureTrail" under the parent.
    static FigureTrail& Create(Transform* parent);

    // Follows the figure from where it is now, with no past points.
    void Follow(const Figure* figure);
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    const Figure* Followed() const { return _figure; }
    // Records the figure's position now and rebuilds the ribbon.
    void Sample();

protected:
    void LateUpdate() override { Sample(); }

private:
    struct Point {
        Vec3 Position;
        float Age = 0.0f;
    };

    const Figure* _figure = nullptr;
    MeshRenderer* _renderer = nullptr;
    std::vector<Point> _points;
    float _widthMultiplier = 1.0f;
};

}  // namespace landrix
