#pragma once

#include "engine/scene/Component.h"

namespace landrix {

// Turns its object in place about the world's vertical axis.
class MoveAround : public Component {
public:
    // Degrees per second.
    float moveSpeed = 20.0f;

protected:
    void Update() override;
};

}  // namespace landrix
