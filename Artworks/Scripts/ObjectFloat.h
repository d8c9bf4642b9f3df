#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace landrix {

// Rocks its object about its x and / or z axis, as something floating on water.
class ObjectFloat : public Component {
public:
    float floatingSpeed = 1.0f;
    // Degrees.
    float floatingAmount = 1.0f;
    bool X = false;
    bool Z = false;

protected:
    void Start() override;
    void Update() override;

private:
    Quaternion initialRotation;
};

}  // namespace landrix
