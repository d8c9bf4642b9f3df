#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace landrix {

class MeshRenderer;

// A ring lying on the board that widens (from the scale it was given) and fades while its
// particle effect lives: what the board's landing dust, line highlights and line fire show.
class ExpandingRing final : public Component {
public:
    MeshRenderer* _renderer = nullptr;
    Color _color = Color::white;
    float _seconds = 0.4f;
    float _growth = 0.8f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _age = 0.0f;
    // The scale its spawner gave it (a line highlight is stretched over its line), read at its
    // first frame.
    std::optional<Vec3> _baseScale;
};

// Pooled effect templates of the board, built in code: each is a particle effect (for its timing
// and pool return) with the ring that shows it.
namespace BoardEffectTemplates {

// Dust in the land's colour where a block lands.
Prefab LandingDust(Color color);
// A glowing strip over one cell, stretched over a filled line.
Prefab LineHighlight();
// Flames where a filled line's block burns.
Prefab LineFire();

}  // namespace BoardEffectTemplates
}  // namespace landrix
