#pragma once

#include "engine/scene/Component.h"

namespace landrix {

// Turns its object clockwise at a steady rate of real time, so the spinner keeps turning while
// the game's time scale is 0.
class SpinnerRotation : public Component {
public:
    // Degrees a second.
    float Speed = 300.0f;

protected:
    void Update() override;
};

}  // namespace landrix
