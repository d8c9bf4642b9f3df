#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace landrix {

// Something drawn in the world by the cameras whose culling mask holds its object's layer: a
// mesh or a sprite. Its colour multiplies what it draws.
class Renderer : public Component {
public:
    // The enabled renderers on active objects, in enable order: what cameras draw.
    static const std::vector<Renderer*>& All();

    ::landrix::Color GetColor() const { return _color; }
    void SetColor(::landrix::Color color) { _color = color; }

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    ::landrix::Color _color = ::landrix::Color::white;
};

}  // namespace landrix
