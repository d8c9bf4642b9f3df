#pragma once

#include "engine/scene/Component.h"

namespace landrix {

// Spins its object about its own forward axis; a modifier of -1 turns it the other way, 0 stops it.
class ObjectRotator : public Component {
public:
    // Degrees per second, 0..600.
    float rotationSpeed = 300.0f;
    // -1..1.
    int speedModifier = 1;

protected:
    void Update() override;
};

}  // namespace landrix
