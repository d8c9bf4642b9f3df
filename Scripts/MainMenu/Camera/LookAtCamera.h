#pragma once

#include "Scripts/CoreIntegration/Configs/LookAtCameraConfig.h"
#include "engine/scene/Component.h"

namespace landrix {

enum class WhenApply { None = 0, Created = 1, Started = 2 };

// A billboard: takes the configured world rotation when its object is created or when it starts.
class LookAtCamera : public Component {
public:
    // Scene content.
    WhenApply _whenApply = WhenApply::None;
    const LookAtCameraConfig* _config = nullptr;

protected:
    void Awake() override {
        if (_whenApply == WhenApply::Created) Apply();
    }
    void Start() override {
        if (_whenApply == WhenApply::Started) Apply();
    }

private:
    void Apply();
};

}  // namespace landrix
